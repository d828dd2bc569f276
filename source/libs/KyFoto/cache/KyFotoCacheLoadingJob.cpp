#include "KyFotoCacheLoadingJob.h"

#include "KyFotoAccess.h"
#include "KyFotoCacheManager.h"
#include "KyFotoChangeDispatcher.h"

KyFotoCacheLoadingJob::KyFotoCacheLoadingJob(const KyFoto &foto, const QSize &sizeToLoad, const KyFotoCacheKey &key,
                                             const KyCachingOption &option, KyBackgroundJobPriority priority)
    : m_foto(foto)
    , m_sizeToLoad(sizeToLoad)
    , m_key(key)
    , m_option(option)
    , m_priority(priority)
{
}

KyFotoCacheLoadingJob::KyFotoCacheLoadingJob(const KyFotoCacheLoadingJob &other) = default;

KyFotoCacheLoadingJob::KyFotoCacheLoadingJob(KyFotoCacheLoadingJob &&other) noexcept
    : KyBackgroundJob(other)
    , m_foto(std::move(other.m_foto))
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

KyResourceIDSet KyFotoCacheLoadingJob::resources() const
{
    return m_foto.resources();
}

bool KyFotoCacheLoadingJob::doStuff() const
{
    if (m_priority != BACKGROUND_JOB_PRIORITY_IMMEDIATE
        && !KyFotoChangeDispatcher::instance()->isAnybodyWaitingFor(m_foto))
        return true;
    KyFotoCacheManager::instance()->loadAndInsertDrawable(m_foto, m_sizeToLoad, m_key, m_option);
    return true;
}

bool KyFotoCacheLoadingJob::operator==(const KyBackgroundJob &other) const
{
    const auto *loading = dynamic_cast<const KyFotoCacheLoadingJob *>(&other);
    return loading && loading->m_foto == m_foto && loading->m_sizeToLoad.width() == m_sizeToLoad.width()
           && loading->m_sizeToLoad.height() == m_sizeToLoad.height() && loading->m_key == m_key;
}

uint KyFotoCacheLoadingJob::hash() const
{
    return m_foto.hash();
}

bool KyFotoCacheLoadingJob::isReady() const
{
    return m_option.matches(CACHING_OPTION_FOLLOW_COPIES) || !KyFotoAccess::isWaitingForManifestation(m_foto);
}
