#include "KyFotoMetaDataLoadingJob.h"

#include "KyFotoCacheManager.h"
#include "KyFotoMetaData.h"

KyFotoMetaDataLoadingJob::KyFotoMetaDataLoadingJob(const KyFoto &foto)
    : KyBackgroundJobModifyFoto(foto)
{
}

KyFotoMetaDataLoadingJob::KyFotoMetaDataLoadingJob(const KyFotoMetaDataLoadingJob &other) = default;
KyFotoMetaDataLoadingJob::KyFotoMetaDataLoadingJob(KyFotoMetaDataLoadingJob &&other) noexcept = default;
KyFotoMetaDataLoadingJob &KyFotoMetaDataLoadingJob::operator=(const KyFotoMetaDataLoadingJob &other) = default;
KyFotoMetaDataLoadingJob &KyFotoMetaDataLoadingJob::operator=(KyFotoMetaDataLoadingJob &&other) noexcept = default;
KyFotoMetaDataLoadingJob::~KyFotoMetaDataLoadingJob() = default;

KyBackgroundJob *KyFotoMetaDataLoadingJob::clone() const
{
    return new KyFotoMetaDataLoadingJob(*this);
}

KyResourceIDSet KyFotoMetaDataLoadingJob::resources() const
{
    return KyResourceIDSet();
}

bool KyFotoMetaDataLoadingJob::doStuff() const
{
    KyFotoCacheManager *manager = KyFotoCacheManager::instance();
    manager->loadAndInsertMetaData(targetFoto());
    // The date is worked out here on the worker, where sorting by date would
    // otherwise do it in the main thread. Only what the cache kept is asked:
    // a photo without metadata must not be read a second time.
    const KyFotoMetaData kept = manager->metaData(targetFoto(), BACKGROUND_JOB_PRIORITY_IMMEDIATE, true);
    if (kept.isValid())
        kept.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE);
    return true;
}

bool KyFotoMetaDataLoadingJob::operator==(const KyBackgroundJob &other) const
{
    return dynamic_cast<const KyFotoMetaDataLoadingJob *>(&other) && KyBackgroundJobModifyFoto::operator==(other);
}
