#pragma once

#include "KyBackgroundJobModifyFoto.h"
#include "kyfoto_export.h"

// Loads one photo's metadata into the metadata cache on a worker thread.
// Jobs for one photo are equal, so the job manager runs requests that pile
// up while one waits only once. It takes no resources: reading may go on
// beside anything, and a value read while the photo was written is not kept
// by the cache.
class KYFOTO_EXPORT KyFotoMetaDataLoadingJob : public KyBackgroundJobModifyFoto
{
public:
    explicit KyFotoMetaDataLoadingJob(const KyFoto &foto);
    KyFotoMetaDataLoadingJob(const KyFotoMetaDataLoadingJob &other);
    KyFotoMetaDataLoadingJob(KyFotoMetaDataLoadingJob &&other) noexcept;
    KyFotoMetaDataLoadingJob &operator=(const KyFotoMetaDataLoadingJob &other);
    KyFotoMetaDataLoadingJob &operator=(KyFotoMetaDataLoadingJob &&other) noexcept;
    ~KyFotoMetaDataLoadingJob() override;

    KyBackgroundJob *clone() const override;
    KyResourceIDSet resources() const override;
    bool doStuff() const override;
    bool operator==(const KyBackgroundJob &other) const override;
};
