#include "KyDefaultTemplateMap.h"

#include "KyElementFixture.h"

#include <gtest/gtest.h>

namespace {

QString find(const KyDefaultTemplateMap &map, qint32 pageType, KyPageAlignmentEnum alignment,
             KyDefaultTemplateType type, int pageNumber = -1)
{
    return map.findTemplate(KyDefaultTemplateKey(
        KyPageContext(KyPageType(KyPageTypeEnum(pageType)), KyPageAlignment(alignment)), type, pageNumber));
}

constexpr auto Layout = KyDefaultTemplateTypeLayout;
constexpr auto Background = KyDefaultTemplateTypeBackground;
constexpr auto Design = KyDefaultTemplateTypeDesign;

TEST(KyDefaultTemplateMapTest, KeysCompareEveryField)
{
    const KyPageContext normalLeft{KyPageType(KyPageTypeNormalPage), KyPageAlignment(KyPageAlignmentLeft)};
    const KyDefaultTemplateKey key(normalLeft, Background, 3);
    EXPECT_EQ(key.pageType().value(), KyPageTypeNormalPage);
    EXPECT_EQ(key.pageAlignment().value(), KyPageAlignmentLeft);
    EXPECT_EQ(key.defaultTemplateType(), Background);
    EXPECT_EQ(key.pageNumber(), 3);
    EXPECT_TRUE(key == KyDefaultTemplateKey(normalLeft, Background, 3));
    EXPECT_FALSE(key == KyDefaultTemplateKey(normalLeft, Layout, 3));
    EXPECT_FALSE(key == KyDefaultTemplateKey(normalLeft, Background, -1));
    // Contexts compare exactly: a page type that shares a bit is another key.
    EXPECT_FALSE(key == KyDefaultTemplateKey(
        KyPageContext(KyPageType(KyPageTypeNormalCardFront), KyPageAlignment(KyPageAlignmentLeft)), Background, 3));
    EXPECT_EQ(qHash(key, 0), qHash(KyDefaultTemplateKey(normalLeft, Background, -1), 0))
        << "the page number is not hashed";
}

TEST(KyDefaultTemplateMapTest, ReadsTheDefaultsOfAProduct)
{
    const KyDefaultTemplateMap map(loadElementFixture(QStringLiteral("defaults.xml")));
    struct Case {
        const char *name;
        qint32 pageType;
        KyPageAlignmentEnum alignment;
        KyDefaultTemplateType type;
        int pageNumber;
        QString expected;
    };
    const Case cases[] = {
        // Two names in the shorthand: background first, layout second, for
        // every alignment but "fullpage".
        {"shorthand background", KyPageTypeNormalPage, KyPageAlignmentLeft, Background, -1, "bg-normal"},
        {"shorthand layout", KyPageTypeNormalPage, KyPageAlignmentTop, Layout, -1, "layout-normal"},
        {"shorthand without design", KyPageTypeNormalPage, KyPageAlignmentCenter, Design, -1, ""},
        {"middle alignment", KyPageTypeNormalPage, KyPageAlignmentMiddle, Layout, -1, "layout-normal"},
        {"no fullpage", KyPageTypeNormalPage, KyPageAlignmentFullPage, Background, -1, ""},
        {"any page answers a numbered look-up", KyPageTypeNormalPage, KyPageAlignmentLeft, Background, 7, "bg-normal"},
        // Names trimmed, except the design.
        {"first of two page types", KyPageTypeSpine, KyPageAlignmentLeft, Layout, -1, "spine-layout"},
        {"second of two page types", KyPageTypeFullCover, KyPageAlignmentLeft, Background, -1, "spine-bg"},
        {"design not trimmed", KyPageTypeFullCover, KyPageAlignmentLeft, Design, -1, " spine design "},
        {"only the alignment given", KyPageTypeSpine, KyPageAlignmentRight, Layout, -1, ""},
        // One name is the background; an empty page-3 layout falls back.
        {"page 3 background", KyPageTypeNormalPage, KyPageAlignmentRight, Background, 3, "bg-page3"},
        {"page 3 empty layout falls back", KyPageTypeNormalPage, KyPageAlignmentRight, Layout, 3, "layout-normal"},
        {"page 4 has no entry", KyPageTypeNormalPage, KyPageAlignmentRight, Background, 4, "bg-normal"},
        // Three names: no layout, the first is the background; umlauts replaced.
        {"three names, no layout", KyPageTypeCover, KyPageAlignmentMiddle, Layout, -1, ""},
        {"upper-case umlaut", KyPageTypeCover, KyPageAlignmentMiddle, Background, -1, "aermel"},
        {"combined page type used whole", KyPageTypeSpine, KyPageAlignmentMiddle, Background, -1, ""},
        {"no names at all", KyPageTypeCalendarCoverFront, KyPageAlignmentTop, Background, -1, "201"},
        // A later element replaces all three kinds, with empty values too.
        {"later background wins", KyPageTypeNormalPage, KyPageAlignmentBottom, Background, -1, "201"},
        {"later empty layout wins", KyPageTypeNormalPage, KyPageAlignmentBottom, Layout, -1, ""},
        {"lower-case umlaut", KyPageTypeNormalPage, KyPageAlignmentBottom, Design, -1, "Bluete"},
        {"unknown page type is 0", 0, KyPageAlignmentBottom, Design, -1, "Bluete"},
        // Malformed values fall back as the readers do.
        {"malformed page number reads 0", KyPageTypeEmptyPage, KyPageAlignmentLeft, Background, 0, "201"},
        {"only empty shorthand parts", KyPageTypeEmptyPage, KyPageAlignmentLeft, Layout, 0, ""},
        {"other element names ignored", KyPageTypeNormalPage, KyPageAlignmentCenter, Background, -1, "bg-normal"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(find(map, c.pageType, c.alignment, c.type, c.pageNumber), c.expected);
    }
}

TEST(KyDefaultTemplateMapTest, LaterNodesOverrideEarlierOnes)
{
    KyDefaultTemplateMap map(parseElement(QStringLiteral(
        R"(<defaults><default pageType="normal" alignment="left" templates="bg,layout" design="d"/>
                     <default pageType="normal" alignment="left" pageNr="2" templates="bg2,layout2"/></defaults>)")));
    EXPECT_EQ(find(map, KyPageTypeNormalPage, KyPageAlignmentLeft, Design, 2), "d") << "empty page-2 design falls back";

    map.applyDefaultsNode(parseElement(QStringLiteral(
        R"(<defaults><default pageType="normal" alignment="left" background="other" layout=""/></defaults>)")));
    EXPECT_EQ(find(map, KyPageTypeNormalPage, KyPageAlignmentLeft, Background), "other");
    EXPECT_EQ(find(map, KyPageTypeNormalPage, KyPageAlignmentLeft, Layout), "");
    EXPECT_EQ(find(map, KyPageTypeNormalPage, KyPageAlignmentLeft, Design), "");
    EXPECT_EQ(find(map, KyPageTypeNormalPage, KyPageAlignmentLeft, Layout, 2), "layout2") << "other keys stay";

    // A null element adds nothing and clears nothing.
    map.applyDefaultsNode(QDomElement());
    EXPECT_EQ(find(map, KyPageTypeNormalPage, KyPageAlignmentLeft, Background, 2), "bg2");
    EXPECT_EQ(find(KyDefaultTemplateMap(QDomElement()), KyPageTypeNormalPage, KyPageAlignmentLeft, Background), "");
    EXPECT_EQ(find(KyDefaultTemplateMap(), KyPageTypeNormalPage, KyPageAlignmentLeft, Background), "");
}

TEST(KyDefaultTemplateMapTest, TwoPageTypesAndOneAlignmentMakeSixEntries)
{
    const KyDefaultTemplateMap map(parseElement(QStringLiteral(
        R"(<defaults><default pageType="spine,leather" alignment="left" layout="l" background="b" design="d"/></defaults>)")));
    int found = 0;
    for (qint32 pageType : {qint32(KyPageTypeSpine), qint32(KyPageTypeLeather), qint32(KyPageTypeNormalPage)}) {
        for (KyPageAlignmentEnum alignment : {KyPageAlignmentLeft, KyPageAlignmentRight, KyPageAlignmentTop}) {
            for (KyDefaultTemplateType type : {Layout, Background, Design}) {
                if (!find(map, pageType, alignment, type).isEmpty())
                    ++found;
            }
        }
    }
    EXPECT_EQ(found, 6);
}

} // namespace
