#include "KyAPMBill.h"
#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"
#include "KyPricingTestCatalogue.h"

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

    const KyAPMPriceKey shop(QStringLiteral("shop"));
    EXPECT_FALSE(article.isOrderableThisWay(KyOrderSourceOnline));
    EXPECT_FALSE(article.isExpressable(KyDeliveryTypeHome, KyExpressTypeStandard));
    EXPECT_TRUE(article.nonOfferPrice(shop).isNull());
    EXPECT_TRUE(article.nonOfferPrice(shop).isValid());
    EXPECT_TRUE(article.baseTransferPrice(shop).isNull());
    EXPECT_TRUE(article.unitTransferPrice(shop).isNull());
    EXPECT_TRUE(article.priceAtBound(shop, KyDiscountLimit(10)).isNull());
    EXPECT_TRUE(article.discountLimits(shop).isEmpty());
    EXPECT_FALSE(article.fotoBasePackageLimit(KyOrderSourcePOS).isValid());
    EXPECT_FALSE(article.hasDiscountModel(KyOrderSourceOnline, KyDiscountModelQuantity));
    EXPECT_FALSE(article.isOfferPriceValid(shop));
    EXPECT_FALSE(article.shippingTime(KyDeliveryTypeHome, KyExpressTypeStandard).isValid());
    EXPECT_EQ(article.transferModel(), KyTransferModelPerOrder);
}

TEST_F(KyArticleTest, FeeArticlesAreFoundThroughTheirKeys)
{
    const struct
    {
        const char *name;
        KyArticle article;
        int expectedId;
    } cases[] = {
        {"express key", KyArticle::findExpressArticle(KyExpressKey(QStringLiteral("express"))), 3001},
        {"express key through the factory", KyArticle::createFromExpressKey(KyExpressKey(QStringLiteral("express"))),
         3001},
        {"transfer of the shipping group", KyArticle::findTransferArticle(book().shippingGroupId()), 3002},
        {"shipment method", KyArticle::createFromShipmentMethodId(7), 3003},
        {"unknown express key", KyArticle::findExpressArticle(KyExpressKey(QStringLiteral("overnight"))), 0},
        {"empty express key", KyArticle::createFromExpressKey(KyExpressKey()), 0},
        {"a price key's name is no express key", KyArticle::findExpressArticle(KyExpressKey(QStringLiteral("shop"))), 0},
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

TEST_F(KyArticleTest, CropTypesAreThoseTheDefinitionSupports)
{
    const struct
    {
        const char *name;
        int articleId;
        KyCropTypeEnum defaultType;
        bool crop, fit, variableLength;
    } cases[] = {
        {"crop and fit", 6201, KyCropTypeCrop, true, true, false},
        {"crop alone", 6202, KyCropTypeCrop, true, false, false},
        {"fit alone", 6004, KyCropTypeFit, false, true, false},
        {"id without definition", 4711, KyCropTypeNone, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyArticle article = KyArticle::createFromArticleId(KyArticleId(c.articleId));
        EXPECT_EQ(article.defaultCropType(), KyCropType(c.defaultType));
        EXPECT_EQ(article.cropAllowed(KyCropType(KyCropTypeCrop)), c.crop);
        EXPECT_EQ(article.cropAllowed(KyCropType(KyCropTypeFit)), c.fit);
        EXPECT_EQ(article.cropAllowed(KyCropType(KyCropTypeVariableLength)), c.variableLength);
        EXPECT_FALSE(article.cropAllowed(KyCropType(KyCropTypeNone)));
    }
}

TEST_F(KyArticleTest, PaperAndBindingAndProductionPagesComeFromTheirSources)
{
    EXPECT_TRUE(book().paperAndBinding().isIndigoLayFlat());
    EXPECT_FALSE(KyArticle::createFromArticleId(KyArticleId(6002)).paperAndBinding().isIndigoLayFlat());
    EXPECT_EQ(book().extraProductionContents().size(), 1);
    EXPECT_TRUE(KyArticle().extraProductionContents().isEmpty());
}

// Ordering, offers, discounts and shipping are answered by the catalogue
// product: a print on offer with quantity prices and a photo package at the
// terminal, and a poster that ships for free and may not go express.
class KyArticleOrderingTest : public KyPricingFixtures::PricingTest
{
protected:
    // Made after SetUp has loaded the catalogue that holds them.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PricingTest::SetUp());
        print = article(1101);
        poster = article(1102);
    }

    KyArticle print;
    KyArticle poster;
};

// The kinds narrowed for a photo leave only the bit that no checker has.
TEST_F(KyArticleOrderingTest, APhotoIsDefinedWhateverTheCheckersSay)
{
    const QList<KyProductType> refused{print.productType(), article(1001).productType()};
    const RefusingChecker startScreen(StartScreenChecker, refused);
    const RefusingChecker productTypes(ProductTypeChecker, refused);
    ASSERT_TRUE(print.hasArticleClass(KyArticleClass(KyArticleClassPhoto)));
    EXPECT_TRUE(print.isDefined(KyProductCheckerTypes(7)));
    EXPECT_FALSE(article(1001).isDefined(KyProductCheckerTypes(7))) << "a book is asked of every kind";
}

TEST_F(KyArticleOrderingTest, OrderSourcesDiscountsAndOffersComeFromTheProduct)
{
    EXPECT_TRUE(print.isOrderableThisWay(KyOrderSourcePOS));
    EXPECT_FALSE(poster.isOrderableThisWay(KyOrderSourcePOS));
    EXPECT_TRUE(poster.isOrderableThisWay(KyOrderSourceOnline));

    EXPECT_TRUE(print.isOfferPriceValid(shop));
    EXPECT_FALSE(print.isOfferPriceValid(partner));
    EXPECT_EQ(print.nonOfferPrice(shop), euro(29));
    EXPECT_EQ(print.nonOfferPrice(partner), euro(20));
    EXPECT_EQ(print.price(shop), euro(25));

    EXPECT_EQ(print.discountLimits(shop), KyDiscountLimitSet({KyDiscountLimit(50), KyDiscountLimit(200)}));
    EXPECT_TRUE(print.discountLimits(partner).isEmpty());
    const struct
    {
        int bound;
        qint64 cents;
    } bounds[] = {{0, 25}, {50, 22}, {200, 18}};
    for (const auto &b : bounds) {
        SCOPED_TRACE(b.bound);
        EXPECT_EQ(print.priceAtBound(shop, KyDiscountLimit(b.bound)), euro(b.cents));
    }

    EXPECT_TRUE(print.hasDiscountModel(KyOrderSourceOnline, KyDiscountModelQuantity));
    EXPECT_FALSE(print.hasDiscountModel(KyOrderSourcePOS, KyDiscountModelQuantity));
    EXPECT_EQ(print.fotoBasePackageLimit(KyOrderSourcePOS), KyDiscountLimit(40));
    EXPECT_FALSE(print.fotoBasePackageLimit(KyOrderSourceOnline).isValid());
}

TEST_F(KyArticleOrderingTest, DeliveriesAndShippingComeFromTheProduct)
{
    EXPECT_EQ(print.shippingTime(KyDeliveryTypeShop, KyExpressTypeStandard), KyAPMDeliveryTime(4, 7));
    EXPECT_FALSE(print.shippingTime(KyDeliveryTypeShop, KyExpressTypeExpress).isValid());
    EXPECT_TRUE(print.isExpressable(KyDeliveryTypeHome, KyExpressTypeExpress));
    EXPECT_FALSE(print.isExpressable(KyDeliveryTypeShop, KyExpressTypeExpress));
    EXPECT_FALSE(poster.isExpressable(KyDeliveryTypeHome, KyExpressTypeExpress))
        << "an express delivery alone does not make an article expressable";

    EXPECT_EQ(print.baseTransferPrice(shop), euro(495));
    EXPECT_TRUE(poster.baseTransferPrice(shop).isNull()) << "its shipping group ships for free";
    EXPECT_TRUE(print.unitTransferPrice(shop).isNull());
    EXPECT_EQ(print.transferModel(), KyTransferModelPerOrder);
}

TEST_F(KyArticleOrderingTest, FindInBillGivesTheRowsOfTheArticleAlone)
{
    KyAPMOrderStatistic statistic;
    statistic.add(print.articleId(), 60);
    KyAPMStatus status;
    status.setPriceKey(shop);
    const KyAPMBill bill(print.shippingGroupId(), status, KyExpressTypeStandard, statistic);
    ASSERT_TRUE(bill.isValid());

    const KyAPMBillPositionList rows = print.findInBill(&bill);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().quantity(), 60);
    EXPECT_EQ(rows.first().unitPrice(), euro(22));
    const KyAPMBillPositionList shipping = KyArticle::findTransferArticle(print.shippingGroupId()).findInBill(&bill);
    ASSERT_EQ(shipping.size(), 1);
    EXPECT_EQ(shipping.first().total(), euro(495));
    EXPECT_TRUE(poster.findInBill(&bill).isEmpty());
    const KyArticle withoutProduct = article(4711);
    ASSERT_TRUE(withoutProduct.isValid());
    ASSERT_EQ(withoutProduct.productAbstract(), nullptr);
    EXPECT_TRUE(withoutProduct.findInBill(&bill).isEmpty());
    EXPECT_TRUE(print.findInBill(nullptr).isEmpty());
}

TEST_F(KyArticleTest, DebugTextNamesIdAndOrderTextName)
{
    QString text;
    QDebug(&text) << book();
    EXPECT_EQ(text.trimmed(), QStringLiteral("Article: 1001 FB20"));
}

} // namespace
