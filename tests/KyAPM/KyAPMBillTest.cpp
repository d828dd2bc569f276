#include "KyAPMBill.h"
#include "KyAPMDataBase.h"
#include "KyOrderingDetails.h"
#include "KyProductAbstract.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<int, int>>;

struct BillCase
{
    const char *name;
    const char *priceKey;
    int shippingGroup;
    KyExpressType expressType;
    Entries statistic;
    bool valid;
    // Hand-computed from the test catalogue, in minor units.
    qint64 total;
    const char *currency;
    // Article ids of the rows, in bill order.
    QList<int> rows;
};

const BillCase kBillCases[] = {
    // 29.99 + 3 x 1.60 + 2 x 1.99 + 4.95 shipping; the free content row vanishes.
    {"bookWithAddOns", "shop", 1, KyExpressTypeStandard, {{1001, 1}, {2020, 3}, {2031, 1}, {2003, 2}}, true, 4372,
     "EUR", {1001, 2020, 2003, 3003}},
    // The book has no partner price: nothing of the bill counts.
    {"bookUnpricedUnderFirstKey", "partner", 1, KyExpressTypeStandard, {{1001, 1}, {2020, 3}}, false, 0, "", {}},
    // 10 books take the bundle price: 10 x 27.50 + 4.95.
    {"bundlePrice", "shop", 1, KyExpressTypeStandard, {{1001, 10}}, true, 27995, "EUR", {1001, 3003}},
    // 29.99 + 4.95 + 9.90 express fee.
    {"express", "shop", 1, KyExpressTypeExpress, {{1001, 1}}, true, 4484, "EUR", {1001, 3003, 3002}},
    {"expressOfNonExpressable", "shop", 1, KyExpressTypeExpress, {{1003, 1}}, false, 0, "", {}},
    // Group 2 has no shipping product and an express fee without price.
    {"expressFeeWithoutPrice", "shop", 2, KyExpressTypeExpress, {{1001, 1}}, false, 0, "", {}},
    {"groupWithoutShipping", "shop", 2, KyExpressTypeStandard, {{1004, 2}}, true, 3998, "EUR", {1004}},
    // 34.90 CHF + 7.90 CHF.
    {"otherCurrency", "shop_ch", 1, KyExpressTypeStandard, {{1001, 1}}, true, 4280, "CHF", {1001, 3003}},
    {"addOnWithoutPriceInKey", "shop_ch", 1, KyExpressTypeStandard, {{1001, 1}, {2003, 1}}, false, 0, "", {}},
    {"articleWithoutProduct", "shop", 1, KyExpressTypeStandard, {{1001, 1}, {9001, 1}}, false, 0, "", {}},
    {"emptyStatistic", "shop", 1, KyExpressTypeStandard, {}, false, 0, "", {}},
    {"invalidKey", "", 1, KyExpressTypeStandard, {{1003, 1}}, false, 0, "", {}},
};

KyAPMBill makeBill(const KyAPMPriceKey &key, int shippingGroup, KyExpressType expressType, const Entries &entries)
{
    KyAPMStatus status;
    status.setPriceKey(key);
    KyAPMOrderStatistic statistic;
    for (const auto &entry : entries)
        statistic.add(KyArticleId(entry.first), entry.second);
    return KyAPMBill(KyShippingGroupId(shippingGroup), status, expressType, statistic);
}

class KyAPMBillTest : public ::testing::TestWithParam<BillCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(KyAPMDataBase::instance()->load(KyTest::dataFile(QStringLiteral("apm/catalogue.xml"))));
    }
};

} // namespace

TEST_P(KyAPMBillTest, totalIsTheSumOfItsRows)
{
    const BillCase &c = GetParam();
    const KyAPMBill bill = makeBill(KyAPMPriceKey(QString::fromLatin1(c.priceKey)), c.shippingGroup, c.expressType,
                                    c.statistic);
    EXPECT_EQ(bill.isValid(), c.valid);
    EXPECT_EQ(bill.total().amount(), c.total);
    EXPECT_EQ(bill.total().currency(), QString::fromLatin1(c.currency));

    QList<int> rowIds;
    KyMoney sum;
    for (const KyAPMBillPosition &row : bill.positions()) {
        ASSERT_NE(row.product(), nullptr);
        rowIds.append(row.product()->articleId().id());
        EXPECT_FALSE(row.total().isNull()) << row.product()->articleId().id();
        EXPECT_EQ(row.total().amount(), row.unitPrice().amount() * row.quantity());
        sum += row.total();
    }
    EXPECT_EQ(rowIds, c.rows);
    EXPECT_EQ(sum, bill.total());
}

INSTANTIATE_TEST_SUITE_P(KyAPMBill, KyAPMBillTest, ::testing::ValuesIn(kBillCases),
                         [](const ::testing::TestParamInfo<BillCase> &info) { return std::string(info.param.name); });

TEST(KyAPMBill, orderIsPricedUnderTheFirstKeyThatGivesAValidBill)
{
    ASSERT_TRUE(KyAPMDataBase::instance()->load(KyTest::dataFile(QStringLiteral("apm/catalogue.xml"))));
    struct Row
    {
        const char *name;
        Entries statistic;
        const char *expectedKey;
        qint64 total;
    };
    const Row rows[] = {
        // The layflat twin has a partner price: 39.99 + 4.95.
        {"pricedUnderFirst", {{1003, 1}}, "partner", 4494},
        // The book has none there: the second key is taken, 29.99 + 4.95.
        {"bookFallsToSecond", {{1001, 1}}, "shop", 3494},
        {"nowhere", {{9001, 1}}, "", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        KyAPMPriceKey chosen;
        KyMoney total;
        for (const KyAPMPriceKey &key : KyOrderingDetails::instance()->availablePriceKeys()) {
            const KyAPMBill bill = makeBill(key, 1, KyExpressTypeStandard, row.statistic);
            if (bill.isValid()) {
                chosen = key;
                total = bill.total();
                break;
            }
        }
        EXPECT_EQ(chosen.name(), QString::fromLatin1(row.expectedKey));
        EXPECT_EQ(total.amount(), row.total);
    }
}

TEST(KyAPMBill, positionsOfOneProductAndMergedCounts)
{
    ASSERT_TRUE(KyAPMDataBase::instance()->load(KyTest::dataFile(QStringLiteral("apm/catalogue.xml"))));
    KyAPMOrderStatistic statistic;
    statistic.add(KyArticleId(1001), 1);
    statistic.add(KyArticleId(2020), 1);
    statistic.add(KyArticleId(2020), 2);
    statistic.add(KyArticleId(2005), 0);
    EXPECT_EQ(statistic.count(KyArticleId(2020)), 3);
    EXPECT_EQ(statistic.count(KyArticleId(2005)), 0);
    ASSERT_EQ(statistic.entries().size(), 2);

    KyAPMStatus status;
    status.setPriceKey(KyAPMPriceKey(QStringLiteral("shop")));
    const KyAPMBill bill(KyShippingGroupId(1), status, KyExpressTypeStandard, statistic);
    ASSERT_TRUE(bill.isValid());
    const KyProductAbstract *pages = KyAPMDataBase::instance()->productAbstract(KyArticleId(2020));
    const KyAPMBillPositionList rows = bill.billPositions(pages);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].quantity(), 3);
    EXPECT_EQ(rows[0].unitPrice(), KyMoney(160, QStringLiteral("EUR")));
    EXPECT_EQ(rows[0].total(), KyMoney(480, QStringLiteral("EUR")));
    EXPECT_TRUE(bill.billPositions(KyAPMDataBase::instance()->productAbstract(KyArticleId(2005))).isEmpty());
}
