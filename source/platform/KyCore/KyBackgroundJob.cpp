#include "KyBackgroundJob.h"

KyBackgroundJob::KyBackgroundJob() = default;

KyBackgroundJob::KyBackgroundJob(const KyBackgroundJob &)
{
}

KyBackgroundJob &KyBackgroundJob::operator=(const KyBackgroundJob &)
{
    // The task binding stays with the object, not with the values copied in.
    return *this;
}

KyBackgroundJob::~KyBackgroundJob() = default;

KyResourceIDSet KyBackgroundJob::resources() const
{
    return {};
}

bool KyBackgroundJob::operator==(const KyBackgroundJob &other) const
{
    return this == &other;
}

bool KyBackgroundJob::operator!=(const KyBackgroundJob &other) const
{
    return !(*this == other);
}

uint KyBackgroundJob::hash() const
{
    return 0;
}

bool KyBackgroundJob::isReady() const
{
    return true;
}

bool KyBackgroundJob::isCancelled() const
{
    return m_task.isCancelled();
}

void KyBackgroundJob::setProgress(int value) const
{
    m_task.setProgress(value);
}

void KyBackgroundJob::setResult(const QVariant &value) const
{
    m_task.setResult(value);
}
