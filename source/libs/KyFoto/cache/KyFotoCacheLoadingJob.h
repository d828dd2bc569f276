#pragma once

#include "KyBackgroundJobModifyFoto.h"
#include "KyBackgroundJobPriority.h"
#include "KyCachingOption.h"
#include "KyFoto.h"
#include "KyFotoCacheKey.h"
#include "kyfoto_export.h"

#include <QSize>

// Decodes one photo at one size into the drawable cache. Equal requests give
// equal jobs (photo, size and key; not option or priority), so the job
// manager runs one of them.
class KYFOTO_EXPORT KyFotoCacheLoadingJob : public KyBackgroundJobModifyFoto
{
public:
    KyFotoCacheLoadingJob(const KyFoto &foto, const QSize &sizeToLoad, const KyFotoCacheKey &key,
                          const KyCachingOption &option, KyBackgroundJobPriority priority);
    KyFotoCacheLoadingJob(const KyFotoCacheLoadingJob &other);
    KyFotoCacheLoadingJob(KyFotoCacheLoadingJob &&other) noexcept;
    KyFotoCacheLoadingJob &operator=(const KyFotoCacheLoadingJob &) = delete;
    ~KyFotoCacheLoadingJob() override;

    KyBackgroundJob *clone() const override;
    // Below the immediate priority, only while somebody still waits for the
    // photo: a view that scrolled on does not pay for what it no longer
    // shows. Always true.
    bool doStuff() const override;
    bool operator==(const KyBackgroundJob &other) const override;
    // A photo whose data is still being made is not decoded too early,
    // unless the request follows copies to the photo whose data exists.
    bool isReady() const override;

    KyFoto foto() const { return targetFoto(); }
    QSize sizeToLoad() const { return m_sizeToLoad; }
    KyFotoCacheKey key() const { return m_key; }

private:
    QSize m_sizeToLoad;
    KyFotoCacheKey m_key;
    KyCachingOption m_option;
    KyBackgroundJobPriority m_priority;
};
