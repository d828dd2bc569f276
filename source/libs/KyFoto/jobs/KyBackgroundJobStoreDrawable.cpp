#include "KyBackgroundJobStoreDrawable.h"

#include "KyFotoCacheManager.h"
#include "KyFotoRetriever.h"

KyBackgroundJobStoreDrawable::KyBackgroundJobStoreDrawable(const KyFoto &foto, const KyDrawable &drawable)
    : KyBackgroundJobModifyFoto(foto)
    , m_drawable(drawable)
{
}

KyBackgroundJobStoreDrawable::KyBackgroundJobStoreDrawable(const KyBackgroundJobStoreDrawable &other) = default;

KyBackgroundJobStoreDrawable::KyBackgroundJobStoreDrawable(KyBackgroundJobStoreDrawable &&other) noexcept
    : KyBackgroundJobModifyFoto(std::move(other))
    , m_drawable(std::move(other.m_drawable))
{
}

KyBackgroundJobStoreDrawable &KyBackgroundJobStoreDrawable::operator=(const KyBackgroundJobStoreDrawable &other) = default;

KyBackgroundJobStoreDrawable &KyBackgroundJobStoreDrawable::operator=(KyBackgroundJobStoreDrawable &&other) noexcept
{
    KyBackgroundJobModifyFoto::operator=(std::move(other));
    m_drawable = std::move(other.m_drawable);
    return *this;
}

KyBackgroundJobStoreDrawable::~KyBackgroundJobStoreDrawable() = default;

KyBackgroundJob *KyBackgroundJobStoreDrawable::clone() const
{
    return new KyBackgroundJobStoreDrawable(*this);
}

bool KyBackgroundJobStoreDrawable::doStuff() const
{
    KyFotoCacheManager::instance()->retriever(targetFoto()).storeDrawable(m_drawable);
    m_drawable = KyDrawable();
    return true;
}

bool KyBackgroundJobStoreDrawable::operator==(const KyBackgroundJob &other) const
{
    const auto *storing = dynamic_cast<const KyBackgroundJobStoreDrawable *>(&other);
    return storing && KyBackgroundJobModifyFoto::operator==(other) && storing->m_drawable == m_drawable;
}
