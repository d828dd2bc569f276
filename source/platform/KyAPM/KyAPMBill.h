#pragma once

#include "kyapm_export.h"
#include "KyAPMBillPosition.h"
#include "KyAPMOrderStatistic.h"
#include "KyAPMStatus.h"
#include "KyExpressType.h"
#include "KyShippingGroupId.h"

// The bill of an order under the status's price key.
//
// Rows, in this order: one per article of the statistic (the unit price is
// the one for the article's whole count, so bundles apply); the transfer
// product of the shipping group, once; for an express order, the first
// express-fee product of the shipping group, once. A row whose total is
// zero is left out.
//
// The bill is valid when the price key is valid, the statistic is not
// empty, every article of the statistic is in the catalogue, every row
// (the left-out zero rows included) has a price under the key, all prices
// share one currency, and, for an express order, every article is
// expressable and the group has an express fee. An invalid bill has no
// rows and a total of zero: nothing of it may be shown as a price.
class KYAPM_EXPORT KyAPMBill
{
public:
    KyAPMBill(const KyShippingGroupId &shippingGroup, const KyAPMStatus &status, KyExpressType expressType,
              const KyAPMOrderStatistic &statistic);

    bool isValid() const { return m_valid; }
    KyAPMBillPositionList positions() const { return m_positions; }
    // The rows of that product.
    KyAPMBillPositionList billPositions(const KyProductAbstract *product) const;
    // The sum of the rows.
    KyMoney total() const { return m_total; }

private:
    bool addRow(const KyProductAbstract *product, int quantity, const KyAPMPriceKey &key);

    bool m_valid = false;
    KyAPMBillPositionList m_positions;
    KyMoney m_total;
};
