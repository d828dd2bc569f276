#include "KyAPMGlobalStatus.h"

#include "KyOrderingDetails.h"

KyAPMGlobalStatus::KyAPMGlobalStatus() = default;

KyAPMGlobalStatus::~KyAPMGlobalStatus() = default;

KyAPMPriceKey KyAPMGlobalStatus::priceKey() const
{
    {
        QReadLocker locker(&m_lock);
        if (m_priceKey.isValid())
            return m_priceKey;
    }
    // Asked on every call: a catalogue loaded later may bring other keys.
    const QList<KyAPMPriceKey> keys = KyOrderingDetails::instance()->availablePriceKeys();
    return keys.isEmpty() ? KyAPMPriceKey() : keys.first();
}

void KyAPMGlobalStatus::setPriceKey(const KyAPMPriceKey &key)
{
    QWriteLocker locker(&m_lock);
    m_priceKey = key;
}
