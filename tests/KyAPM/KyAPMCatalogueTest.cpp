#include "KyAPMDataBase.h"
#include "KyAPMGlobalStatus.h"
#include "KyAPMObjects.h"
#include "KyAPMStatus.h"
#include "KyConfiguredArticleVariantRegistryAPM.h"
#include "KyOrderingDetails.h"
#include "KyProductAbstract.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <type_traits>

namespace {

class KyAPMCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db()->load(KyTest::dataFile(QStringLiteral("apm/catalogue.xml"))));
        KyAPMGlobalStatus::instance()->setPriceKey(KyAPMPriceKey());
    }
    void TearDown() override { KyAPMGlobalStatus::instance()->setPriceKey(KyAPMPriceKey()); }

    static KyAPMDataBase *db() { return KyAPMDataBase::instance(); }
    static const KyProductAbstract *product(int id) { return db()->productAbstract(KyArticleId(id)); }

    static QList<int> ids(const KyProductList &products)
    {
        QList<int> result;
        for (const KyProductAbstract *p : products)
            result.append(p ? p->articleId().id() : -1);
        return result;
    }
    static int idOf(const KyProductAbstract *p) { return p ? p->articleId().id() : 0; }
};

KyAPMPriceKey key(const char *name)
{
    return KyAPMPriceKey(QString::fromLatin1(name));
}

} // namespace

TEST_F(KyAPMCatalogueTest, readsProductFieldsAndDefinition)
{
    const KyProductAbstract *book = product(1001);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->articleClass() == KyArticleClassBook);
    EXPECT_EQ(book->priceClass(), KyPriceClass::create(QStringLiteral("book_a4_hc")));
    EXPECT_EQ(book->shippingGroupId(), KyShippingGroupId(1));
    EXPECT_EQ(book->editorName(), book->name());
    EXPECT_EQ(product(1005)->editorName(), QStringLiteral("A5 quer"));
    EXPECT_FALSE(book->isOrderableViaPOS());
    EXPECT_TRUE(product(1004)->isOrderableViaPOS());
    EXPECT_FALSE(product(2001)->shippingGroupId().isValid());

    const KyAPMArticleDefinition definition = KyAPMObjects::instance()->articleDefinition(KyArticleId(1001));
    ASSERT_TRUE(definition.isValid());
    EXPECT_EQ(definition.articleId(), KyArticleId(1001));
    EXPECT_TRUE(definition.articleClass() == KyArticleClassBook);
    EXPECT_TRUE(definition.coverType() == KyCoverTypeHardcover);
    EXPECT_TRUE(definition.pageBinding() == KyPageBindingGlue);
    EXPECT_TRUE(definition.spaceMagnitude() == KySpaceMagnitude600);
    EXPECT_EQ(definition.numberOfPages(), 26);
    EXPECT_EQ(definition.numberOfProducts(), 1);
    EXPECT_EQ(definition.pageCountOrganization(), KyPageCountOrganization(KyIntRange(26, 130), 2));
    EXPECT_EQ(definition.printSizeInMM(), QSize(210, 297));
    EXPECT_EQ(definition.printSizeInPixel(), QSize(2100, 2970));
    EXPECT_EQ(definition.printDPI(), 300);
    EXPECT_EQ(definition.minimumFontSizePT(), 6);
    EXPECT_EQ(definition.orderTxtType(), QStringLiteral("BOOK"));
    EXPECT_EQ(definition.orderTxtValue(QStringLiteral("COVER")), QStringLiteral("HARD"));
    EXPECT_TRUE(definition.orderTxtValue(QStringLiteral("PAPER")).isEmpty());
    EXPECT_EQ(definition.toOrderTxt(), QStringList({QStringLiteral("BINDING=PUR"), QStringLiteral("COVER=HARD")}));
    // 9001 is linked but has no product of its own.
    EXPECT_EQ(definition.linkedArticleIds(), QSet<KyArticleId>({KyArticleId(1003), KyArticleId(9001)}));
    EXPECT_EQ(product(9001), nullptr);
    EXPECT_FALSE(KyAPMObjects::instance()->articleDefinition(KyArticleId(9001)).isValid());
    EXPECT_TRUE(definition.requiredAddOns().isEmpty());
    EXPECT_EQ(KyAPMObjects::instance()->articleDefinition(KyArticleId(1040)).requiredAddOns(),
              QSet<KyArticleId>({KyArticleId(2040)}));
    EXPECT_FALSE(definition.furtherConditions().geoMapsIncluded());
    EXPECT_TRUE(KyAPMObjects::instance()->articleDefinition(KyArticleId(1005)).furtherConditions().geoMapsIncluded());
    // 40 + 130 * 55 / 100 = 111.5, kept whole.
    EXPECT_EQ(definition.spineWidth(130).toBaseUnits(), 111);
    EXPECT_EQ(definition.spineWidth(0).toBaseUnits(), 40);

    const KyAPMArticleDefinition print = product(1030)->articleDefinition();
    EXPECT_EQ(print.supportedCropTypes(),
              QSet<KyCropType>({KyCropTypeCrop, KyCropTypeFit, KyCropTypeVariableLength}));
    EXPECT_TRUE(print.defaultCropType() == KyCropTypeCrop);
    EXPECT_TRUE(print.allowsVariableWidth());
    EXPECT_EQ(print.maxLengthInPixels(), 4500);
    EXPECT_DOUBLE_EQ(print.printSizeRatio(), 1.5);
    EXPECT_TRUE(definition.supportedCropTypes().isEmpty());
    EXPECT_TRUE(definition.defaultCropType().isNull());

    // An article without definition element still has a valid default one.
    EXPECT_TRUE(product(2002)->articleDefinition().isValid());
    EXPECT_EQ(product(2002)->articleDefinition().printSizeRatio(), 0.0);
}

TEST_F(KyAPMCatalogueTest, pageSizeSpecPrefersTheExactPageCount)
{
    const KyAPMArticleDefinition definition = product(1001)->articleDefinition();
    struct Row
    {
        const char *name;
        KyPageTypeEnum pageType;
        int pageCount;
        QSize usable;
        int bleed;
    };
    const Row rows[] = {
        {"coverAnyCount", KyPageTypeCover, 40, QSize(4400, 3050), 50},
        {"coverExactCount", KyPageTypeCover, 130, QSize(4480, 3050), 50},
        {"normalPage", KyPageTypeNormalPage, 130, QSize(2100, 2970), 30},
        // Without an entry: the print size, no bleed.
        {"spineFallsBack", KyPageTypeSpine, 40, QSize(2100, 2970), 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const KyPageSizeKey sizeKey(KyPageType(row.pageType), row.pageCount);
        const KyPageSizeSpec spec = definition.pageSizeSpec(sizeKey);
        EXPECT_EQ(spec.usableSize(), row.usable);
        EXPECT_EQ(spec.bleedMargins(), KyMargins(row.bleed, row.bleed));
        EXPECT_EQ(definition.usablePrintSize(sizeKey), row.usable);
    }
}

TEST_F(KyAPMCatalogueTest, findsProductsByTypeAndClass)
{
    EXPECT_EQ(idOf(db()->productAbstract(KyProductType(QStringLiteral("book_a4_layflat")))), 1003);
    EXPECT_EQ(db()->productAbstract(KyProductType(QStringLiteral("no_such_type"))), nullptr);
    EXPECT_EQ(db()->productAbstract(KyProductType()), nullptr);
    EXPECT_EQ(idOf(db()->firstValidProductAbstract()), 1001);

    struct Row
    {
        const char *name;
        KyArticleClassEnum articleClass;
        QList<int> expected;
    };
    const Row rows[] = {
        {"book", KyArticleClassBook, {1001, 1003, 1004, 1005, 1100}},
        {"calendar", KyArticleClassCalendar, {1002, 1007}},
        {"photo", KyArticleClassPhoto, {1030, 1031, 1101}},
        {"pictureBox", KyArticleClassPictureBox, {1020}},
        {"transfer", KyArticleClassTransferFee, {3003}},
        {"puzzleNone", KyArticleClassPuzzle, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids(db()->productsForArticleClass(KyArticleClass(row.articleClass))), row.expected);
    }
}

TEST_F(KyAPMCatalogueTest, dependentProductsFollowDependsOnAndClass)
{
    struct Row
    {
        const char *name;
        int articleId;
        KyArticleClassEnum mask;
        QList<int> expected;
    };
    const Row rows[] = {
        {"videosInCatalogueOrder", 1001, KyArticleClassVideoAddOn, {2003, 2004}},
        {"spotColours", 1001, KyArticleClassSpotColorAddOn, {2010, 2011}},
        {"otherBookOtherSpotColour", 1003, KyArticleClassSpotColorAddOn, {2012}},
        {"addOnsAndSlipcase", 1003, KyArticleClassEnum(KyArticleClassAddOn | KyArticleClassSlipcase),
         {2001, 2002, 2005, 2012, 2020}},
        {"frameParts", 1040, KyArticleClassFrameAddOn, {2040, 2041, 2042}},
        {"pagePackagesOfSoftcover", 1004, KyArticleClassPagePackageAddOn, {2020}},
        {"noneForCalendar", 1002, KyArticleClassAddOn, {}},
        {"noneWithoutProduct", 9001, KyArticleClassAddOn, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const KyArticleId id(row.articleId);
        const KyArticleClass mask(row.mask);
        EXPECT_EQ(ids(db()->findDependentProducts(id, mask)), row.expected);
        EXPECT_EQ(db()->existsDependentProduct(id, mask), !row.expected.isEmpty());
    }
    EXPECT_TRUE(product(2003)->isCompatibleWithArticleId(KyArticleId(1005)));
    EXPECT_FALSE(product(2003)->isCompatibleWithArticleId(KyArticleId(1003)));
}

TEST_F(KyAPMCatalogueTest, dependentProductByPriceClassHonoursTheAllowedList)
{
    const auto pc = [](const char *code) { return KyPriceClass::create(QString::fromLatin1(code)); };
    struct Row
    {
        const char *name;
        int articleId;
        const char *priceClass;
        QList<KyPriceClass> allowed;
        int expected;
    };
    const Row rows[] = {
        {"glassWithoutList", 1040, "glass_acrylic", {}, 2041},
        {"glassInList", 1040, "glass_acrylic", {pc("frame_black"), pc("glass_acrylic")}, 2041},
        {"glassOutsideList", 1040, "glass_acrylic", {pc("frame_black")}, 0},
        {"passepartout", 1040, "passepartout_white", {}, 2042},
        {"priceClassOfAnotherArticle", 1005, "video_hd", {}, 0},
        {"emptyPriceClass", 1001, "", {}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(idOf(db()->findDependentProduct(KyArticleId(row.articleId), pc(row.priceClass), row.allowed)),
                  row.expected);
    }
}

TEST_F(KyAPMCatalogueTest, mostEquivalentProductStaysInTheFamily)
{
    // A softcover twin of the book is another book of its family; asking for
    // a class no twin has finds nothing, and the product of the class is
    // returned as it is.
    EXPECT_EQ(idOf(db()->mostEquivalentProduct(product(1004), KyArticleClass(KyArticleClassBook))), 1004);
    EXPECT_EQ(db()->mostEquivalentProduct(product(1001), KyArticleClass(KyArticleClassCalendar)), nullptr);
    EXPECT_EQ(db()->mostEquivalentProduct(product(1002), KyArticleClass(KyArticleClassBook)), nullptr);
    EXPECT_EQ(db()->mostEquivalentProduct(nullptr, KyArticleClass(KyArticleClassBook)), nullptr);
}

TEST_F(KyAPMCatalogueTest, feeProducts)
{
    EXPECT_EQ(idOf(db()->expressFeeProduct(KyExpressKey(QStringLiteral("express")))), 3002);
    EXPECT_EQ(idOf(db()->expressFeeProduct(KyExpressKey(QStringLiteral("express_group2")))), 3001);
    EXPECT_EQ(db()->expressFeeProduct(KyExpressKey()), nullptr);
    EXPECT_EQ(db()->productAbstract(KyArticleId(3002))->expressKey(), KyExpressKey(QStringLiteral("express")));
    EXPECT_TRUE(db()->productAbstract(KyArticleId(1001))->expressKey().isEmpty());
    // A bare text does not pass for a key: the key is named where it is made.
    static_assert(!std::is_convertible<QString, KyExpressKey>::value, "an express key is made explicitly");
    EXPECT_EQ(ids(db()->expressFeeProducts(KyShippingGroupId(1))), QList<int>({3002}));
    EXPECT_EQ(ids(db()->expressFeeProducts(KyShippingGroupId(5))), QList<int>());
    EXPECT_EQ(idOf(db()->transferProduct(KyShippingGroupId(1))), 3003);
    EXPECT_EQ(db()->transferProduct(KyShippingGroupId(2)), nullptr);
    EXPECT_EQ(db()->transferProduct(KyShippingGroupId()), nullptr);
    EXPECT_EQ(idOf(db()->shipmentMethodFeeProduct(7)), 3004);
    EXPECT_EQ(db()->shipmentMethodFeeProduct(0), nullptr);
    EXPECT_TRUE(db()->productIsExpressable(KyArticleId(1001)));
    EXPECT_FALSE(db()->productIsExpressable(KyArticleId(1003)));
    EXPECT_FALSE(db()->productIsExpressable(KyArticleId(9001)));
}

TEST_F(KyAPMCatalogueTest, priceKeysAndTheCurrentKey)
{
    EXPECT_EQ(KyOrderingDetails::instance()->availablePriceKeys(),
              QList<KyAPMPriceKey>({key("partner"), key("shop"), key("shop_ch")}));
    EXPECT_FALSE(KyAPMPriceKey().isValid());

    // Unset: the catalogue's first key, under which the book has no price.
    EXPECT_EQ(KyAPMGlobalStatus::instance()->priceKey(), key("partner"));
    EXPECT_FALSE(product(1001)->defaultPrice().isValid());
    EXPECT_FALSE(product(1001)->minPrices(true).isValid());
    EXPECT_EQ(product(1003)->defaultPrice(), KyMoney(3999, QStringLiteral("EUR")));

    KyAPMGlobalStatus::instance()->setPriceKey(key("shop"));
    EXPECT_EQ(KyAPMStatus().priceKey(), key("shop"));
    EXPECT_EQ(product(1001)->defaultPrice(), KyMoney(2999, QStringLiteral("EUR")));
    const KyPriceBundle cheapest = product(1001)->minPrices(true);
    EXPECT_EQ(cheapest.price(), KyMoney(2499, QStringLiteral("EUR")));
    EXPECT_EQ(cheapest.minimumCount(), 25);
    EXPECT_EQ(product(1001)->bestPriceCount(), 25);
    const KyPriceBundle plain = product(1001)->minPrices(false);
    EXPECT_EQ(plain.price(), KyMoney(2999, QStringLiteral("EUR")));
    EXPECT_EQ(plain.minimumCount(), 1);
    EXPECT_EQ(product(1003)->bestPriceCount(), 1);

    // A status is a copy: changing it leaves the global key alone.
    KyAPMStatus status;
    status.setPriceKey(key("shop_ch"));
    EXPECT_EQ(KyAPMGlobalStatus::instance()->priceKey(), key("shop"));
}

TEST_F(KyAPMCatalogueTest, variantRegistryGivesTheProductsForms)
{
    const KyConfiguredArticleVariantRegistryAPM registry;
    EXPECT_EQ(registry.type(), KyConfiguredArticleVariantRegistryAbstract::ArticleCatalogueSource);
    const KyPriceClass goldSilver = KyPriceClass::create(QStringLiteral("spot_goldsilver"));

    const KyConfiguredArticleVariantList byId = registry.variants(KyArticleId(2011), KyProductType(), goldSilver);
    ASSERT_EQ(byId.size(), 2);
    EXPECT_EQ(byId[0].toString(), QStringLiteral("spotcolor:gold-foil"));
    EXPECT_TRUE(byId[0].isDefault());
    EXPECT_EQ(byId[1].toString(), QStringLiteral("spotcolor:silver-foil"));

    // The product type finds the product when the id does not.
    EXPECT_EQ(registry.variants(KyArticleId(9001), KyProductType(QStringLiteral("frame_black")), KyPriceClass()).size(),
              2);
    // Another product's price class gives nothing.
    EXPECT_TRUE(registry.variants(KyArticleId(2011), KyProductType(), KyPriceClass::create(QStringLiteral("map")))
                    .isEmpty());
    EXPECT_TRUE(registry.variants(KyArticleId(1001), KyProductType(), KyPriceClass()).isEmpty());
}

TEST_F(KyAPMCatalogueTest, malformedNewAttributesRejectTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row
    {
        const char *name;
        const char *articles;
        const char *complaint;
    };
    const Row rows[] = {
        {"unknownClass", "<article id=\"5\" class=\"bok\"/>", "unknown article class \"bok\""},
        {"dependsOnNotAnId", "<article id=\"5\" dependsOn=\"1001,x\"/>", "attribute dependsOn holds \"x\""},
        {"pagesNotANumber", "<article id=\"5\"><definition pages=\"many\"/></article>", "attribute pages is \"many\""},
        {"pageRangeReversed", "<article id=\"5\"><definition minPages=\"30\" maxPages=\"20\"/></article>",
         "minPages 30 above maxPages 20"},
        {"printSizeMalformed", "<article id=\"5\"><definition printSizeMM=\"210*297\"/></article>",
         "attribute printSizeMM is \"210*297\""},
        {"unknownCropType", "<article id=\"5\"><definition cropTypes=\"crop,zoom\"/></article>",
         "unknown crop type \"zoom\""},
        {"defaultCropTypeNotOffered",
         "<article id=\"5\"><definition cropTypes=\"fit\" defaultCropType=\"crop\"/></article>",
         "default crop type \"crop\""},
        {"priceKeyTwice", "<article id=\"5\"/><priceKey name=\"a\"/><priceKey name=\"a\"/>", "price key \"a\""},
        {"regularNotAbovePrice", "<article id=\"5\"><price key=\"a\" regular=\"1.00 EUR\">2.00 EUR</price></article>",
         "regular price \"1.00 EUR\""},
        {"regularAtIncrediblyMuch",
         "<article id=\"5\"><price key=\"a\" regular=\"21474836.47 EUR\">2.00 EUR</price></article>",
         "regular price \"21474836.47 EUR\""},
        {"regularInOtherCurrency",
         "<article id=\"5\"><price key=\"a\" regular=\"3.00 CHF\">2.00 EUR</price></article>",
         "regular price \"3.00 CHF\""},
        {"unknownDeliveryType",
         "<article id=\"5\"><delivery type=\"drone\" express=\"standard\" minDays=\"1\" maxDays=\"2\"/></article>",
         "type \"drone\" is no keyword"},
        {"deliveryDaysReversed",
         "<article id=\"5\"><delivery type=\"home\" express=\"standard\" minDays=\"5\" maxDays=\"2\"/></article>",
         "maxDays \"2\" is not a number of at least 5"},
        {"deliveryTwice",
         "<article id=\"5\"><delivery type=\"home\" express=\"express\" minDays=\"1\" maxDays=\"2\"/>"
         "<delivery type=\"home\" express=\"express\" minDays=\"2\" maxDays=\"3\"/></article>",
         "second delivery"},
        {"packageWithoutLimit", "<article id=\"5\"><discount source=\"pos\" model=\"fotoBasePackage\"/></article>",
         "limit \"\" is not a number of at least 1"},
        {"unknownDiscountModel", "<article id=\"5\"><discount source=\"online\" model=\"coupon\"/></article>",
         "model \"coupon\" is no keyword"},
        {"qualityThresholdNotANumber", "<article id=\"5\"><definition goodPPMM=\"high\"/></article>",
         "attribute goodPPMM is \"high\""},
        {"qualityThresholdsReversed", "<article id=\"5\"><definition goodPPMM=\"3\"/></article>",
         "mediumPPMM 4 above goodPPMM 3"},
        {"cropSizeOfUnknownType",
         "<article id=\"5\"><definition><cropSize cropType=\"zoom\" width=\"10\" height=\"10\"/>"
         "</definition></article>",
         "unknown crop type \"zoom\""},
        {"spineMarginNotANumber", "<article id=\"5\"><definition spineTextMargin=\"2mm\"/></article>",
         "attribute spineTextMargin is \"2mm\""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<catalogue>") + row.articles + "</catalogue>");
        file.close();
        KyTest::MessageCapture capture;
        EXPECT_FALSE(db()->load(path));
        ASSERT_EQ(capture.warnings().size(), 1);
        EXPECT_TRUE(capture.warnings().first().contains(QString::fromLatin1(row.complaint)))
            << qPrintable(capture.warnings().first());
        EXPECT_NE(product(1001), nullptr);
    }
}

TEST_F(KyAPMCatalogueTest, offersKeepTheirRegularPriceAndBundlesGiveTheDiscountLimits)
{
    const KyProductAbstract *print = product(1101);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isOfferPriceValid(key("shop")));
    EXPECT_FALSE(print->isOfferPriceValid(key("partner")));
    EXPECT_EQ(print->nonOfferPrice(key("shop")), KyMoney(29, QStringLiteral("EUR")));
    EXPECT_EQ(print->nonOfferPrice(key("partner")), KyMoney(20, QStringLiteral("EUR")));
    EXPECT_FALSE(print->nonOfferPrice(key("shop_ch")).isValid());

    EXPECT_EQ(print->discountLimits(key("shop")), KyDiscountLimitSet({KyDiscountLimit(50), KyDiscountLimit(200)}));
    EXPECT_TRUE(print->discountLimits(key("partner")).isEmpty());
    const struct
    {
        const char *name;
        KyDiscountLimit limit;
        qint64 cents;
    } bounds[] = {
        {"noLimit", KyDiscountLimit(), 25},
        {"firstBundle", KyDiscountLimit(50), 22},
        {"betweenBundles", KyDiscountLimit(199), 22},
        {"lastBundle", KyDiscountLimit(200), 18},
    };
    for (const auto &bound : bounds) {
        SCOPED_TRACE(bound.name);
        EXPECT_EQ(print->priceAtBound(key("shop"), bound.limit), KyMoney(bound.cents, QStringLiteral("EUR")));
    }
}

TEST_F(KyAPMCatalogueTest, orderSourcesDeliveriesAndDiscountModels)
{
    const KyProductAbstract *print = product(1101);
    const KyProductAbstract *poster = product(1102);
    ASSERT_NE(print, nullptr);
    ASSERT_NE(poster, nullptr);

    const struct
    {
        const char *name;
        const KyProductAbstract *product;
        KyDeliveryType type;
        KyExpressType speed;
        KyAPMDeliveryTime time;
        bool expressable;
    } deliveries[] = {
        {"homeStandard", print, KyDeliveryTypeHome, KyExpressTypeStandard, KyAPMDeliveryTime(3, 5), true},
        {"homeExpress", print, KyDeliveryTypeHome, KyExpressTypeExpress, KyAPMDeliveryTime(1, 2), true},
        {"shopStandard", print, KyDeliveryTypeShop, KyExpressTypeStandard, KyAPMDeliveryTime(4, 7), true},
        {"shopExpressNotNamed", print, KyDeliveryTypeShop, KyExpressTypeExpress, KyAPMDeliveryTime(), false},
        // The delivery is named, but the poster itself cannot go express.
        {"expressOfAnUnexpressableArticle", poster, KyDeliveryTypeHome, KyExpressTypeExpress,
         KyAPMDeliveryTime(1, 1), false},
    };
    for (const auto &delivery : deliveries) {
        SCOPED_TRACE(delivery.name);
        EXPECT_EQ(delivery.product->shippingTime(delivery.type, delivery.speed), delivery.time);
        EXPECT_EQ(delivery.product->isExpressable(delivery.type, delivery.speed), delivery.expressable);
    }
    EXPECT_FALSE(KyAPMDeliveryTime().isValid());

    EXPECT_TRUE(print->isOrderableThisWay(KyOrderSourcePOS));
    EXPECT_TRUE(poster->isOrderableThisWay(KyOrderSourceOnline));
    EXPECT_FALSE(poster->isOrderableThisWay(KyOrderSourcePOS));
    EXPECT_FALSE(print->isOrderableThisWay(KyOrderSourceNone));

    EXPECT_TRUE(print->hasDiscountModel(KyOrderSourceOnline, KyDiscountModelQuantity));
    EXPECT_FALSE(print->hasDiscountModel(KyOrderSourcePOS, KyDiscountModelQuantity));
    EXPECT_TRUE(print->hasDiscountModel(KyOrderSourcePOS, KyDiscountModelFotoBasePackage));
    EXPECT_EQ(print->fotoBasePackageLimit(KyOrderSourcePOS), KyDiscountLimit(40));
    EXPECT_FALSE(print->fotoBasePackageLimit(KyOrderSourceOnline).isValid());
}

TEST_F(KyAPMCatalogueTest, shippingIsChargedOncePerOrderByTheGroup)
{
    const struct
    {
        const char *name;
        int id;
        KyMoney base;
    } rows[] = {
        {"groupWithTransferProduct", 1101, KyMoney(495, QStringLiteral("EUR"))},
        {"groupShippingForFree", 1102, KyMoney()},
        {"noGroup", 2001, KyMoney()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const KyProductAbstract *p = product(row.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->transferModel(), KyTransferModelPerOrder);
        EXPECT_EQ(p->baseTransferPrice(key("shop")), row.base);
        EXPECT_EQ(p->unitTransferPrice(key("shop")), KyMoney());
    }
    EXPECT_FALSE(product(1101)->baseTransferPrice(key("nowhere")).isValid());
}

namespace {
KyAPMArticleDefinition definitionFromXml(const QString &xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml));
    QString error;
    const KyAPMArticleDefinition definition = KyAPMArticleDefinition::fromXml(
        KyArticleId(5), KyArticleClass(KyArticleClassBook), KyPriceClass(), document.documentElement(), &error);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    return definition;
}
} // namespace

TEST_F(KyAPMCatalogueTest, printSizeRatiosHoldEitherWayRoundWithinAHundredth)
{
    const struct {
        const char *printSizeMM;
        bool is2By3;
        bool is3By4;
    } cases[] = {
        {"150x100", true, false}, {"100x150", true, false}, {"152x102", true, false}, {"400x300", false, true},
        {"300x400", false, true}, {"180x130", false, false}, {"210x297", false, false}, {"200x200", false, false},
        {"0x0", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printSizeMM);
        const KyAPMArticleDefinition definition
            = definitionFromXml(QStringLiteral("<definition printSizeMM='%1'/>").arg(QLatin1String(c.printSizeMM)));
        EXPECT_EQ(definition.printSizeIs2By3(), c.is2By3);
        EXPECT_EQ(definition.printSizeIs3By4(), c.is3By4);
    }
    EXPECT_FALSE(KyAPMArticleDefinition().printSizeIs2By3());
    EXPECT_FALSE(KyAPMArticleDefinition().printSizeIs3By4());
}

TEST_F(KyAPMCatalogueTest, cropSizesBarcodesAndQualityComeFromTheDefinition)
{
    const KyAPMArticleDefinition definition = definitionFromXml(QStringLiteral(
        "<definition printSizeMM='150x100' cropTypes='crop,fit,variable_length' mediumPPMM='3'>"
        "<cropSize cropType='fit' width='1400' height='900'/>"
        "<cropSize cropType='variable_length' width='1500' height='4500'/>"
        "<barcode position_x='10' position_y='100' width='50' height='30' pageNr='1' image='a.png'/>"
        "<barcode position_x='10' position_y='100' width='0' height='30'/>"
        "</definition>"));
    EXPECT_EQ(definition.printSizeInPixel(KyCropType(KyCropTypeFit)), QSize(1400, 900));
    EXPECT_EQ(definition.printSizeInPixel(KyCropType(KyCropTypeVariableLength)), QSize(1500, 4500));
    EXPECT_EQ(definition.printSizeInPixel(KyCropType(KyCropTypeCrop)), QSize(1500, 1000));
    EXPECT_EQ(definition.printSizeInPixel(KyCropType()), QSize(1500, 1000));

    // The empty barcode is dropped; the lower edge is given, the top kept.
    ASSERT_EQ(definition.barcodeDefinitions().size(), 1);
    EXPECT_EQ(definition.barcodeDefinitions().first().rect(), QRect(10, 70, 50, 30));
    EXPECT_EQ(definition.barcodeDefinitions().first().pageNr(), 1);

    // Good from the default 6, medium from the catalogue's 3.
    const struct {
        double pixelsPerMM;
        KyQualityScale quality;
    } cases[] = {{12.0, KyQualityScaleGood}, {6.0, KyQualityScaleGood}, {5.99, KyQualityScaleMedium},
                 {3.0, KyQualityScaleMedium}, {2.99, KyQualityScaleBad}, {0.0, KyQualityScaleBad},
                 {-1.0, KyQualityScaleBad}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pixelsPerMM);
        EXPECT_EQ(definition.qualityScaleForPixelPerMM(c.pixelsPerMM), c.quality);
    }
}

TEST_F(KyAPMCatalogueTest, spineFontHeightFitsTheSpineLessItsMargins)
{
    // 40 + pages * 300 / 100 model units wide, 20 kept free on either side.
    const KyAPMArticleDefinition capped = definitionFromXml(QStringLiteral(
        "<definition spineBase='40' spinePer100Pages='300' spineTextMargin='20' spineMaxFontSize='30'/>"));
    const KyAPMArticleDefinition open = definitionFromXml(
        QStringLiteral("<definition spineBase='40' spinePer100Pages='300' spineTextMargin='20'/>"));
    const struct {
        unsigned pages;
        int capped;
        int open;
    } cases[] = {
        {0, 0, 0},       // no room at all
        {10, 8, 8},      // 3 mm: 8.5 points
        {24, 20, 20},    // 7.2 mm: 20.4 points
        {100, 30, 85},   // 30 mm: 85 points
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pages);
        EXPECT_EQ(capped.spineMaxFontHeight(c.pages, QStringLiteral("Arial")), c.capped);
        EXPECT_EQ(open.spineMaxFontHeight(c.pages, QString()), c.open);
    }
    const KyAPMArticleDefinition wideMargins
        = definitionFromXml(QStringLiteral("<definition spineBase='40' spineTextMargin='30'/>"));
    EXPECT_EQ(wideMargins.spineMaxFontHeight(24, QString()), 0) << "margins wider than the spine";
}
