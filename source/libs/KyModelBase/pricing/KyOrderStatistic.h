#pragma once

#include "KyAPMBill.h"
#include "KyAPMOrderStatistic.h"
#include "KyAPMPriceKey.h"
#include "KyAPMStatus.h"
#include "KyArticle.h"
#include "KyArticleClass.h"
#include "KyExpressType.h"
#include "KyMoney.h"
#include "KyShippingGroupId.h"
#include "kymodelbase_export.h"

#include <QMap>

class KyArticleList;

// Which article is ordered how many times, by ascending article id. A plain
// QMap member: it is implicitly shared already.
class KYMODELBASE_EXPORT KyOrderStatistic
{
public:
    using Items = QMap<KyArticle, int>;

    KyOrderStatistic() = default;

    // Invalid articles and counts below 1 add nothing, so a component
    // whose add-on is missing leaves no trace in any total.
    void add(const KyArticle &article, int count);
    // Adds each article of the other with factor times its count.
    void add(const KyOrderStatistic &other, int factor);
    // Sets the count as given, without any check.
    void insert(const KyArticle &article, int count);

    int countItems(const KyArticle &article, int defaultCount = 0) const;
    KyArticleList articles() const;
    Items items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }

    KyOrderStatistic filter(const KyArticleClass &articleClass, bool keep) const;
    // The first main article (any product class); the null article for a
    // statistic of add-ons alone.
    KyArticle firstMasterArticle() const;

    // Articles without a price under the key add nothing: a missing price
    // is no price of zero, and an invalid amount would spoil the sum.
    KyMoney totalPrice(const KyAPMPriceKey &priceKey) const;
    KyAPMOrderStatistic apmOrderStatistic() const;
    KyAPMBill createBill(const KyShippingGroupId &shippingGroup, const KyAPMStatus &status,
                         KyExpressType expressType) const;

    // Adds every article of the other with its count; returns the result.
    KyOrderStatistic unite(const KyOrderStatistic &other);

    bool operator==(const KyOrderStatistic &other) const { return m_items == other.m_items; }
    bool operator!=(const KyOrderStatistic &other) const { return !operator==(other); }

private:
    Items m_items;
};

// The id of the first main article, so that statistics of one product fall
// into one bucket.
KYMODELBASE_EXPORT uint qHash(const KyOrderStatistic &statistic, uint seed = 0) noexcept;
