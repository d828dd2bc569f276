#include "KyArticleList.h"
#include "KyOrderStatistic.h"
#include "KyOrderStatisticList.h"
#include "KyPricingTestCatalogue.h"

#include <gtest/gtest.h>

namespace {

class KyOrderStatisticTest : public KyPricingFixtures::PricingTest
{
protected:
    static KyOrderStatistic statistic(std::initializer_list<std::pair<int, int>> counts)
    {
        KyOrderStatistic result;
        for (const auto &entry : counts)
            result.add(article(entry.first), entry.second);
        return result;
    }

    static QMap<int, int> countsById(const KyOrderStatistic &statistic)
    {
        QMap<int, int> result;
        const KyOrderStatistic::Items items = statistic.items();
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            result.insert(it.key().articleId().id(), it.value());
        return result;
    }
};

TEST_F(KyOrderStatisticTest, AddTakesOnlyValidArticlesWithPositiveCounts)
{
    const struct
    {
        const char *name;
        KyArticle article;
        int count;
        QMap<int, int> expected;
    } rows[] = {
        {"invalidArticle", KyArticle::null(), 3, {{1001, 1}}},
        {"zeroCount", article(1001), 0, {{1001, 1}}},
        {"negativeCount", article(1001), -1, {{1001, 1}}},
        {"addsUp", article(1001), 2, {{1001, 3}}},
        {"newArticle", article(2003), 1, {{1001, 1}, {2003, 1}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        KyOrderStatistic counted;
        counted.add(article(1001), 1);
        counted.add(row.article, row.count);
        EXPECT_EQ(countsById(counted), row.expected);
    }

    KyOrderStatistic inserted;
    inserted.insert(article(1001), -1);
    EXPECT_EQ(inserted.countItems(article(1001)), -1);
    EXPECT_EQ(inserted.countItems(article(1003), 7), 7);
}

TEST_F(KyOrderStatisticTest, AddingAnotherStatisticMultipliesItsCounts)
{
    const KyOrderStatistic other = statistic({{1001, 2}, {2003, 1}});
    const struct
    {
        const char *name;
        int factor;
        QMap<int, int> expected;
    } rows[] = {
        {"once", 1, {{1001, 3}, {2003, 1}}},
        {"doubled", 2, {{1001, 5}, {2003, 2}}},
        {"zeroAddsNothing", 0, {{1001, 1}}},
        {"negativeAddsNothing", -1, {{1001, 1}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        KyOrderStatistic target = statistic({{1001, 1}});
        target.add(other, row.factor);
        EXPECT_EQ(countsById(target), row.expected);
    }
}

TEST_F(KyOrderStatisticTest, ArticlesComeByAscendingIdAndTheFirstMainArticleLeads)
{
    const KyOrderStatistic mixed = statistic({{2003, 1}, {1100, 2}, {2001, 1}, {1003, 1}});
    EXPECT_EQ(mixed.articles().orderTxtNames(),
              QStringList({QStringLiteral("book_a4_layflat"), QStringLiteral("book_pricing"),
                           QStringLiteral("giftbox"), QStringLiteral("video_addon")}));
    EXPECT_EQ(mixed.firstMasterArticle(), article(1003));
    EXPECT_EQ(qHash(mixed, 5), uint(1003 ^ 5));

    const KyOrderStatistic addOnsOnly = statistic({{2001, 1}, {2003, 4}});
    EXPECT_TRUE(addOnsOnly.firstMasterArticle().sharesRecordWith(KyArticle::null()));

    EXPECT_EQ(countsById(mixed.filter(KyArticleClass(KyArticleClassAddOn), true)),
              (QMap<int, int>{{2001, 1}, {2003, 1}}));
    EXPECT_EQ(countsById(mixed.filter(KyArticleClass(KyArticleClassAddOn), false)),
              (QMap<int, int>{{1003, 1}, {1100, 2}}));
}

TEST_F(KyOrderStatisticTest, UnpricedArticlesStayOutOfTheTotal)
{
    // 1100: 20.00 / 25.00; 2103: 2.00 / 2.50; 2110 has no price at all.
    const KyOrderStatistic order = statistic({{1100, 1}, {2103, 2}, {2110, 3}});
    const struct
    {
        const char *name;
        KyAPMPriceKey key;
        KyMoney expected;
    } rows[] = {
        {"partner", partner, euro(2400)},
        {"shop", shop, euro(3000)},
        {"unknownKey", KyAPMPriceKey(QStringLiteral("nowhere")), KyMoney()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const KyMoney total = order.totalPrice(row.key);
        EXPECT_TRUE(total.isValid());
        EXPECT_EQ(total, row.expected);
    }
}

TEST_F(KyOrderStatisticTest, TheBillIsMadeFromTheCountsById)
{
    KyAPMStatus status;
    status.setPriceKey(shop);
    const KyOrderStatistic priced = statistic({{1100, 1}, {2103, 2}});
    const KyAPMOrderStatistic forCatalogue = priced.apmOrderStatistic();
    EXPECT_EQ(forCatalogue.count(KyArticleId(1100)), 1);
    EXPECT_EQ(forCatalogue.count(KyArticleId(2103)), 2);

    const KyAPMBill bill = priced.createBill(KyShippingGroupId(1), status, KyExpressTypeStandard);
    ASSERT_TRUE(bill.isValid());
    // The statistic's total plus shipping (4.95).
    EXPECT_EQ(bill.total(), priced.totalPrice(shop) + euro(495));

    KyOrderStatistic withUnpriced = priced;
    withUnpriced.add(article(2110), 1);
    EXPECT_FALSE(withUnpriced.createBill(KyShippingGroupId(1), status, KyExpressTypeStandard).isValid());
}

TEST_F(KyOrderStatisticTest, ListsUniteElementByElement)
{
    KyOrderStatisticList three{statistic({{1001, 1}}), statistic({{2003, 1}}), statistic({{2001, 1}})};
    const KyOrderStatisticList two{statistic({{1001, 2}}), statistic({{2002, 1}})};

    const KyOrderStatisticList result = three.uniteSortedAddOns(two);
    EXPECT_EQ(result, three);
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(countsById(three.at(0)), (QMap<int, int>{{1001, 3}}));
    EXPECT_EQ(countsById(three.at(1)), (QMap<int, int>{{2002, 1}, {2003, 1}}));
    EXPECT_EQ(countsById(three.at(2)), (QMap<int, int>{{2001, 1}}));

    EXPECT_EQ(countsById(three.united()), (QMap<int, int>{{1001, 3}, {2001, 1}, {2002, 1}, {2003, 1}}));
    EXPECT_TRUE(KyOrderStatisticList().united().isEmpty());
}

} // namespace
