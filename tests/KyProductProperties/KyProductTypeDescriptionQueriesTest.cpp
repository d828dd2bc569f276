#include "KyProductTypeDescription.h"

#include "KyProductTypeFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace KyProductTypeFixtures;

namespace {

std::vector<KyPageTypeEnum> pageValues(const KyPageTypeList &list)
{
    std::vector<KyPageTypeEnum> result;
    for (const KyPageType &page : list)
        result.push_back(page.value());
    return result;
}

const KyPageTypeEnum kNormal = KyPageTypeNormalPage;
const KyPageTypeEnum kFront = KyPageTypeNormalCardFront;
const KyPageTypeEnum kBack = KyPageTypeNormalCardBack;

struct PagesCase
{
    const char *name;
    const char *pages;
    quint32 count;
    std::vector<KyPageTypeEnum> expected;
    int illegalWarnings;
};

const std::vector<PagesCase> pagesCases = {
    {"CalendarCoverTakesOneOfTheCount", "calendarcoverfront, normalpages", 3,
     {KyPageTypeCalendarCoverFront, kNormal, kNormal}, 0},
    {"CountDoesNotGoBelowZero", "calendarcoverfront,normalpages", 0, {KyPageTypeCalendarCoverFront}, 0},
    {"DuplexCardStartsWithTheBack", "duplexcard", 3, {kBack, kFront, kBack}, 0},
    {"FoldedCardRunsInPairs", "foldedduplexcard", 6, {kFront, kFront, kBack, kBack, kFront, kFront}, 0},
    {"ArtPrintsAlternate", "artprints", 3, {kFront, kBack, kFront}, 0},
    {"EachRepeatingEntryTakesTheWholeCount", "normalpages,duplexcard", 2, {kNormal, kNormal, kBack, kFront}, 0},
    {"CycleStartsAfreshForEachEntry", "duplexcard,duplexcard", 1, {kBack, kBack}, 0},
    {"SlipcaseSequenceIgnoresTheCount", "slipcasesequence", 9,
     {KyPageTypeSlipcaseBackCover, KyPageTypeSlipcaseEmptySpine, KyPageTypeSlipcaseFrontCover,
      KyPageTypeSlipcaseSpine},
     0},
    {"OtherEntriesStandForThemselves", "fullcover, spine, cover", 5,
     {KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeCover}, 0},
    {"EmptyListGivesOnePage", "", 5, {kNormal}, 1},
    {"IllegalEntriesAreSkipped", ",spine,", 5, {KyPageTypeSpine}, 2},
    {"NoRepeatingEntryAndZeroCount", "normalpages", 0, {kNormal}, 0},
};

class KyProductTypePagesTest : public ::testing::TestWithParam<PagesCase>
{
};

TEST_P(KyProductTypePagesTest, ExpandsTheAbstractPages)
{
    const PagesCase &c = GetParam();
    const KyProductTypeDescription description =
        fromXml(QStringLiteral("<product><pages>%1</pages></product>").arg(QString::fromLatin1(c.pages)));
    KyTest::MessageCapture capture;
    EXPECT_EQ(pageValues(description.pageTypes(c.count)), c.expected);
    // However many illegal entries, one line; with their count when more than one.
    const QString illegal = QStringLiteral("Illegaler Seitentyp in der Produktbeschreibung.");
    QStringList expected;
    if (c.illegalWarnings == 1)
        expected << illegal;
    else if (c.illegalWarnings > 1)
        expected << QStringLiteral("%1 (%2 times in this read)").arg(illegal).arg(c.illegalWarnings);
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("Seitentyp")), expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, KyProductTypePagesTest, ::testing::ValuesIn(pagesCases),
                         [](const ::testing::TestParamInfo<PagesCase> &info) { return info.param.name; });

TEST(KyProductTypeDescriptionQueriesTest, AFloodOfIllegalPageEntriesGivesOneLine)
{
    const KyProductTypeDescription description = fromXml(QStringLiteral("<product><pages>%1spine</pages></product>")
                                                             .arg(QStringLiteral("bogus,").repeated(300000)));
    KyTest::MessageCapture capture;
    EXPECT_EQ(pageValues(description.pageTypes(5)), std::vector<KyPageTypeEnum>{KyPageTypeSpine});
    EXPECT_EQ(capture.warnings(),
              QStringList{QStringLiteral("Illegaler Seitentyp in der Produktbeschreibung. (300000 times in this read)")});
}

TEST(KyProductTypeDescriptionQueriesTest, AdventCalendarHasItsDoorsWhateverTheCount)
{
    const KyProductTypeDescription advent =
        fromXml(QStringLiteral("<product><pages>advwithdoorbackprint</pages></product>"));
    for (quint32 count : {0u, 1u, 25u, 100u}) {
        const KyPageTypeList pages = advent.pageTypes(count);
        ASSERT_EQ(pages.size(), 25) << count;
        EXPECT_EQ(pages.first().value(), kNormal);
        EXPECT_EQ(pages.last().value(), KyPageTypeNormalAdvDoorBack);
    }
}

// A page count of -1 from a project file reads as four billion; the
// expansion and the numbering stop at the stated limit.
TEST(KyProductTypeDescriptionQueriesTest, PageCountsAreCapped)
{
    const int limit = KyProductTypeDescription::maxPageCount;
    const struct
    {
        const char *pages;
        quint32 count;
    } cases[] = {
        {"normalpages", std::numeric_limits<quint32>::max()},
        {"normalpages,duplexcard,artprints", std::numeric_limits<quint32>::max()},
        {"calendarcoverfront,foldedduplexcard", quint32(-1)},
        {"normalpages", quint32(limit) + 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pages);
        const KyProductTypeDescription description =
            fromXml(QStringLiteral("<product><pages>%1</pages></product>").arg(QString::fromLatin1(c.pages)));
        KyTest::MessageCapture capture;
        EXPECT_EQ(description.pageTypes(c.count).size(), limit);
        ASSERT_EQ(capture.warnings().size(), 1) << "one warning, however much is skipped";
        EXPECT_TRUE(capture.warnings().first().contains(QString::number(limit)));
    }

    const KyProductTypeDescription exact = fromXml(QStringLiteral("<product><pages>normalpages</pages></product>"));
    KyTest::MessageCapture capture;
    EXPECT_EQ(exact.pageTypes(quint32(limit)).size(), limit);
    EXPECT_EQ(exact.productionNumberingList(limit).size(), limit);
    EXPECT_TRUE(capture.warnings().isEmpty()) << "the limit itself is allowed";

    const KyProductionNumberingList numbers = exact.productionNumberingList(std::numeric_limits<int>::max());
    ASSERT_EQ(numbers.size(), limit);
    EXPECT_EQ(numbers.last(), limit);
    EXPECT_EQ(capture.warnings().size(), 1);
}

struct AlignmentCase
{
    const char *name;
    const char *attributes;
    const char *pages;
    int index;
    bool cover;
    KyPageAlignmentEnum expected;
};

const char simplexHorizontal[] = "binding=\"CALENDAR_SIMPLEX\"";
const char simplexVertical[] = "binding=\"CALENDAR_SIMPLEX\" horizontalPages=\"false\"";
const char bookWithSpine[] = "fullcover,spine,normalpages";

const std::vector<AlignmentCase> alignmentCases = {
    {"SimplexNormalHorizontal", simplexHorizontal, "", 0, false, KyPageAlignmentRight},
    {"SimplexNormalVertical", simplexVertical, "", 1, true, KyPageAlignmentBottom},
    {"SimplexCardEven", "binding=\"GIFT\" productAlignment=\"card\"", "", 2, false, KyPageAlignmentLeft},
    {"SimplexCardOdd", "binding=\"GIFT\" productAlignment=\"card\"", "", 3, false, KyPageAlignmentRight},
    {"SimplexCollegeBlockVertical", "binding=\"GIFT\" productAlignment=\"collegeblock\" horizontalPages=\"false\"",
     "", 0, false, KyPageAlignmentTop},
    {"SimplexVarioCard", "binding=\"GIFT\" productAlignment=\"vario_card\"", bookWithSpine, 1, true,
     KyPageAlignmentMiddle},
    {"SimplexAdventCalendar", "binding=\"GIFT\" productAlignment=\"foto_advent_calendar\"", "", 5, false,
     KyPageAlignmentMiddle},
    // A combined style is none of the simplex styles: the spine rule applies.
    {"SimplexCombinedStyleFallsThrough", "binding=\"GIFT\" productAlignment=\"card,collegeblock\"", bookWithSpine, 1,
     true, KyPageAlignmentMiddle},
    {"CoverLeftOfSpine", "binding=\"HARDCOVER\"", bookWithSpine, 0, true, KyPageAlignmentLeft},
    {"CoverOnSpine", "binding=\"HARDCOVER\"", bookWithSpine, 1, true, KyPageAlignmentMiddle},
    {"CoverOnSpineVertical", "binding=\"HARDCOVER\" horizontalPages=\"false\"", bookWithSpine, 1, true,
     KyPageAlignmentCenter},
    {"CoverRightOfSpine", "binding=\"HARDCOVER\"", bookWithSpine, 2, true, KyPageAlignmentRight},
    {"CoverBeyondThree", "binding=\"HARDCOVER\"", bookWithSpine, 4, true, KyPageAlignmentLeft},
    {"InnerPageOfBookWithSpine", "binding=\"HARDCOVER\"", bookWithSpine, 1, false, KyPageAlignmentRight},
    {"CoverWithoutSpine", "binding=\"HARDCOVER\"", "fullcover,normalpages", 1, true, KyPageAlignmentRight},
    {"VerticalEven", "binding=\"HARDCOVER\" horizontalPages=\"false\"", "normalpages", 0, false,
     KyPageAlignmentTop},
};

class KyProductTypeAlignmentTest : public ::testing::TestWithParam<AlignmentCase>
{
};

TEST_P(KyProductTypeAlignmentTest, AlignsThePage)
{
    const AlignmentCase &c = GetParam();
    const KyProductTypeDescription description =
        fromXml(QStringLiteral("<product %1><pages>%2</pages></product>")
                    .arg(QString::fromLatin1(c.attributes), QString::fromLatin1(c.pages)));
    EXPECT_EQ(description.pageAlignment(c.index, c.cover).value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, KyProductTypeAlignmentTest, ::testing::ValuesIn(alignmentCases),
                         [](const ::testing::TestParamInfo<AlignmentCase> &info) { return info.param.name; });

TEST(KyProductTypeDescriptionQueriesTest, SafetyMarginOfCoverPages)
{
    const KyProductTypeDescription both =
        fromXml(QStringLiteral("<product safetymargin=\"30\" safetymargincover=\"50\"/>"));
    const KyProductTypeDescription allOnly = fromXml(QStringLiteral("<product safetymargin=\"30\"/>"));
    const KyProductTypeDescription minusOne =
        fromXml(QStringLiteral("<product safetymargin=\"30\" safetymargincover=\"-1\"/>"));
    const KyProductTypeDescription none;

    const struct
    {
        const char *name;
        const KyProductTypeDescription &description;
        KyPageTypeEnum pageType;
        int expected;
    } cases[] = {
        {"spine is a cover bit", both, KyPageTypeSpine, 50},
        {"group of cover pages", both, KyPageTypeCover, 50},
        {"slipcase front", both, KyPageTypeSlipcaseFrontCover, 50},
        {"normal page", both, KyPageTypeNormalPage, 30},
        {"empty page", both, KyPageTypeEmptyPage, 30},
        {"without cover margin", allOnly, KyPageTypeSpine, 30},
        {"cover margin -1 is none", minusOne, KyPageTypeSpine, 30},
        {"void description", none, KyPageTypeSpine, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.description.safetyMargin(KyPageType(c.pageType)), c.expected);
        EXPECT_EQ(c.description.safetyMargins(KyPageType(c.pageType)),
                  KyMargins(c.expected, c.expected, c.expected, c.expected));
    }
}

TEST(KyProductTypeDescriptionQueriesTest, ProductionNumbersContinueTheFilesNumbering)
{
    const struct
    {
        const char *numbering;
        int count;
        KyProductionNumberingList expected;
    } cases[] = {
        {"", 4, {1, 2, 3, 4}},
        {"1", 3, {1, 2, 3}},
        {"5,3", 4, {5, 3, 4, 5}},
        {"5,3", 1, {5}},
        {"5,3", 0, {}},
        {"5,3", -3, {}},
        {"x, y", 2, {1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.numbering) + " / " + std::to_string(c.count));
        const KyProductTypeDescription description = fromXml(
            QStringLiteral("<product><productionnumbering>%1</productionnumbering></product>")
                .arg(QString::fromLatin1(c.numbering)));
        EXPECT_EQ(description.productionNumberingList(c.count), c.expected);
    }
}

TEST(KyProductTypeDescriptionQueriesTest, ContentNeedsTheContentKindAndAListedPage)
{
    const struct
    {
        const char *name;
        const char *children;
        int page;
        bool allowed;
    } cases[] = {
        {"no list: every page", "", 99, true},
        {"listed page", "<pageswithcontent>1,2</pageswithcontent>", 2, true},
        {"unlisted page", "<pageswithcontent>1,2</pageswithcontent>", 3, false},
        {"content disabled", "<editorAbilities><jigs><content enabled=\"false\"/></jigs></editorAbilities>", 1,
         false},
        {"content disabled by alias", "<editorAbilities><jigs><contents enabled=\"no\"/></jigs></editorAbilities>"
                                      "<pageswithcontent>1</pageswithcontent>",
         1, false},
        {"another kind disabled", "<editorAbilities><jigs><clipart enabled=\"false\"/></jigs></editorAbilities>", 1,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyProductTypeDescription description =
            fromXml(QStringLiteral("<product>%1</product>").arg(QString::fromLatin1(c.children)));
        EXPECT_EQ(description.contentAllowedOnPage(c.page), c.allowed);
    }
}

TEST(KyProductTypeDescriptionQueriesTest, ValidityAndCardKinds)
{
    const struct
    {
        const char *attributes;
        bool valid;
        bool easyCard;
        bool varioCard;
    } cases[] = {
        {"class=\"pre_assembled\"", true, false, false},
        {"class=\"book\"", false, false, false},
        {"class=\"book\" binding=\"HARDCOVER\"", true, false, false},
        {"class=\"calendar\" binding=\"CALENDAR_SIMPLEX\"", false, false, false},
        {"binding=\"HARDCOVER\"", false, false, false},
        {"class=\"card\" binding=\"GIFT\"", true, true, false},
        {"class=\"card\" binding=\"GIFT\" isVario=\"true\"", true, false, true},
        {"class=\"card\" isVario=\"true\"", false, false, true},
        {"class=\"book\" binding=\"HARDCOVER\" isVario=\"true\"", true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.attributes);
        const KyProductTypeDescription description =
            fromXml(QStringLiteral("<product %1/>").arg(QString::fromLatin1(c.attributes)));
        EXPECT_EQ(description.isValid(), c.valid);
        EXPECT_EQ(description.isEasyCard(), c.easyCard);
        EXPECT_EQ(description.isVarioCard(), c.varioCard);
    }
}

TEST(KyProductTypeDescriptionQueriesTest, AbilitiesOfAProductWithoutEditorAbilities)
{
    const KyProductTypeDescription plain = fromXml(QStringLiteral("<product class=\"book\"/>"));
    const KyJigType background(KyJigTypeBackground);
    EXPECT_TRUE(plain.canAlignBackgrounds());
    EXPECT_FALSE(plain.canRotateBackgrounds());
    EXPECT_TRUE(plain.putFullBackgroundOnEachPage());
    EXPECT_TRUE(plain.isConvertable());
    EXPECT_FALSE(plain.hasAssistant());
    EXPECT_FALSE(plain.showChangeDesignButton());
    EXPECT_EQ(plain.editorStartPage(), 0);
    EXPECT_FALSE(plain.dateRangeContraint().enforce());
    EXPECT_TRUE(plain.supportsJigType(background));
    EXPECT_FALSE(plain.requiresExactArticle(background));
    EXPECT_FALSE(plain.limitJigCategories(KyPageType(KyPageTypeNormalPage), background));
    EXPECT_TRUE(plain.allowedJigCategories(KyPageType(KyPageTypeNormalPage), background).isEmpty());
    EXPECT_FALSE(plain.findSurrounding(KySurroundingKey()).isValid());
    EXPECT_FALSE(plain.hasSurroundingWithBindingShade());
    EXPECT_EQ(plain.extraProductionPageCount(), 0);
    EXPECT_EQ(plain.contentDropRedirect(3), 3);
    EXPECT_TRUE(plain.tiltRedirectForSourcePage(-1).isEmpty());
    const KyPageContext normalLeft = pageContext(KyPageTypeNormalPage, KyPageAlignmentLeft);
    EXPECT_TRUE(plain.findDefaultTemplate(KyDefaultTemplateKey(normalLeft, KyDefaultTemplateTypeLayout, -1)).isEmpty());
}

} // namespace
