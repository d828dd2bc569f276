#pragma once

#include "KyBackgroundJobModifyFoto.h"
#include "KyDrawable.h"
#include "kyfoto_export.h"

// Writes a new picture of a photo back where the photo lives. The drawable
// cache has announced the picture already; the job announces nothing.
class KYFOTO_EXPORT KyBackgroundJobStoreDrawable : public KyBackgroundJobModifyFoto
{
public:
    KyBackgroundJobStoreDrawable(const KyFoto &foto, const KyDrawable &drawable);
    KyBackgroundJobStoreDrawable(const KyBackgroundJobStoreDrawable &other);
    KyBackgroundJobStoreDrawable(KyBackgroundJobStoreDrawable &&other) noexcept;
    KyBackgroundJobStoreDrawable &operator=(const KyBackgroundJobStoreDrawable &other);
    KyBackgroundJobStoreDrawable &operator=(KyBackgroundJobStoreDrawable &&other) noexcept;
    ~KyBackgroundJobStoreDrawable() override;

    KyBackgroundJob *clone() const override;
    // Drops the picture once written, so that its memory goes with the run
    // rather than with the job.
    bool doStuff() const override;
    bool operator==(const KyBackgroundJob &other) const override;

    KyDrawable drawable() const { return m_drawable; }

private:
    mutable KyDrawable m_drawable;
};
