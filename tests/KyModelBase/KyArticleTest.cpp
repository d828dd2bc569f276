#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"

#include <limits>

#include <gtest/gtest.h>

using KyArticleFixtures::RefusingChecker;

namespace {

class KyArticleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }

    static KyArticle book() { return KyArticle::createFromArticleId(KyArticleId(1001)); }
};

TEST_F(KyArticleTest, DefaultArticleIsTheNullArticle)
{
    const KyArticle article;
    EXPECT_FALSE(article.isValid());
    EXPECT_TRUE(article.isNullArticle());
    EXPECT_EQ(article, KyArticle::null());
    EXPECT_FALSE(article.sharesRecordWith(KyArticle::null()));
    EXPECT_EQ(article.orderTxtName(), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(&KyArticle::null(), &KyArticle::null());
}

TEST_F(KyArticleTest, JoinsCatalogueProductAndProductTypeDescription)
{
    const KyArticle article = book();
    EXPECT_TRUE(article.isValid());
    EXPECT_FALSE(article.isNullArticle());
    EXPECT_EQ(article.productType(), KyProductType(QStringLiteral("FB20")));
    EXPECT_EQ(article.orderTxtName(), QStringLiteral("FB20"));
    EXPECT_EQ(article.name(), QStringLiteral("Fotobuch A4 quer"));
    EXPECT_EQ(article.orderTxtHead(), QStringLiteral("FB_A4_Q"));
    EXPECT_TRUE(article.isOrderable());
    EXPECT_EQ(article.price(KyAPMPriceKey(QStringLiteral("shop"))), KyMoney(2999, QStringLiteral("EUR")));
    EXPECT_TRUE(article.hasArticleClass(KyArticleClass(KyArticleClassBook)));
    EXPECT_FALSE(article.hasArticleClass(KyArticleClass(KyArticleClassCalendar)));
    EXPECT_TRUE(article.horizontalPages());
}

TEST_F(KyArticleTest, ProductTypeWithoutCatalogueProductGivesAnInvalidButNonNullArticle)
{
    const KyArticle article = KyArticle::createFromProductType(KyProductType(QStringLiteral("KD99")));
    EXPECT_FALSE(article.isValid());
    EXPECT_FALSE(article.isNullArticle());
    EXPECT_EQ(article.articleId(), KyArticleId(0));
    EXPECT_TRUE(article.name().isEmpty());
    EXPECT_FALSE(article.isOrderable());
    EXPECT_EQ(article.price(KyAPMPriceKey(QStringLiteral("shop"))), KyMoney());
}

TEST_F(KyArticleTest, IdWithoutCatalogueProductKeepsTheIdAndNothingElse)
{
    const KyArticle article = KyArticle::createFromArticleId(KyArticleId(4711));
    EXPECT_TRUE(article.isValid());
    EXPECT_TRUE(article.productType().isUnknown());
    EXPECT_TRUE(article.name().isEmpty());
    EXPECT_FALSE(article.isOrderable());
    EXPECT_FALSE(article.isExpressable());
    EXPECT_TRUE(article.price(KyAPMPriceKey(QStringLiteral("shop"))).isNull());
    EXPECT_TRUE(article.price().isNull());
    EXPECT_EQ(article.bestPriceCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(article.shippingGroupId(), KyShippingGroupId(-1));
    EXPECT_FALSE(article.canBeAddedTo(book()));
    EXPECT_TRUE(article.articleClass().isNull());
    EXPECT_FALSE(article.articleDefinition().isValid());
}

TEST_F(KyArticleTest, FeeArticlesAreFoundThroughTheirKeys)
{
    const struct
    {
        const char *name;
        KyArticle article;
        int expectedId;
    } cases[] = {
        {"express key", KyArticle::findExpressArticle(QStringLiteral("express")), 3001},
        {"express key through the factory", KyArticle::createFromExpressKey(QStringLiteral("express")), 3001},
        {"transfer of the shipping group", KyArticle::findTransferArticle(book().shippingGroupId()), 3002},
        {"shipment method", KyArticle::createFromShipmentMethodId(7), 3003},
        {"unknown express key", KyArticle::findExpressArticle(QStringLiteral("overnight")), 0},
        {"unknown shipment method", KyArticle::createFromShipmentMethodId(8), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.article.articleId(), KyArticleId(c.expectedId));
        EXPECT_EQ(c.article.isNullArticle(), c.expectedId == 0);
    }
}

TEST_F(KyArticleTest, AddOnsKnowTheirMainArticle)
{
    const KyArticle pages = KyArticle::createFromArticleId(KyArticleId(2001));
    EXPECT_TRUE(pages.canBeAddedTo(book()));
    EXPECT_FALSE(pages.canBeAddedTo(KyArticle::createFromArticleId(KyArticleId(1003))));
    EXPECT_TRUE(book().existsDependentArticle(KyArticleClass(KyArticleClassPagePackageAddOn)));
    EXPECT_FALSE(book().existsDependentArticle(KyArticleClass(KyArticleClassVideoAddOn)));
}

TEST_F(KyArticleTest, EqualityUsesIdAndProductTypeWhileOrderAndHashUseTheIdAlone)
{
    const KyArticle card = KyArticle::createFromProductType(KyProductType(QStringLiteral("KD99")));
    const KyArticle empty;
    EXPECT_EQ(card.articleId(), empty.articleId());
    EXPECT_NE(card, empty);
    EXPECT_FALSE(card < empty);
    EXPECT_FALSE(empty < card);
    EXPECT_EQ(qHash(card), 0u);
    EXPECT_EQ(qHash(empty), 0u);

    const KyArticle calendar = KyArticle::createFromArticleId(KyArticleId(1005));
    EXPECT_TRUE(book() < calendar);
    EXPECT_FALSE(calendar < book());
    EXPECT_EQ(qHash(calendar), 1005u);
}

TEST_F(KyArticleTest, SelectedVariantsAreCopiedOnWriteAndMerged)
{
    const KyArticle original = book();
    KyArticle copy = original;
    copy.setSelectedVariants(KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("blue")));
    copy.setSelectedVariants(KyArticleVariants(QStringLiteral("cover"), QStringLiteral("linen")));
    copy.setSelectedVariants(KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("red")));

    EXPECT_FALSE(copy.sharesRecordWith(original));
    EXPECT_FALSE(original.selectedVariants().isValid());
    EXPECT_EQ(copy.selectedVariants().value(QStringLiteral("boxstyle")), QStringLiteral("red"));
    EXPECT_EQ(copy.selectedVariants().value(QStringLiteral("cover")), QStringLiteral("linen"));
    EXPECT_EQ(copy, original);
    EXPECT_FALSE(copy.matches(original));

    const KyArticleVariants before = copy.selectedVariants();
    copy.setSelectedVariants(KyArticleVariants());
    EXPECT_EQ(copy.selectedVariants(), before);
}

// The kinds the product checkers are asked about depend on the article class.
TEST_F(KyArticleTest, DefinednessNarrowsTheCheckerKindsByClass)
{
    const QList<KyProductType> all{KyProductType(QStringLiteral("FB20")), KyProductType(QStringLiteral("SC40")),
                                   KyProductType(QStringLiteral("FRAME40"))};
    const RefusingChecker startScreen(StartScreenChecker, all);
    const KyProductCheckerTypes usual(7);

    EXPECT_FALSE(book().isDefined(usual));
    EXPECT_TRUE(book().isDefined(ProductTypeChecker));
    EXPECT_TRUE(KyArticle::createFromArticleId(KyArticleId(1004)).isDefined(usual)) << "slipcase";
    EXPECT_TRUE(KyArticle::createFromArticleId(KyArticleId(1009)).isDefined(usual)) << "pre-assembled";
    {
        const RefusingChecker productTypes(ProductTypeChecker, all);
        EXPECT_FALSE(KyArticle::createFromArticleId(KyArticleId(1004)).isDefined(usual));
    }
    EXPECT_FALSE(KyArticle::createFromProductType(KyProductType(QStringLiteral("KD99"))).isDefined(usual))
        << "an invalid id is never defined";
}

TEST_F(KyArticleTest, DebugTextNamesIdAndOrderTextName)
{
    QString text;
    QDebug(&text) << book();
    EXPECT_EQ(text.trimmed(), QStringLiteral("Article: 1001 FB20"));
}

} // namespace
