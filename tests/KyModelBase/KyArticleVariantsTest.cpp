#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"
#include "KyConfiguredArticleVariantRegistry.h"
#include "KyConfiguredArticleVariantRegistryProductProperties.h"

#include <gtest/gtest.h>

using KyArticleFixtures::RefusingChecker;

namespace {

KyArticleVariants pair(const char *key, const char *value)
{
    return KyArticleVariants(QString::fromUtf8(key), QString::fromUtf8(value));
}

QStringList values(const KyConfiguredArticleVariantList &list)
{
    QStringList result;
    for (const KyConfiguredArticleVariant &variant : list)
        result.append(variant.toString());
    return result;
}

class KyArticleVariantsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }

    static KyArticle book() { return KyArticle::createFromArticleId(KyArticleId(1001)); }
};

TEST_F(KyArticleVariantsTest, RegistryOffersTheCatalogueVariantsCompletedByTheProductFile)
{
    const KyConfiguredArticleVariantList merged = KyConfiguredArticleVariantRegistry::instance()->variants(
        KyArticleId(1001), KyProductType(QStringLiteral("FB20")), KyPriceClass());
    EXPECT_EQ(values(merged), (QStringList{QStringLiteral("boxstyle:blue"), QStringLiteral("boxstyle:red"),
                                           QStringLiteral("boxstyle:green"), QStringLiteral("cover:linen")}));
    // Blue takes colour and preview from the product file, keeps the
    // catalogue's names; red has no counterpart and passes unchanged.
    EXPECT_EQ(merged.at(0).color(), QColor(Qt::blue));
    EXPECT_EQ(merged.at(0).preview(), QStringLiteral("blue.png"));
    EXPECT_EQ(merged.at(0).visibleName(), QStringLiteral("Blau"));
    EXPECT_FALSE(merged.at(1).color().isValid());

    EXPECT_TRUE(KyConfiguredArticleVariantRegistry::instance()
                    ->variants(KyArticleId(1003), KyProductType(QStringLiteral("FB22")), KyPriceClass())
                    .isEmpty())
        << "the product file's variants alone are not offered";
}

TEST_F(KyArticleVariantsTest, ProductFileVariantsFallBackToThePriceClassProductType)
{
    const KyConfiguredArticleVariantRegistryProductProperties source;
    EXPECT_EQ(values(source.variants(KyArticleId(), KyProductType(QStringLiteral("KD99")),
                                     KyPriceClass::create(QStringLiteral("FB22")))),
              QStringList{QStringLiteral("cover:linen")});
    EXPECT_EQ(source.variants(KyArticleId(), KyProductType(QStringLiteral("FB20")),
                              KyPriceClass::create(QStringLiteral("FB22")))
                  .size(),
              2);
    EXPECT_TRUE(KyConfiguredArticleVariantRegistry::instance()->isValid(KyProductType()));
}

TEST_F(KyArticleVariantsTest, BoxStylesTheCheckersRefuseAreNotOffered)
{
    const KyArticle article = book();
    EXPECT_EQ(article.possibleVariants().size(), 4);
    EXPECT_TRUE(article.hasMultipleVariants());
    EXPECT_EQ(article.defaultVariants(), [] {
        KyArticleVariants v = pair("boxstyle", "blue");
        v.insert(pair("cover", "linen"));
        return v;
    }());

    const RefusingChecker portal(DownloadPortalChecker, {}, {pair("boxstyle", "blue"), pair("boxstyle", "red")});
    EXPECT_EQ(values(article.possibleVariants()),
              (QStringList{QStringLiteral("boxstyle:green"), QStringLiteral("cover:linen")}));
    // The refused preselection gives way to the first box style on offer;
    // the other key stays.
    const KyArticleVariants defaults = article.defaultVariants();
    EXPECT_EQ(defaults.value(QStringLiteral("boxstyle")), QStringLiteral("green"));
    EXPECT_EQ(defaults.value(QStringLiteral("cover")), QStringLiteral("linen"));
    EXPECT_FALSE(article.hasVariant(pair("boxstyle", "blue")));
    EXPECT_TRUE(article.hasVariant(pair("boxstyle", "green")));
    EXPECT_TRUE(KyConfiguredArticleVariantRegistry::instance()->isValidBoxStyle(
        KyProductType(QStringLiteral("FB20")), pair("boxstyle", "green")));

    const RefusingChecker all(DownloadPortalChecker, {}, {pair("boxstyle", "green")});
    EXPECT_EQ(values(article.possibleVariants()), QStringList{QStringLiteral("cover:linen")});
    EXPECT_TRUE(article.hasVariantWithKey(QStringLiteral("boxstyle")));
    EXPECT_FALSE(article.hasVariantWithKey(QStringLiteral("Boxstyle")));
}

TEST_F(KyArticleVariantsTest, GiftBoxAddOnWithoutVariantsAcceptsOnlyTheBlackBox)
{
    const KyArticle giftBox = KyArticle::createFromArticleId(KyArticleId(2002));
    ASSERT_TRUE(giftBox.hasArticleClass(KyArticleClass(KyArticleClassGiftBoxAddOn)));
    EXPECT_FALSE(giftBox.hasVariants());
    EXPECT_TRUE(giftBox.hasVariant(KyArticleVariants::blackZDQGiftBox()));
    EXPECT_FALSE(giftBox.hasVariant(pair("giftboxcolor", "white")));
    EXPECT_FALSE(book().hasVariant(KyArticleVariants::blackZDQGiftBox())) << "not a gift-box add-on";
}

TEST_F(KyArticleVariantsTest, NamesOfTheSelection)
{
    // The editor name is the first offered variant's the selection holds;
    // the blue box and the linen cover have none of their own.
    const struct
    {
        const char *name;
        KyArticleVariants selected;
        const char *visibleName;
        const char *editorName;
        bool notAccountable;
    } cases[] = {
        {"two offered values", [] {
             KyArticleVariants v = pair("boxstyle", "red");
             v.insert(pair("cover", "linen"));
             return v;
         }(), "Rot, Leinen", "Rote Box", false},
        {"another value", pair("boxstyle", "green"), "Grün", "Grüne Box", false},
        {"value without editor name", pair("boxstyle", "blue"), "Blau", "", false},
        {"unknown value left out", [] {
             KyArticleVariants v = pair("boxstyle", "purple");
             v.insert(pair("cover", "linen"));
             return v;
         }(), "Leinen", "", true},
        {"not accountable alone", pair("cover", "linen"), "Leinen", "", true},
        {"nothing selected", KyArticleVariants(), "", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KyArticle article = book();
        article.setSelectedVariants(c.selected);
        EXPECT_EQ(article.selectedVariantsVisibleName(), QString::fromUtf8(c.visibleName));
        EXPECT_EQ(article.selectedVariantsEditorName(), QString::fromUtf8(c.editorName));
        EXPECT_EQ(book().variantsEditorName(c.selected, KyPriceClass()), QString::fromUtf8(c.editorName));
        EXPECT_EQ(article.selectedVariantIsNotAccountable(), c.notAccountable);
    }
    EXPECT_EQ(book().variantsKeyName(KyPriceClass()), QStringLiteral("Geschenkbox"));
    EXPECT_EQ(book().variantsDescription(pair("boxstyle", "red"), KyPriceClass()), QStringLiteral("Geschenkbox: Rot"));
    EXPECT_TRUE(KyArticle::createFromArticleId(KyArticleId(1003)).variantsKeyName(KyPriceClass()).isEmpty());
    EXPECT_TRUE(KyArticle::createFromArticleId(KyArticleId(1003))
                    .variantsEditorName(pair("boxstyle", "red"), KyPriceClass())
                    .isEmpty())
        << "an article that offers no variants";
}

} // namespace
