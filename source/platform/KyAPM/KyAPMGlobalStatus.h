#pragma once

#include "kyapm_export.h"
#include "KyAPMPriceKey.h"
#include "KySingleton.h"

#include <QReadWriteLock>

// The price list the program currently offers in. Until a key is set, the
// first price key of the catalogue (KyOrderingDetails) is current.
class KYAPM_EXPORT KyAPMGlobalStatus : public KySingleton<KyAPMGlobalStatus>
{
    friend class KySingleton<KyAPMGlobalStatus>;

public:
    KyAPMPriceKey priceKey() const;
    // An invalid key returns to the catalogue's first key.
    void setPriceKey(const KyAPMPriceKey &key);

protected:
    KyAPMGlobalStatus();
    ~KyAPMGlobalStatus();

private:
    mutable QReadWriteLock m_lock;
    KyAPMPriceKey m_priceKey;
};
