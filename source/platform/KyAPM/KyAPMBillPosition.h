#pragma once

#include "kyapm_export.h"
#include "KyMoney.h"

#include <QList>

class KyProductAbstract;

// One row of a bill: quantity pieces of a product at a unit price.
class KYAPM_EXPORT KyAPMBillPosition
{
public:
    KyAPMBillPosition() = default;
    KyAPMBillPosition(const KyProductAbstract *product, int quantity, const KyMoney &unitPrice);

    const KyProductAbstract *product() const { return m_product; }
    int quantity() const { return m_quantity; }
    KyMoney unitPrice() const { return m_unitPrice; }
    // Unit price times quantity, in whole minor units.
    KyMoney total() const;

private:
    const KyProductAbstract *m_product = nullptr;
    int m_quantity = 0;
    KyMoney m_unitPrice;
};

using KyAPMBillPositionList = QList<KyAPMBillPosition>;
