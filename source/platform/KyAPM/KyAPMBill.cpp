#include "KyAPMBill.h"

#include "KyAPMDataBase.h"
#include "KyProductAbstract.h"

KyAPMBill::KyAPMBill(const KyShippingGroupId &shippingGroup, const KyAPMStatus &status, KyExpressType expressType,
                     const KyAPMOrderStatistic &statistic)
{
    const KyAPMPriceKey key = status.priceKey();
    if (!key.isValid() || statistic.isEmpty())
        return;
    const KyAPMDataBase *db = KyAPMDataBase::instance();
    const bool express = expressType == KyExpressTypeExpress;

    bool valid = true;
    for (const KyAPMOrderStatistic::Entry &entry : statistic.entries()) {
        const KyProductAbstract *product = db->productAbstract(entry.first);
        valid = product && (!express || product->isExpressable()) && addRow(product, entry.second, key);
        if (!valid)
            break;
    }
    if (valid) {
        if (const KyProductAbstract *transfer = db->transferProduct(shippingGroup))
            valid = addRow(transfer, 1, key);
    }
    if (valid && express) {
        const KyProductList fees = db->expressFeeProducts(shippingGroup);
        valid = !fees.isEmpty() && addRow(fees.first(), 1, key);
    }
    if (valid && m_total.isValid()) {
        m_valid = true;
    } else {
        m_positions.clear();
        m_total = KyMoney();
    }
}

bool KyAPMBill::addRow(const KyProductAbstract *product, int quantity, const KyAPMPriceKey &key)
{
    const KyAPMBillPosition row(product, quantity, product->price(key, quantity));
    const KyMoney total = row.total();
    if (!total.hasPrice())
        return false;
    // Mixed currencies make the sum invalid, which the caller checks.
    m_total += total;
    if (!total.isNull())
        m_positions.append(row);
    return true;
}

KyAPMBillPositionList KyAPMBill::billPositions(const KyProductAbstract *product) const
{
    KyAPMBillPositionList rows;
    for (const KyAPMBillPosition &row : m_positions) {
        if (row.product() == product)
            rows.append(row);
    }
    return rows;
}
