#include "KyOrderStatistic.h"

#include "KyArticleList.h"

void KyOrderStatistic::add(const KyArticle &article, int count)
{
    if (!article.isValid() || count <= 0)
        return;
    m_items[article] += count;
}

void KyOrderStatistic::add(const KyOrderStatistic &other, int factor)
{
    for (auto it = other.m_items.cbegin(); it != other.m_items.cend(); ++it)
        add(it.key(), factor * it.value());
}

void KyOrderStatistic::insert(const KyArticle &article, int count)
{
    m_items.insert(article, count);
}

int KyOrderStatistic::countItems(const KyArticle &article, int defaultCount) const
{
    return m_items.value(article, defaultCount);
}

KyArticleList KyOrderStatistic::articles() const
{
    return KyArticleList(m_items.keys());
}

KyOrderStatistic KyOrderStatistic::filter(const KyArticleClass &articleClass, bool keep) const
{
    KyOrderStatistic result;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.key().hasArticleClass(articleClass) == keep)
            result.m_items.insert(it.key(), it.value());
    }
    return result;
}

KyArticle KyOrderStatistic::firstMasterArticle() const
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.key().hasArticleClass(KyArticleClassArticle))
            return it.key();
    }
    return KyArticle::null();
}

KyMoney KyOrderStatistic::totalPrice(const KyAPMPriceKey &priceKey) const
{
    KyMoney total;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const KyMoney unitPrice = it.key().price(priceKey);
        if (unitPrice.hasPrice())
            total += KyMoney(unitPrice.amount() * it.value(), unitPrice.currency());
    }
    return total;
}

KyAPMOrderStatistic KyOrderStatistic::apmOrderStatistic() const
{
    KyAPMOrderStatistic result;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        result.add(it.key().articleId(), it.value());
    return result;
}

KyAPMBill KyOrderStatistic::createBill(const KyShippingGroupId &shippingGroup, const KyAPMStatus &status,
                                       KyExpressType expressType) const
{
    return KyAPMBill(shippingGroup, status, expressType, apmOrderStatistic());
}

KyOrderStatistic KyOrderStatistic::unite(const KyOrderStatistic &other)
{
    add(other, 1);
    return *this;
}

uint qHash(const KyOrderStatistic &statistic, uint seed) noexcept
{
    return uint(statistic.firstMasterArticle().articleId().id()) ^ seed;
}
