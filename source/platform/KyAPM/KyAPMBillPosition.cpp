#include "KyAPMBillPosition.h"

KyAPMBillPosition::KyAPMBillPosition(const KyProductAbstract *product, int quantity, const KyMoney &unitPrice)
    : m_product(product)
    , m_quantity(quantity)
    , m_unitPrice(unitPrice)
{
}

KyMoney KyAPMBillPosition::total() const
{
    if (!m_unitPrice.isValid())
        return KyMoney::invalid();
    return KyMoney(m_unitPrice.amount() * m_quantity, m_unitPrice.currency());
}
