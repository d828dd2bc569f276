#pragma once

#include "KyFoto.h"
#include "KyFotoHealth.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QRecursiveMutex>

// Whether a photo's data exists yet and how its bitmap fared, one record per
// photo. Any thread may ask and record.
class KYFOTO_EXPORT KyFotoStatusRegistry : public KySingleton<KyFotoStatusRegistry>
{
    friend class KySingleton<KyFotoStatusRegistry>;

public:
    // 1 waiting for its data (a copy still being made), 2 manifested, 4 the
    // copy failed; 0 only for the invalid photo.
    enum ManifestationStatus : int {
        MANIFESTATION_NONE = 0,
        MANIFESTATION_WAITING = 1,
        MANIFESTATION_DONE = 2,
        MANIFESTATION_FAILED = 4,
    };

    virtual ~KyFotoStatusRegistry();

    // A photo never recorded is healthy.
    KyFotoHealth fotoHealth(const KyFoto &foto) const;
    // Ignored for the invalid photo.
    void setFotoHealth(const KyFoto &foto, KyFotoHealth health);
    bool isFotoUnhealthy(const KyFoto &foto) const;

    // A valid photo never recorded reads as manifested.
    int manifestationStatus(const KyFoto &foto) const;
    // Ignored for the invalid photo.
    void setManifestationStatus(const KyFoto &foto, int status);
    bool isManifestated(const KyFoto &foto) const;
    bool isWaitingForManifestation(const KyFoto &foto) const;

    // Forgets the photo's record.
    void invalidate(const KyFoto &foto);

protected:
    KyFotoStatusRegistry();

private:
    struct Record {
        int manifestation = MANIFESTATION_DONE;
        KyFotoHealth health = FOTO_HEALTH_HEALTHY;
    };
    Record record(const KyFoto &foto) const;

    mutable QRecursiveMutex m_lock;
    QHash<KyFoto, Record> m_records;
};
