#pragma once

#include "KyFoto.h"
#include "KyFotoHealth.h"
#include "KyFotoManifestationStatus.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QRecursiveMutex>

// The health and the manifestation status of every photo asked about, for
// all threads. A photo never recorded reads as healthy and manifested; an
// invalid photo has no status and its changes are ignored.
class KYFOTO_EXPORT KyFotoStatusRegistry : public KySingleton<KyFotoStatusRegistry>
{
    friend class KySingleton<KyFotoStatusRegistry>;

public:
    virtual ~KyFotoStatusRegistry();

    KyFotoHealth fotoHealth(const KyFoto &foto) const;
    void setFotoHealth(const KyFoto &foto, KyFotoHealth health);
    bool isFotoUnhealthy(const KyFoto &foto) const;
    // Forgets the photo: it reads as new again.
    void invalidate(const KyFoto &foto);

    KyFotoManifestationStatus manifestationStatus(const KyFoto &foto) const;
    void setManifestationStatus(const KyFoto &foto, KyFotoManifestationStatus status);
    bool isManifestated(const KyFoto &foto) const;
    bool isWaitingForManifestation(const KyFoto &foto) const;
    // Returns once the photo no longer waits, polling every 100 ms.
    void waitForManifestation(const KyFoto &foto) const;

protected:
    KyFotoStatusRegistry();

private:
    struct Record {
        KyFotoManifestationStatus manifestation = FOTO_MANIFESTATION_MANIFESTED;
        KyFotoHealth health = FOTO_HEALTH_HEALTHY;
    };
    Record record(const KyFoto &foto) const;

    mutable QRecursiveMutex m_lock;
    QHash<KyFoto, Record> m_records;
};
