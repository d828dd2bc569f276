#include "KyOrderingDetails.h"

#include "KyAPMDataBase.h"

KyOrderingDetails::KyOrderingDetails() = default;

KyOrderingDetails::~KyOrderingDetails() = default;

QList<KyAPMPriceKey> KyOrderingDetails::availablePriceKeys() const
{
    return KyAPMDataBase::instance()->priceKeys();
}

unsigned KyOrderingDetails::defaultSellingPages() const
{
    return KyAPMDataBase::instance()->defaultSellingPages();
}
