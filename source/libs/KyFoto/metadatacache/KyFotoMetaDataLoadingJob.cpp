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
    KyFotoCacheManager::instance()->loadAndInsertMetaData(targetFoto());
    return true;
}

bool KyFotoMetaDataLoadingJob::operator==(const KyBackgroundJob &other) const
{
    return dynamic_cast<const KyFotoMetaDataLoadingJob *>(&other) && KyBackgroundJobModifyFoto::operator==(other);
}
