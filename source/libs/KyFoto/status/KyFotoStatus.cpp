#include "KyFotoStatus.h"

KyFotoStatus::KyFotoStatus(KyFotoManifestationStatus manifestation)
    : m_manifestation(manifestation)
{
}

KyFotoStatus::~KyFotoStatus() = default;

void KyFotoStatus::setBitmapDataBroken(bool broken)
{
    m_health = broken ? FOTO_HEALTH_BROKEN : FOTO_HEALTH_HEALTHY;
}
