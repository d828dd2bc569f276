#pragma once

#include "KyBackgroundJobModifyFoto.h"
#include "KyFotoMetaData.h"
#include "kyfoto_export.h"

// Writes a photo's changed metadata back where the photo lives. The
// metadata cache has announced the change already; the job announces
// nothing.
class KYFOTO_EXPORT KyBackgroundJobStoreMetaData : public KyBackgroundJobModifyFoto
{
public:
    KyBackgroundJobStoreMetaData(const KyFoto &foto, const KyFotoMetaData &metaData);
    KyBackgroundJobStoreMetaData(const KyBackgroundJobStoreMetaData &other);
    KyBackgroundJobStoreMetaData(KyBackgroundJobStoreMetaData &&other) noexcept;
    KyBackgroundJobStoreMetaData &operator=(const KyBackgroundJobStoreMetaData &other);
    KyBackgroundJobStoreMetaData &operator=(KyBackgroundJobStoreMetaData &&other) noexcept;
    ~KyBackgroundJobStoreMetaData() override;

    KyBackgroundJob *clone() const override;
    bool doStuff() const override;
    bool operator==(const KyBackgroundJob &other) const override;

    KyFotoMetaData metaData() const { return m_metaData; }

private:
    KyFotoMetaData m_metaData;
};
