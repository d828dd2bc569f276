#include "KyBackgroundJobModifyFoto.h"

KyBackgroundJobModifyFoto::KyBackgroundJobModifyFoto(const KyFoto &target)
    : m_target(target)
{
}

KyBackgroundJobModifyFoto::KyBackgroundJobModifyFoto(const KyBackgroundJobModifyFoto &other) = default;

// The base job has no move; its copy hands over no task, which is what a
// moved job must not carry either.
KyBackgroundJobModifyFoto::KyBackgroundJobModifyFoto(KyBackgroundJobModifyFoto &&other) noexcept
    : KyBackgroundJob(other)
    , m_target(std::move(other.m_target))
{
}

KyBackgroundJobModifyFoto &KyBackgroundJobModifyFoto::operator=(const KyBackgroundJobModifyFoto &other) = default;

KyBackgroundJobModifyFoto &KyBackgroundJobModifyFoto::operator=(KyBackgroundJobModifyFoto &&other) noexcept
{
    KyBackgroundJob::operator=(other);
    m_target = std::move(other.m_target);
    return *this;
}

KyBackgroundJobModifyFoto::~KyBackgroundJobModifyFoto() = default;

KyResourceIDSet KyBackgroundJobModifyFoto::resources() const
{
    return m_target.resources();
}

bool KyBackgroundJobModifyFoto::operator==(const KyBackgroundJob &other) const
{
    const auto *modifying = dynamic_cast<const KyBackgroundJobModifyFoto *>(&other);
    return modifying && modifying->m_target == m_target;
}

uint KyBackgroundJobModifyFoto::hash() const
{
    return m_target.hash();
}
