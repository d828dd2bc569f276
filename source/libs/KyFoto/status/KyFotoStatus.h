#pragma once

#include "KyDecision.h"
#include "KyFotoHealth.h"
#include "KyFotoManifestationStatus.h"
#include "kyfoto_export.h"

// What the running program knows about one photo besides its metadata:
// whether its file has been produced, how its image data fared, and whether
// the user wants the print lab's automatic image optimisation for it.
class KYFOTO_EXPORT KyFotoStatus
{
public:
    // Manifested, undecided, healthy.
    KyFotoStatus() = default;
    explicit KyFotoStatus(KyFotoManifestationStatus manifestation);
    KyFotoStatus(const KyFotoStatus &) = default;
    KyFotoStatus(KyFotoStatus &&) noexcept = default;
    KyFotoStatus &operator=(const KyFotoStatus &) = default;
    KyFotoStatus &operator=(KyFotoStatus &&) noexcept = default;
    virtual ~KyFotoStatus();

    KyFotoManifestationStatus manifestationStatus() const { return m_manifestation; }
    void setManifestationStatus(KyFotoManifestationStatus status) { m_manifestation = status; }
    bool isManifestated() const { return m_manifestation == MANIFESTATION_DONE; }
    bool isWaitingForManifestation() const { return m_manifestation == MANIFESTATION_WAITING; }

    KyFotoHealth fotoHealth() const { return m_health; }
    void setHealth(KyFotoHealth health) { m_health = health; }
    bool isHealthy() const { return m_health == FOTO_HEALTH_HEALTHY; }
    // True marks the bitmap data broken, false healthy again.
    void setBitmapDataBroken(bool broken);

    KyDecision preferUseABK() const { return m_preferUseABK; }
    void setPreferUseABK(const KyDecision &decision) { m_preferUseABK = decision; }

private:
    KyFotoManifestationStatus m_manifestation = MANIFESTATION_DONE;
    KyDecision m_preferUseABK = KyDecision(KyDecisionUndecided);
    KyFotoHealth m_health = FOTO_HEALTH_HEALTHY;
};
