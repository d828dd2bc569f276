#include "KyFotoCacheLoadingJob.h"

#include "KyFotoAccess.h"
#include "KyFotoCacheManager.h"
#include "KyFotoChangeDispatcher.h"

KyFotoCacheLoadingJob::KyFotoCacheLoadingJob(const KyFoto &foto, const QSize &sizeToLoad, const KyFotoCacheKey &key,
                                             const KyCachingOption &option, KyBackgroundJobPriority priority)
    : KyBackgroundJobModifyFoto(foto)
    , m_sizeToLoad(sizeToLoad)
    , m_key(key)
    , m_option(option)
    , m_priority(priority)
{
}

KyFotoCacheLoadingJob::KyFotoCacheLoadingJob(const KyFotoCacheLoadingJob &other) = default;

KyFotoCacheLoadingJob::KyFotoCacheLoadingJob(KyFotoCacheLoadingJob &&other) noexcept
    : KyBackgroundJobModifyFoto(std::move(other))
    , m_sizeToLoad(other.m_sizeToLoad)
    , m_key(other.m_key)
    , m_option(other.m_option)
    , m_priority(other.m_priority)
{
}

KyFotoCacheLoadingJob::~KyFotoCacheLoadingJob() = default;

KyBackgroundJob *KyFotoCacheLoadingJob::clone() const
{
    return new KyFotoCacheLoadingJob(*this);
}

bool KyFotoCacheLoadingJob::doStuff() const
{
    if (m_priority != BACKGROUND_JOB_PRIORITY_IMMEDIATE
        && !KyFotoChangeDispatcher::instance()->isAnybodyWaitingFor(targetFoto()))
        return true;
    KyFotoCacheManager::instance()->loadAndInsertDrawable(targetFoto(), m_sizeToLoad, m_key, m_option);
    return true;
}

bool KyFotoCacheLoadingJob::operator==(const KyBackgroundJob &other) const
{
    const auto *loading = dynamic_cast<const KyFotoCacheLoadingJob *>(&other);
    return loading && KyBackgroundJobModifyFoto::operator==(other) && loading->m_sizeToLoad.width() == m_sizeToLoad.width()
           && loading->m_sizeToLoad.height() == m_sizeToLoad.height() && loading->m_key == m_key;
}

bool KyFotoCacheLoadingJob::isReady() const
{
    return m_option.matches(CACHING_OPTION_FOLLOW_COPIES) || !KyFotoAccess::isWaitingForManifestation(targetFoto());
}
