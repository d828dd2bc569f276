#include "KyPageType.h"
#include "KySpotColor.h"

#include <gtest/gtest.h>

TEST(KyPageTypeTest, ProductRulesPerKind)
{
    const struct {
        const char *keywords;
        KyAcceptChangeRule foto;
        KyAcceptChangeRule layout;
        int orderPage;
        KyProductionRenderingRule rendering;
    } cases[] = {
        {"", KyAcceptChangeContent, KyAcceptChangeNothing, -1, KyProductionRenderingWithSpread},
        {"spine", KyAcceptChangeContent, KyAcceptChangeEverything, 0, KyProductionRenderingWithSpread},
        {"cardfront", KyAcceptChangeContent, KyAcceptChangeEverything, -1, KyProductionRenderingWithSpread},
        {"cardback", KyAcceptChangeContent, KyAcceptChangeEverything, -1, KyProductionRenderingWithSpread},
        {"normal", KyAcceptChangeContent, KyAcceptChangeContent, -1, KyProductionRenderingPage},
        {"normalcardfront", KyAcceptChangeContent, KyAcceptChangeContent, -1, KyProductionRenderingPage},
        {"normalcardback", KyAcceptChangeContent, KyAcceptChangeContent, -1, KyProductionRenderingPage},
        {"empty", KyAcceptChangeNothing, KyAcceptChangeNothing, -1, KyProductionRenderingSkip},
        {"fullcover", KyAcceptChangeContent, KyAcceptChangeEverything, 0, KyProductionRenderingWithSpread},
        {"calendarcoverfront", KyAcceptChangeContent, KyAcceptChangeContent, 1, KyProductionRenderingPage},
        {"calendarcoverback", KyAcceptChangeNothing, KyAcceptChangeNothing, 1, KyProductionRenderingSkip},
        {"cromolinen", KyAcceptChangeNothing, KyAcceptChangeEverything, 0, KyProductionRenderingWithSpread},
        {"leather", KyAcceptChangeNothing, KyAcceptChangeEverything, 0, KyProductionRenderingWithSpread},
        {"advdoorback", KyAcceptChangeContent, KyAcceptChangeEverything, -1, KyProductionRenderingWithSpread},
        {"slipcasespine", KyAcceptChangeContent, KyAcceptChangeEverything, 2, KyProductionRenderingPage},
        {"slipcaseemptyspine", KyAcceptChangeContent, KyAcceptChangeEverything, -1, KyProductionRenderingSkip},
        {"slipcasefrontcover", KyAcceptChangeContent, KyAcceptChangeEverything, 2, KyProductionRenderingPage},
        {"slipcasebackcover", KyAcceptChangeContent, KyAcceptChangeEverything, 1, KyProductionRenderingPage},
        // Groups fall to the rule for any other kind, except the order page
        // number, which any book-cover bit decides.
        {"cover", KyAcceptChangeContent, KyAcceptChangeEverything, 0, KyProductionRenderingWithSpread},
        {"slipcasecover", KyAcceptChangeContent, KyAcceptChangeEverything, -1, KyProductionRenderingWithSpread},
        {"normal,empty", KyAcceptChangeContent, KyAcceptChangeEverything, -1, KyProductionRenderingWithSpread},
        {"normal,leather", KyAcceptChangeContent, KyAcceptChangeEverything, 0, KyProductionRenderingWithSpread},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keywords);
        const KyPageType pageType(QString::fromUtf8(c.keywords));
        EXPECT_EQ(pageType.acceptFotoRule(), c.foto);
        EXPECT_EQ(pageType.acceptTemplateRule(), c.layout);
        EXPECT_EQ(pageType.explicitOrderPageNumber(), c.orderPage);
        EXPECT_EQ(pageType.productionRenderingRule(), c.rendering);
    }
}

TEST(KyPageTypeTest, SpotColoursPerKind)
{
    const QList<KySpotColor> none;
    const QList<KySpotColor> silverInk{KySpotColor(KySpotColorSilverInk)};
    const QList<KySpotColor> embossing{KySpotColor(KySpotColorEffectVarnish), KySpotColor(KySpotColorGold)};
    const QList<KySpotColor> gold{KySpotColor(KySpotColorGold)};
    const struct {
        const char *name;
        KyPageTypeEnum pageType;
        const QList<KySpotColor> &available;
        bool allowed;
    } cases[] = {
        {"normal page, nothing offered", KyPageTypeNormalPage, none, false},
        {"normal page, silver ink", KyPageTypeNormalPage, silverInk, true},
        {"normal page, embossing", KyPageTypeNormalPage, embossing, false},
        {"card front, nothing offered", KyPageTypeCardFront, none, true},
        {"full cover, gold", KyPageTypeFullCover, gold, true},
        {"leather, nothing offered", KyPageTypeLeather, none, true},
        {"leather, gold", KyPageTypeLeather, gold, true},
        {"leather, silver ink", KyPageTypeLeather, silverInk, false},
        {"leather, embossing", KyPageTypeLeather, embossing, false},
        {"linen, embossing", KyPageTypeCromoLinen, embossing, false},
        {"linen, nothing offered", KyPageTypeCromoLinen, none, true},
        {"cover group counts as leather", KyPageTypeCover, silverInk, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KyPageType(c.pageType).isSpotColorAllowed(c.available), c.allowed);
    }
}

TEST(KyPageTypeTest, ExpandingByKeywordsAddsKinds)
{
    KyPageType pageType(KyPageTypeSpine);
    pageType.expandToKeyword(QStringLiteral("normal, nonsense"));
    EXPECT_EQ(pageType.value(), KyPageTypeEnum(KyPageTypeSpine | KyPageTypeNormalPage));
    pageType.expandToKeyword(QStringLiteral("slipcasecover"));
    EXPECT_EQ(pageType.value(), KyPageTypeEnum(KyPageTypeSpine | KyPageTypeNormalPage | 0xC0000));

    EXPECT_FALSE(KyPageType().isValid());
    EXPECT_TRUE(pageType.isValid());
}
