#include "KyPriceBundle.h"

KyPriceBundle::KyPriceBundle(int articleId, int minimumCount, const KyMoney &price)
    : m_articleId(articleId)
    , m_minimumCount(minimumCount)
    , m_price(price)
{
}

bool KyPriceBundle::isValid() const
{
    return m_articleId > 0 && m_minimumCount > 0 && m_price.isValid();
}
