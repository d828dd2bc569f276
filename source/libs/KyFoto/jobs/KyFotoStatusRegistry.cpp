#include "KyFotoStatusRegistry.h"

#include <QMutexLocker>

KyFotoStatusRegistry::KyFotoStatusRegistry() = default;

KyFotoStatusRegistry::~KyFotoStatusRegistry() = default;

// Reading does not record: asking about every photo once must not grow the
// table, and an absent record reads as a fresh one.
KyFotoStatusRegistry::Record KyFotoStatusRegistry::record(const KyFoto &foto) const
{
    QMutexLocker locker(&m_lock);
    return m_records.value(foto);
}

KyFotoHealth KyFotoStatusRegistry::fotoHealth(const KyFoto &foto) const
{
    return record(foto).health;
}

void KyFotoStatusRegistry::setFotoHealth(const KyFoto &foto, KyFotoHealth health)
{
    if (!foto.isValid())
        return;
    QMutexLocker locker(&m_lock);
    m_records[foto].health = health;
}

bool KyFotoStatusRegistry::isFotoUnhealthy(const KyFoto &foto) const
{
    return !foto.isValid() || fotoHealth(foto) != FOTO_HEALTH_HEALTHY;
}

void KyFotoStatusRegistry::invalidate(const KyFoto &foto)
{
    QMutexLocker locker(&m_lock);
    m_records.remove(foto);
}

int KyFotoStatusRegistry::manifestationStatus(const KyFoto &foto) const
{
    if (!foto.isValid())
        return MANIFESTATION_NONE;
    return record(foto).manifestation;
}

void KyFotoStatusRegistry::setManifestationStatus(const KyFoto &foto, int status)
{
    if (!foto.isValid())
        return;
    QMutexLocker locker(&m_lock);
    m_records[foto].manifestation = status;
}

bool KyFotoStatusRegistry::isManifestated(const KyFoto &foto) const
{
    return manifestationStatus(foto) == MANIFESTATION_DONE;
}

bool KyFotoStatusRegistry::isWaitingForManifestation(const KyFoto &foto) const
{
    return manifestationStatus(foto) == MANIFESTATION_WAITING;
}
