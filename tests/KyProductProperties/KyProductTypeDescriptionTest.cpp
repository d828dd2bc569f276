#include "KyProductTypeDescription.h"

#include "KyProductTypeFixtures.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRect>

#include <vector>

using namespace KyProductTypeFixtures;

namespace {

std::vector<KyPageTypeEnum> values(const KyPageTypeList &list)
{
    std::vector<KyPageTypeEnum> result;
    for (const KyPageType &page : list)
        result.push_back(page.value());
    return result;
}

// One row per product-type file of the installed folder: what the product
// is and the pages it expands to.
struct FixtureCase
{
    const char *name;
    const char *file;
    const char *code;
    KyArticleClassEnum articleClass;
    KyCoverTypeEnum coverType;
    bool valid;
    bool spine;
    bool textOnSpine;
    bool horizontal;
    bool simplex;
    int tiltDegrees;
    quint32 pageCount;
    std::vector<KyPageTypeEnum> pages;
};

const KyPageTypeEnum front = KyPageTypeNormalCardFront;
const KyPageTypeEnum back = KyPageTypeNormalCardBack;
const KyPageTypeEnum normal = KyPageTypeNormalPage;

std::vector<KyPageTypeEnum> adventPages()
{
    std::vector<KyPageTypeEnum> pages{normal};
    pages.insert(pages.end(), 24, KyPageTypeNormalAdvDoorBack);
    return pages;
}

const std::vector<FixtureCase> fixtureCases = {
    {"BookWithSpine", "book.xml", "FB14", KyArticleClassBook, KyCoverTypeHardcover, true, true, true, true, false,
     90, 3, {KyPageTypeFullCover, KyPageTypeSpine, normal, normal, normal}},
    {"SimplexCalendar", "calendar-simplex.xml", "KAL23", KyArticleClassNormalCalendar, KyCoverTypeCalendarSimplex,
     true, false, false, false, true, 270, 13,
     {KyPageTypeCalendarCoverFront, normal, normal, normal, normal, normal, normal, normal, normal, normal, normal,
      normal, normal}},
    {"DuplexCard", "card-duplex.xml", "KD10", KyArticleClassCard, KyCoverTypeGift, true, false, false, true, true, 270,
     3, {back, front, back}},
    {"FoldedCard", "card-folded.xml", "KF10", KyArticleClassCard, KyCoverTypeGift, true, false, false, true, true, 270,
     6, {front, front, back, back, front, front}},
    {"VarioCard", "card-vario.xml", "KV10", KyArticleClassCard, KyCoverTypeGift, true, false, false, true, true, 270, 3,
     {front, back, front}},
    {"AdventCalendar", "advent-calendar.xml", "ADV24", KyArticleClassAdventCalendar, KyCoverTypeAdventCalendarPhoto,
     true, false, false, true, false, 270, 7, adventPages()},
    {"Slipcase", "slipcase.xml", "SC30", KyArticleClassSlipcase, KyCoverTypeHardcover, true, true, true, true, false,
     270, 9,
     {KyPageTypeSlipcaseBackCover, KyPageTypeSlipcaseEmptySpine, KyPageTypeSlipcaseFrontCover,
      KyPageTypeSlipcaseSpine}},
    {"WallDecor", "wall-decor.xml", "POSTER60", KyArticleClassDeko, KyCoverTypePosterPremium, true, false, false,
     false, false, 270, 1, {normal}},
    {"PreAssembledWithoutBinding", "pre-assembled.xml", "FRAME30", KyArticleClassPreAssembled, KyCoverTypeNone, true,
     false, false, true, false, 270, 2, {normal}},
    // The registry keeps such a file under the empty product type.
    {"NoProductElement", "no-product.xml", "", KyArticleClassNone, KyCoverTypeNone, false, false, false, true, false,
     270, 2, {normal}},
    {"LegacyBook", "legacy/old-book.xml", "FB09", KyArticleClassBook, KyCoverTypeSoftcover, true, true, true, true,
     false, 270, 1, {KyPageTypeFullCover, KyPageTypeSpine, normal}},
};

class KyProductTypeFixtureTest : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(KyProductTypeFixtureTest, ReadsTheProductFile)
{
    const FixtureCase &c = GetParam();
    const KyProductTypeDescription description = readInstalled(QString::fromLatin1(c.file));

    EXPECT_EQ(description.productType(), KyProductType(QString::fromLatin1(c.code)));
    EXPECT_EQ(description.articleClass().value(), c.articleClass);
    EXPECT_EQ(description.coverType().value(), c.coverType);
    EXPECT_EQ(description.isValid(), c.valid);
    EXPECT_EQ(description.hasSpine(), c.spine);
    EXPECT_EQ(description.hasTextOnSpine(), c.textOnSpine);
    EXPECT_EQ(description.horizontalPages(), c.horizontal);
    EXPECT_EQ(description.isSimplex(), c.simplex);
    EXPECT_EQ(description.tiltAngle().degrees(), c.tiltDegrees);
    EXPECT_EQ(values(description.pageTypes(c.pageCount)), c.pages);
}

INSTANTIATE_TEST_SUITE_P(Files, KyProductTypeFixtureTest, ::testing::ValuesIn(fixtureCases),
                         [](const ::testing::TestParamInfo<FixtureCase> &info) { return info.param.name; });

TEST(KyProductTypeDescriptionTest, BookCarriesMarginsPageNumbersTemplatesBarcodesAndVariants)
{
    const KyProductTypeDescription book = readInstalled(QStringLiteral("book.xml"));

    EXPECT_EQ(book.safetyMargin(KyPageType(KyPageTypeSpine)), 50) << "spine is a cover page";
    EXPECT_EQ(book.safetyMargin(KyPageType(KyPageTypeNormalPage)), 30);
    EXPECT_EQ(book.foldSafetyMargin(), 20);
    EXPECT_TRUE(book.mustPaintVeMoLogoOnSpine());
    EXPECT_TRUE(book.isTwoSided());
    EXPECT_FALSE(book.isVario());
    EXPECT_TRUE(book.canHaveBorder());
    EXPECT_TRUE(book.canHaveShadow());
    EXPECT_EQ(book.countAbstractPages(), 3);
    EXPECT_EQ(book.priceListCategory(), "Fotobuch A4");
    EXPECT_EQ(book.replacedByProduct(), KyProductType());

    EXPECT_EQ(book.pageNumberHorizontalIndent().toBaseUnits(), 80);
    EXPECT_EQ(book.pageNumberVerticalIndent().toBaseUnits(), 60);
    EXPECT_EQ(book.pageNumberFontSize(), 18);

    ASSERT_EQ(book.includedSpotColors().size(), 2);
    EXPECT_EQ(book.includedSpotColors().at(0).value(), KySpotColorGold);
    EXPECT_EQ(book.includedSpotColors().at(1).value(), KySpotColorSilver);

    // The second barcode has no width and is dropped.
    const KyBarcodeDefinitionList barcodes = book.barcodeDefinitions();
    ASSERT_EQ(barcodes.size(), 1);
    EXPECT_EQ(barcodes.first().rect(), QRect(10, 70, 50, 30));
    EXPECT_EQ(barcodes.first().pageNr(), 0);

    const KyPageContext normalLeft = pageContext(KyPageTypeNormalPage, KyPageAlignmentLeft);
    EXPECT_EQ(book.findDefaultTemplate(KyDefaultTemplateKey(normalLeft, KyDefaultTemplateTypeBackground, 7)), "bg-white")
        << "a page without entry of its own takes the entry for every page";
    EXPECT_EQ(book.findDefaultTemplate(KyDefaultTemplateKey(normalLeft, KyDefaultTemplateTypeLayout, -1)), "layout-2");
    const KyPageContext coverLeft = pageContext(KyPageTypeFullCover, KyPageAlignmentLeft);
    EXPECT_EQ(book.findDefaultTemplate(KyDefaultTemplateKey(coverLeft, KyDefaultTemplateTypeDesign, 0)), "Blaetter");

    const KyConfiguredArticleVariantList variants = book.variants();
    ASSERT_EQ(variants.size(), 2);
    EXPECT_EQ(variants.defaultVariants(), KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("blue")));

    ASSERT_EQ(book.extraProductionContents().size(), 1);
    EXPECT_EQ(book.extraProductionContents().first().content().filename(), "insert.pdf");
    EXPECT_EQ(book.extraProductionPageCount(), 4) << "pages 1 and 3 to 5";
}

TEST(KyProductTypeDescriptionTest, BookEditorAbilitiesAndSurroundings)
{
    const KyProductTypeDescription book = readInstalled(QStringLiteral("book.xml"));
    const KyJigType background(KyJigTypeBackground);
    const KyJigType clipart(KyJigTypeClipart);

    EXPECT_FALSE(book.isConvertable());
    EXPECT_TRUE(book.hasAssistant());
    EXPECT_EQ(book.pageNamingStyle().value(), KyPageNamingStyleBook);
    EXPECT_EQ(book.editorStartPage(), 2);
    EXPECT_TRUE(book.showChangeDesignButton());
    EXPECT_TRUE(book.canRotateBackgrounds());
    EXPECT_FALSE(book.canAlignBackgrounds());
    EXPECT_TRUE(book.putFullBackgroundOnEachPage());
    EXPECT_FALSE(book.supportsJigType(clipart));
    EXPECT_TRUE(book.requiresExactArticle(clipart));
    EXPECT_TRUE(book.supportsJigType(KyJigType(KyJigTypeContent))) << "kinds without entry are enabled";

    const KyThematicCategorySet coverCategories =
        book.allowedJigCategories(KyPageType(KyPageTypeFullCover), background);
    ASSERT_EQ(coverCategories.size(), 1);
    EXPECT_EQ(coverCategories.begin()->internalName(), "Hochzeit");
    EXPECT_EQ(book.allowedJigCategories(KyPageType(KyPageTypeNormalPage), background).size(), 2);
    EXPECT_TRUE(book.limitJigCategories(KyPageType(KyPageTypeNormalPage), background));
    EXPECT_FALSE(book.limitJigCategories(KyPageType(KyPageTypeSpine), background));

    EXPECT_TRUE(book.hasSurroundingWithBindingShade());
    const KyArticleVariants noVariant;
    const KySurroundingDescription onSpine = book.findSurrounding(
        KySurroundingKey(pageContext(KyPageTypeSpine, KyPageAlignmentMiddle), 0,
                         noVariant));
    EXPECT_EQ(onSpine.imageResource(), "book-cover.png");
    EXPECT_EQ(onSpine.productType(), KyProductType(QStringLiteral("FB14"))) << "built with the product type";
    EXPECT_EQ(onSpine.spineFoldWithSafetyMargins(), 30);
    EXPECT_EQ(book.findSurrounding(KySurroundingKey(pageContext(KyPageTypeNormalPage, KyPageAlignmentRight),
                                                    5, noVariant))
                  .imageResource(),
              "book-block.png");
}

TEST(KyProductTypeDescriptionTest, CalendarCarriesSpiralHoleRedirectsAndDateRange)
{
    const KyProductTypeDescription calendar = readInstalled(QStringLiteral("calendar-simplex.xml"));

    const KySurroundingDescription wall = calendar.findSurrounding(
        KySurroundingKey(pageContext(KyPageTypeNormalPage, KyPageAlignmentBottom), 4,
                         KyArticleVariants()));
    EXPECT_EQ(wall.imageResource(), "calendar-wall.png");
    EXPECT_EQ(wall.spiralConfig().spiralCount(), 12);
    EXPECT_TRUE(wall.spiralConfig().hasHook());
    EXPECT_TRUE(wall.calendarHoleConfig().hasHole());
    EXPECT_EQ(wall.calendarHoleConfig().diameter(), 40);
    EXPECT_FALSE(calendar.hasSurroundingWithBindingShade());

    EXPECT_EQ(calendar.contentDropRedirect(0), 1);
    EXPECT_EQ(calendar.contentDropRedirect(5), 5);
    const KyPageTiltRedirectList fromCover = calendar.tiltRedirectForSourcePage(0);
    ASSERT_EQ(fromCover.size(), 1);
    EXPECT_EQ(fromCover.first().targetPageNr(), 13);
    EXPECT_EQ(fromCover.first().angleInvert(), -1);
    EXPECT_EQ(calendar.tiltRedirectForTargetPage(13).size(), 1);
    EXPECT_TRUE(calendar.tiltRedirectForTargetPage(0).isEmpty());

    EXPECT_TRUE(calendar.dateRangeContraint().enforce());
    EXPECT_EQ(calendar.dateRangeContraint().maximumAllowedDate(QDate(2000, 5, 5)),
              QDate(QDate::currentDate().year() + 2, 1, 1));
    EXPECT_EQ(calendar.pageNamingStyle().value(), KyPageNamingStyleCalendar);
    EXPECT_FALSE(calendar.contentAllowedOnPage(0)) << "the cover is not among the pages with content";
    EXPECT_TRUE(calendar.contentAllowedOnPage(12));
    EXPECT_TRUE(calendar.priceListCategory().isEmpty());
    EXPECT_EQ(calendar.foldSafetyMargin(), -1);
}

TEST(KyProductTypeDescriptionTest, WallDecorAdventAndVarioSurroundings)
{
    const KyProductTypeDescription poster = readInstalled(QStringLiteral("wall-decor.xml"));
    EXPECT_EQ(poster.classification().group(), KyProductClassificationGroup(QStringLiteral("Poster")));
    EXPECT_EQ(poster.classification().sizeName(KyDistanceUnit(KyDistanceUnitCentimetre)), "60x40");
    EXPECT_EQ(poster.classification().productType(), poster.productType());
    // A frame applies to every page whatever the file says.
    EXPECT_EQ(poster.findSurrounding(KySurroundingKey(pageContext(KyPageTypeNormalPage, KyPageAlignmentLeft),
                                                      0, KyArticleVariants()))
                  .imageResource(),
              "poster-frame.png");

    const KyProductTypeDescription advent = readInstalled(QStringLiteral("advent-calendar.xml"));
    const KySurroundingDescription doors = advent.findSurrounding(
        KySurroundingKey(pageContext(KyPageTypeNormalAdvDoorBack, KyPageAlignmentLeft),
                         3, KyArticleVariants()));
    EXPECT_EQ(doors.spotColorMask(), (QList<QRect>{QRect(0, 0, 100, 50), QRect(100, 0, 100, 50)}));
    EXPECT_EQ(advent.pageNamingStyle().value(), KyPageNamingStyleAdventCalendarDoorBackprint);

    const KyProductTypeDescription vario = readInstalled(QStringLiteral("card-vario.xml"));
    const KyPageContext cardFront = pageContext(KyPageTypeNormalCardFront, KyPageAlignmentMiddle);
    EXPECT_EQ(vario.findSurrounding(KySurroundingKey(cardFront, 5,
                                                     KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("blue"))))
                  .imageResource(),
              "vario-blue.png");
    EXPECT_EQ(vario.findSurrounding(KySurroundingKey(cardFront, 5,
                                                     KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("red"))))
                  .imageResource(),
              "vario-plain.png")
        << "a variant without surrounding of its own takes the one without variant";
}

TEST(KyProductTypeDescriptionTest, EmptyElementTakesTheFileDefaults)
{
    const KyProductTypeDescription empty = fromXml(QStringLiteral("<product/>"));
    EXPECT_EQ(empty.productType(), KyProductType());
    EXPECT_EQ(empty.articleClass().value(), KyArticleClassNone);
    EXPECT_TRUE(empty.horizontalPages());
    EXPECT_EQ(empty.tiltAngle().degrees(), 270);
    EXPECT_EQ(empty.foldSafetyMargin(), -1);
    EXPECT_EQ(empty.safetyMargin(KyPageType(KyPageTypeNormalPage)), 0);
    EXPECT_EQ(empty.pageNumberHorizontalIndent().toBaseUnits(), 50);
    EXPECT_EQ(empty.pageNumberVerticalIndent().toBaseUnits(), 50);
    EXPECT_EQ(empty.pageNumberFontSize(), 24);
    EXPECT_TRUE(empty.canHaveBorder());
    EXPECT_TRUE(empty.canHaveShadow());
    EXPECT_FALSE(empty.hasSpine());
    EXPECT_EQ(empty.countAbstractPages(), 1) << "the empty text is one entry of page type 0";
    EXPECT_TRUE(empty.includedSpotColors().isEmpty());
    EXPECT_TRUE(empty.variants().isEmpty());
    EXPECT_TRUE(empty.barcodeDefinitions().isEmpty());
    EXPECT_TRUE(empty.isConvertable());
    EXPECT_FALSE(empty.hasAssistant());
    EXPECT_FALSE(empty.isValid());

    // The registry's void description is plainer still.
    const KyProductTypeDescription none;
    EXPECT_FALSE(none.horizontalPages());
    EXPECT_EQ(none.tiltAngle().degrees(), 0);
    EXPECT_EQ(none.foldSafetyMargin(), 0);
    EXPECT_EQ(none.pageNumberFontSize(), 0);
    EXPECT_EQ(none.countAbstractPages(), 0);
    EXPECT_EQ(none.safetyMargin(KyPageType(KyPageTypeCover)), 0);
    EXPECT_FALSE(none.canHaveBorder());
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.classification().isValid());
}

struct ClassCase
{
    const char *name;
    const char *attribute; // null: no "class" attribute
    KyArticleClassEnum expected;
};

const std::vector<ClassCase> classCases = {
    {"Card", "card", KyArticleClassCard},
    {"Trimmed", " card ", KyArticleClassCard},
    {"NormalCalendar", "normal_calendar", KyArticleClassNormalCalendar},
    {"PreAssembled", "pre_assembled", KyArticleClassPreAssembled},
    {"GroupOfTwoClasses", "calendar", KyArticleClassNone},
    {"TwoKeywords", "book,card", KyArticleClassNone},
    {"Empty", "", KyArticleClassNone},
    {"Unknown", "unknown", KyArticleClassNone},
    {"Absent", nullptr, KyArticleClassNone},
};

class KyProductTypeClassTest : public ::testing::TestWithParam<ClassCase>
{
};

TEST_P(KyProductTypeClassTest, NamesExactlyOneClass)
{
    const ClassCase &c = GetParam();
    const QString attribute = c.attribute ? QStringLiteral(" class=\"%1\"").arg(QString::fromLatin1(c.attribute))
                                          : QString();
    const KyProductTypeDescription description =
        fromXml(QStringLiteral("<product name=\"X1\" binding=\"HARDCOVER\"%1/>").arg(attribute));
    EXPECT_EQ(description.articleClass().value(), c.expected);
    EXPECT_EQ(description.isValid(), c.expected != KyArticleClassNone);
}

INSTANTIATE_TEST_SUITE_P(Attribute, KyProductTypeClassTest, ::testing::ValuesIn(classCases),
                         [](const ::testing::TestParamInfo<ClassCase> &info) { return info.param.name; });

TEST(KyProductTypeDescriptionTest, GrayscaleTurnsOffBorderAndShadow)
{
    const struct
    {
        const char *imageFXs;
        bool allowed;
    } cases[] = {
        {"grayscale", false},
        {"Gray", false},
        {"grayscale,PRESERVE_ALPHA_CHANNEL", false},
        {"PRESERVE_ALPHA_CHANNEL", true},
        {"none", true},
        {"", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.imageFXs);
        const KyProductTypeDescription description =
            fromXml(QStringLiteral("<product imageFXs=\"%1\"/>").arg(QString::fromLatin1(c.imageFXs)));
        EXPECT_EQ(description.canHaveBorder(), c.allowed);
        EXPECT_EQ(description.canHaveShadow(), c.allowed);
        EXPECT_EQ(description.imageFX().isGray(), !c.allowed);
    }
}

TEST(KyProductTypeDescriptionTest, SpineAndSpineTextFollowThePages)
{
    const struct
    {
        const char *pages;
        bool spine;
        bool textOnSpine;
    } cases[] = {
        {"spine", true, true},
        {"slipcasesequence", true, true},
        {"normalpages", false, false},
        {"fullcover, spine, leather, normalpages", true, false},
        {"spine,cromolinen", true, false},
        {"leather", false, false},
        // The group of cover pages contains the spine bit but is not the spine.
        {"cover", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pages);
        const KyProductTypeDescription description =
            fromXml(QStringLiteral("<product><pages>%1</pages></product>").arg(QString::fromLatin1(c.pages)));
        EXPECT_EQ(description.hasSpine(), c.spine);
        EXPECT_EQ(description.hasTextOnSpine(), c.textOnSpine);
    }
}

TEST(KyProductTypeDescriptionTest, TiltAngleIsBroughtIntoOneTurn)
{
    const struct
    {
        const char *tilt;
        int degrees;
    } cases[] = {
        {"", 270},
        {"<tilt/>", 270},
        {"<tilt angle=\"-90\"/>", 270},
        {"<tilt angle=\"450\"/>", 90},
        {"<tilt angle=\"0\"/>", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tilt);
        EXPECT_EQ(fromXml(QStringLiteral("<product>%1</product>").arg(QString::fromLatin1(c.tilt)))
                      .tiltAngle()
                      .degrees(),
                  c.degrees);
    }
}

TEST(KyProductTypeDescriptionTest, SpotColorsKeepEmptyParts)
{
    const KyProductTypeDescription three = fromXml(QStringLiteral("<product spotColor=\"gold-foil,,silver-foil\"/>"));
    ASSERT_EQ(three.includedSpotColors().size(), 3);
    EXPECT_EQ(three.includedSpotColors().at(0).value(), KySpotColorGold);
    EXPECT_EQ(three.includedSpotColors().at(1).value(), KySpotColor(QString()).value());
    EXPECT_EQ(three.includedSpotColors().at(2).value(), KySpotColorSilver);

    EXPECT_TRUE(fromXml(QStringLiteral("<product spotColor=\"\"/>")).includedSpotColors().isEmpty());
}

TEST(KyProductTypeDescriptionTest, IntegerListsSkipWhatIsNoInteger)
{
    // Production numbers 3, 1, 2 continue with 3 for a fourth page.
    const KyProductTypeDescription description = fromXml(QStringLiteral(
        "<product><productionnumbering> 3, 1 ,x,,2 </productionnumbering>"
        "<pageswithcontent>4, 2-3, 7</pageswithcontent></product>"));
    EXPECT_EQ(description.productionNumberingList(4), (KyProductionNumberingList{3, 1, 2, 3}));
    // No ranges here: "2-3" is skipped, so only pages 4 and 7 take content.
    EXPECT_TRUE(description.contentAllowedOnPage(4));
    EXPECT_TRUE(description.contentAllowedOnPage(7));
    EXPECT_FALSE(description.contentAllowedOnPage(2));
    EXPECT_FALSE(description.contentAllowedOnPage(3));
}

TEST(KyProductTypeDescriptionTest, PriceListAndReplacement)
{
    const KyProductTypeDescription description = fromXml(QStringLiteral(
        "<product replacedBy=\" KD10 \"><pricelist><other>x</other></pricelist></product>"));
    EXPECT_EQ(description.replacedByProduct(), KyProductType(QStringLiteral("KD10"))) << "trimmed";
    EXPECT_TRUE(description.priceListCategory().isEmpty()) << "no category child";

    const KyProductTypeDescription withCategory =
        fromXml(QStringLiteral("<product><pricelist><category> Karten </category></pricelist></product>"));
    EXPECT_EQ(withCategory.priceListCategory(), " Karten ");
}

} // namespace
