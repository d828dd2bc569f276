#include "KyFotoStatusRegistry.h"

#include <QMutexLocker>

KyFotoStatusRegistry::KyFotoStatusRegistry() = default;
KyFotoStatusRegistry::~KyFotoStatusRegistry() = default;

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

int KyFotoStatusRegistry::manifestationStatus(const KyFoto &foto) const
{
    return foto.isValid() ? record(foto).manifestation : int(MANIFESTATION_NONE);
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
    return foto.isValid() && record(foto).manifestation == MANIFESTATION_DONE;
}

bool KyFotoStatusRegistry::isWaitingForManifestation(const KyFoto &foto) const
{
    return foto.isValid() && record(foto).manifestation == MANIFESTATION_WAITING;
}

void KyFotoStatusRegistry::invalidate(const KyFoto &foto)
{
    QMutexLocker locker(&m_lock);
    m_records.remove(foto);
}
