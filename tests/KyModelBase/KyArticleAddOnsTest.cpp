#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"
#include "KyPriceClassSet.h"
#include "KyProductAbstract.h"

#include <gtest/gtest.h>

namespace {

KyArticle addOnArticle(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

KyPriceClass priceClass(const char *code)
{
    return KyPriceClass::create(QString::fromLatin1(code));
}

QList<KyPriceClass> priceClasses(std::initializer_list<const char *> codes)
{
    QList<KyPriceClass> list;
    for (const char *code : codes)
        list.append(priceClass(code));
    return list;
}

QList<int> values(const QList<KySpotColor> &spotColors)
{
    QList<int> list;
    for (const KySpotColor &spotColor : spotColors)
        list.append(int(spotColor.value()));
    return list;
}

QList<int> ids(const KyProductList &products)
{
    QList<int> list;
    for (const KyProductAbstract *product : products)
        list.append(product->articleId().id());
    return list;
}

class KyArticleAddOnsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

TEST_F(KyArticleAddOnsTest, AddOnsAreTheDependentAddOnsAndSlipcasesInCatalogueOrder)
{
    EXPECT_EQ(ids(addOnArticle(7010).addOns()), (QList<int>{7101, 7102, 7103, 7104, 7105, 7106}));
    EXPECT_TRUE(addOnArticle(7010).canHaveAddOns());
    EXPECT_TRUE(addOnArticle(7001).addOns().isEmpty());
    EXPECT_FALSE(addOnArticle(7001).canHaveAddOns());
    EXPECT_FALSE(KyArticle().canHaveAddOns());
}

TEST_F(KyArticleAddOnsTest, DependentArticleByPriceClass)
{
    struct Case {
        const char *name;
        int main;
        KyArticle (*find)(const KyArticle &);
        int expected; // 0: not valid
    };
    const Case cases[] = {
        {"gloss", 7010, [](const KyArticle &a) { return a.findDependentArticle(priceClass("SG01")); }, 7101},
        {"allowed list holds the class", 7010,
         [](const KyArticle &a) { return a.findDependentArticle(priceClass("SG01"), priceClasses({"SF01", "SG01"})); },
         7101},
        {"allowed list narrows", 7010,
         [](const KyArticle &a) { return a.findDependentArticle(priceClass("SG01"), priceClasses({"SF01"})); }, 0},
        {"another article's add-on", 7001, [](const KyArticle &a) { return a.findDependentArticle(priceClass("SG01")); },
         0},
        {"frame construction", 7020,
         [](const KyArticle &a) { return a.frameConstructionAddOn(priceClass("FR50"), {}); }, 7110},
        {"page package", 1001, [](const KyArticle &a) { return a.findPagePackage(); }, 2001},
        {"no page package", 7010, [](const KyArticle &a) { return a.findPagePackage(); }, 0},
        {"map", 7010, [](const KyArticle &a) { return a.findGeoMapAddOn(); }, 7104},
        {"no map", 7020, [](const KyArticle &a) { return a.findGeoMapAddOn(); }, 0},
        {"glass", 7020, [](const KyArticle &a) { return a.glassesAddOn({}); }, 7113},
        {"glass not allowed", 7020, [](const KyArticle &a) { return a.glassesAddOn(priceClasses({"PP01"})); }, 0},
        {"passepartout", 7020, [](const KyArticle &a) { return a.passepartoutAddOn({}); }, 7114},
        {"passepartout not allowed", 7020,
         [](const KyArticle &a) { return a.passepartoutAddOn(priceClasses({"RG01"})); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyArticle found = c.find(addOnArticle(c.main));
        EXPECT_EQ(found.articleId().id(), c.expected);
        if (c.expected == 0) {
            EXPECT_TRUE(found.isNullArticle()) << "a missing add-on is the null article";
        }
    }
    EXPECT_TRUE(addOnArticle(7020).hasGlassesAddOn({}));
    EXPECT_FALSE(addOnArticle(7020).hasGlassesAddOn(priceClasses({"PP01"})));
    EXPECT_TRUE(addOnArticle(7020).hasPassepartoutAddOn({}));
    EXPECT_FALSE(addOnArticle(7010).hasPassepartoutAddOn({}));
}

TEST_F(KyArticleAddOnsTest, GeoMapsComeWithTheArticleOrAsAnAddOn)
{
    EXPECT_TRUE(addOnArticle(7010).geoMapsAllowed()) << "map add-on";
    EXPECT_TRUE(addOnArticle(7011).geoMapsAllowed()) << "maps included";
    EXPECT_FALSE(addOnArticle(7001).geoMapsAllowed());
}

TEST_F(KyArticleAddOnsTest, AvailableSpotColors)
{
    struct Case {
        const char *name;
        int id;
        bool featureAvailable;
        QList<int> colors;
    };
    const Case cases[] = {
        {"gloss and the two foils of the gold/silver variants", 7010, true,
         {KySpotColorEffectVarnish, KySpotColorGold, KySpotColorSilver, KySpotColorNone}},
        {"the product type's own colours unchanged", 7011, true, {KySpotColorSilverInk, KySpotColorGold}},
        {"neither add-ons nor own colours", 7001, false, {KySpotColorNone}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(addOnArticle(c.id).spotColorFeatureAvailable(), c.featureAvailable);
        EXPECT_EQ(values(addOnArticle(c.id).availableSpotColors()), c.colors);
    }
}

TEST_F(KyArticleAddOnsTest, SpotColorAddOnByColorAndByPriceClasses)
{
    const KyArticle book = addOnArticle(7010);
    EXPECT_EQ(book.spotColorAddOn(KySpotColor(KySpotColorEffectVarnish)).articleId().id(), 7101);
    EXPECT_EQ(book.spotColorAddOn(KySpotColor(KySpotColorSilver)).articleId().id(), 7102);
    EXPECT_FALSE(book.spotColorAddOn(KySpotColor(KySpotColorSilverInk)).isValid()) << "silver ink is not charged";
    EXPECT_FALSE(book.spotColorAddOn(KySpotColor(KySpotColorNone)).isValid());
    EXPECT_EQ(book.spotColorAddOn(KyPriceClassSet(QStringList{QStringLiteral("SF01"), QStringLiteral("XX")}))
                  .articleId()
                  .id(),
              7102);
    EXPECT_FALSE(book.spotColorAddOn(KyPriceClassSet(QStringList{QStringLiteral("MP50")})).isValid())
        << "a dependent article of another class";
}

TEST_F(KyArticleAddOnsTest, SpotColorPriceIsTheDearestColor)
{
    struct Case {
        const char *name;
        int id;
        QList<KySpotColorEnum> colors;
        qint64 amount;
    };
    const Case cases[] = {
        {"none and gloss", 7010, {KySpotColorNone, KySpotColorEffectVarnish}, 999},
        {"none alone", 7010, {KySpotColorNone}, 0},
        {"empty list", 7010, {}, 0},
        {"gloss and gold", 7010, {KySpotColorEffectVarnish, KySpotColorGold}, 1499},
        {"gold and gloss", 7010, {KySpotColorGold, KySpotColorEffectVarnish}, 1499},
        {"own colours without add-on", 7011, {KySpotColorGold}, 0},
        {"feature not available", 7001, {KySpotColorEffectVarnish, KySpotColorGold}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<KySpotColor> colors;
        for (KySpotColorEnum color : c.colors)
            colors.append(KySpotColor(color));
        const KyMoney price = addOnArticle(c.id).priceOfDependendArticles(colors);
        EXPECT_TRUE(price.isValid());
        EXPECT_EQ(price.amount(), c.amount);
    }
}

TEST_F(KyArticleAddOnsTest, DependentPricesSkipFreeClassesAndCountMissingOnesAsZero)
{
    const KyArticle book = addOnArticle(7010);
    EXPECT_EQ(book.priceOfDependendArticle(priceClass("SG01")).amount(), 999);
    EXPECT_EQ(book.priceOfDependendArticle(priceClass("0D50")).amount(), 200) << "free classes are skipped only in sums";

    struct Case {
        const char *name;
        QStringList codes;
        qint64 amount;
    };
    const Case cases[] = {
        {"gloss and foils", {QStringLiteral("SG01"), QStringLiteral("SF01")}, 2498},
        {"a free class with a price", {QStringLiteral("SG01"), QStringLiteral("0D50")}, 999},
        {"an add-on without price", {QStringLiteral("SG01"), QStringLiteral("D51")}, 999},
        {"no such add-on", {QStringLiteral("SG01"), QStringLiteral("XX99")}, 999},
        {"nothing to pay", {QStringLiteral("0D50"), QStringLiteral("D51")}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyMoney sum = book.priceOfDependendArticles(KyPriceClassSet(c.codes));
        EXPECT_TRUE(sum.isValid()) << "an unpriced add-on must not spoil the sum";
        EXPECT_EQ(sum.amount(), c.amount);
    }
}

TEST_F(KyArticleAddOnsTest, PriceClassIsTheProductsAndADifferingDefinitionIsReported)
{
    const struct
    {
        const char *name;
        KyArticle article;
        const char *priceClass;
        QStringList warnings;
    } cases[] = {
        {"definitionFiledUnderAnotherClass", article(8001), "poster_new",
         {QStringLiteral("Priceclass missmatch poster_new poster_old")}},
        {"definitionWithoutAClassOfItsOwn", article(6004), "booklet", {}},
        {"articleWithoutPriceClass", article(1001), "", {}},
        {"noCatalogueArticle", KyArticle::createFromProductType(KyProductType(QStringLiteral("KD99"))), "", {}},
        {"defaultArticle", KyArticle(), "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KyTest::MessageCapture messages;
        EXPECT_EQ(c.article.priceClass(), priceClass(c.priceClass));
        EXPECT_EQ(messages.warnings(), c.warnings);
    }
}

} // namespace
