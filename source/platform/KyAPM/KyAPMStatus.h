#pragma once

#include "kyapm_export.h"
#include "KyAPMPriceKey.h"

// The ordering state one bill is made for. Starts with the global status's
// current price key; setting another key here leaves the global one alone.
class KYAPM_EXPORT KyAPMStatus
{
public:
    KyAPMStatus();

    KyAPMPriceKey priceKey() const { return m_priceKey; }
    void setPriceKey(const KyAPMPriceKey &key) { m_priceKey = key; }

private:
    KyAPMPriceKey m_priceKey;
};
