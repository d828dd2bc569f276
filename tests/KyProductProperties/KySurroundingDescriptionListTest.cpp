#include "KyProductElementFixture.h"
#include "KySurroundingDescriptionList.h"

#include <gtest/gtest.h>

namespace {

const KyProductType kCalendar(QStringLiteral("KWA4"));

struct SurroundingCase
{
    const char *name;
    KyPageTypeEnum pageType;
    KyPageAlignmentEnum alignment;
    int pageIndex;
    const char *variantColor; // value of "spiral_color"; empty for no variant
    const char *image;        // image of the description found; empty for none
};

// The descriptions of KWA4 in document order, by image: calendar/black.png
// (all pages, black), gift/page2.png (page 2), calendar/plain.png (all pages),
// book/cover.png (cover pages), calendar/red.png (all pages, red),
// frame/frame.png (everything).
const SurroundingCase surroundingCases[] = {
    {"PageWithoutVariant", KyPageTypeNormalPage, KyPageAlignmentTop, 5, "", "calendar/plain.png"},
    {"VariantOfItsOwn", KyPageTypeNormalPage, KyPageAlignmentTop, 5, "black", "calendar/black.png"},
    {"VariantInSecondSurroundings", KyPageTypeNormalPage, KyPageAlignmentTop, 5, "red", "calendar/red.png"},
    {"UnknownVariantFallsBackToNoVariant", KyPageTypeNormalPage, KyPageAlignmentTop, 5, "gold",
     "calendar/plain.png"},
    {"PageNumberWinsOverPageType", KyPageTypeNormalPage, KyPageAlignmentTop, 2, "", "gift/page2.png"},
    {"EarlierAllPagesDescriptionBeatsPageNumber", KyPageTypeNormalPage, KyPageAlignmentTop, 2, "black",
     "calendar/black.png"},
    {"AlignmentMustMatch", KyPageTypeNormalPage, KyPageAlignmentBottom, 5, "", "frame/frame.png"},
    {"CoverPart", KyPageTypeSpine, KyPageAlignmentMiddle, 0, "", "book/cover.png"},
    {"FullPageOnlyInTheFrame", KyPageTypeFullCover, KyPageAlignmentFullPage, 0, "", "frame/frame.png"},
    {"NoPageIndexTakesFirstForEveryPage", KyPageTypeEmptyPage, KyPageAlignmentFullPage, -1, "black",
     "calendar/black.png"},
    {"NoPageIndexWithoutVariant", KyPageTypeEmptyPage, KyPageAlignmentFullPage, -1, "", "calendar/black.png"},
};

class KySurroundingLookUpTest : public ::testing::TestWithParam<SurroundingCase>
{
protected:
    static KySurroundingKey keyOf(const SurroundingCase &entry)
    {
        KyArticleVariants variant;
        if (*entry.variantColor)
            variant = KyArticleVariants(QStringLiteral("spiral_color"), QString::fromLatin1(entry.variantColor));
        return KySurroundingKey(KyPageContext(KyPageType(entry.pageType), KyPageAlignment(entry.alignment)),
                                entry.pageIndex, variant);
    }
};

} // namespace

TEST_P(KySurroundingLookUpTest, FindsTheFirstSuitableDescription)
{
    const KyProductElementFixture file(QStringLiteral("surroundings-calendar.xml"));
    const KySurroundingDescriptionList list(kCalendar, file.product(QStringLiteral("KWA4")));
    const KySurroundingDescription found = list.findDescription(keyOf(GetParam()));
    ASSERT_TRUE(found.isValid());
    EXPECT_EQ(found.imageResource(), QLatin1String(GetParam().image));
    EXPECT_EQ(found.productType(), kCalendar);
}

INSTANTIATE_TEST_SUITE_P(Calendar, KySurroundingLookUpTest, ::testing::ValuesIn(surroundingCases),
                         [](const ::testing::TestParamInfo<SurroundingCase> &info) { return info.param.name; });

TEST(KySurroundingDescriptionListTest, ReadsEverySurroundingsElementInDocumentOrder)
{
    const KyProductElementFixture file(QStringLiteral("surroundings-calendar.xml"));
    const KySurroundingDescriptionList list(kCalendar, file.product(QStringLiteral("KWA4")));
    QStringList images;
    for (const KySurroundingDescription &description : list)
        images << description.imageResource();
    // Neither the "surrounding" directly below the product nor the "note"
    // among the surroundings is read.
    EXPECT_EQ(images, (QStringList{"calendar/black.png", "gift/page2.png", "calendar/plain.png", "book/cover.png",
                                   "calendar/red.png", "frame/frame.png"}));
    EXPECT_TRUE(list.hasSurroundingWithBindingShade());
}

TEST(KySurroundingDescriptionListTest, FindsNothingWhereNothingSuits)
{
    const KyProductElementFixture file(QStringLiteral("surroundings-calendar.xml"));
    const KySurroundingKey secondPage(KyPageContext(KyPageType(KyPageTypeNormalPage),
                                                    KyPageAlignment(KyPageAlignmentLeft)),
                                      2, KyArticleVariants(QStringLiteral("spiral_color:black")));

    const KySurroundingDescriptionList firstPageOnly(kCalendar, file.product(QStringLiteral("KWA5")));
    ASSERT_EQ(firstPageOnly.size(), 1);
    EXPECT_FALSE(firstPageOnly.hasSurroundingWithBindingShade());
    EXPECT_FALSE(firstPageOnly.findDescription(secondPage).isValid());
    const KySurroundingKey firstPage(secondPage.pageContext(), 1, secondPage.variant());
    EXPECT_EQ(firstPageOnly.findDescription(firstPage).imageResource(), "calendar/first.png");

    const KySurroundingDescriptionList none(kCalendar, file.product(QStringLiteral("POSTER")));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.findDescription(secondPage).isValid());
    EXPECT_FALSE(none.hasSurroundingWithBindingShade());

    EXPECT_TRUE(KySurroundingDescriptionList(kCalendar, QDomElement()).isEmpty());
}
