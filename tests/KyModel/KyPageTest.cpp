#include "KyModelTestDocument.h"
#include "KyTestArea.h"

#include "KyAreaAbstractList.h"
#include "KyDateRange.h"
#include "KyGraphicsGroup.h"
#include "KyGraphicsSpotColor.h"
#include "KyMementoPage.h"
#include "KyMerrowinPosition.h"
#include "KyRotatedRect.h"
#include "KySignalThrottler.h"
#include "KyPageNamingStyle.h"
#include "KyScene.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KyModelFixtures;

namespace {

// Catalogue articles of the page tests: the same horizontal book (3000 x 2000,
// bleed 30, safety margin 40, fold margin 60) bound lay-flat and glued, a
// vertical kids' book (2000 x 2000) and an annual calendar of two sheets per
// month.
enum : int {
    LayFlatBook = 9201,
    GluedBook = 9202,
    KidsBook = 9203,
    AnnualCalendar = 9204,
    DuplexCalendar = 1007,
};

// A document whose calendar period and change count the tests can see.
class PageTestModel : public TestModel
{
public:
    using TestModel::TestModel;

    KyDateRange dateRange() override { return m_range; }
    void changed(KyScene *scene) override
    {
        ++changes;
        lastChangedScene = scene;
        TestModel::changed(scene);
    }

    KyDateRange m_range;
    int changes = 0;
    KyScene *lastChangedScene = nullptr;
};

// Opens the page's protected members to the tests.
class OpenPage : public KyPage
{
public:
    using KyPage::KyPage;
    using KyPage::connectToAreas;
    using KyPage::emitAreasPositionsChanged;
    using KyPage::rectToAssisLines;

    KyPageType allowed = KyPageType(KyPageTypeAll);

protected:
    KyPageType validPageTypes() const override { return allowed; }
};

class KyPageTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useTestCatalogue()); }

    void build(int articleId, const QList<KyPageTypeEnum> &types)
    {
        ASSERT_TRUE(article(articleId).isValid()) << "article " << articleId;
        m_model = std::make_unique<PageTestModel>(article(articleId), QFileInfo(),
                                                  KyModelLoadMode(KyModelLoadModeNormal));
        KyPageList pages;
        for (KyPageTypeEnum type : types)
            pages.append(new OpenPage(m_model.get(), KyPageType(type)));
        m_model->appendPages(pages);
        m_pages = m_model->pages();
        ASSERT_EQ(m_pages.size(), types.size());
    }

    void buildNormalPages(int articleId, int count)
    {
        QList<KyPageTypeEnum> types;
        for (int i = 0; i < count; ++i)
            types.append(KyPageTypeNormalPage);
        build(articleId, types);
    }

    OpenPage *page(int index) const { return static_cast<OpenPage *>(m_pages.at(index)); }

    // A test area on the page, not yet put on it.
    static KyTestArea *newArea(KyPage *page, KyAreaTypeEnum type,
                               const KyAreaAbility &constraints = KyAreaAbility(KyAreaAbilityAll))
    {
        return new KyTestArea(KyMerrowinPosition(page, KyRotatedRect(QRectF(10, 10, 200, 100)), 1), constraints,
                              KyAreaType(type));
    }

    std::unique_ptr<PageTestModel> m_model;
    KyPageList m_pages;
};

} // namespace

// ------------------------------------------------------------------ geometry

TEST_F(KyPageTest, SizeComesFromTheArticleWithItsBleed)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(LayFlatBook, 2));
    const KyPage *left = page(0);

    EXPECT_EQ(left->usableSize(), QSize(3000, 2000));
    EXPECT_EQ(left->bleedMargins(), KyMargins(30, 30));
    EXPECT_EQ(left->totalSize(), QSize(3060, 2060));
    EXPECT_EQ(left->bleedingOffset(), QPoint(30, 30));
    EXPECT_EQ(left->safetyMargin(), 40);
}

TEST_F(KyPageTest, CachedSizeFollowsArticleAndPageType)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(LayFlatBook, 2));
    OpenPage *left = page(0);
    ASSERT_EQ(left->usableSize(), QSize(3000, 2000));

    // A new article is a new document revision.
    m_model->setArticle(article(KidsBook));
    EXPECT_EQ(left->usableSize(), QSize(2000, 2000));

    // A new page type is looked up anew although the document's revision
    // stays: the size depends on the type.
    const QSize before = left->usableSize();
    left->setPageType(KyPageType(KyPageTypeEmptyPage));
    const KyPageSizeSpec expected
        = m_model->article().pageSizeSpec(KyPageSizeKey(left->pageContext(), 0));
    EXPECT_EQ(left->pageSizeSpec(), expected);
    EXPECT_NE(expected.usableSize(), before) << "the fixture must tell the two sizes apart";
}

namespace {

struct SafetyCase
{
    const char *name;
    int articleId;
    int pageCount;
    int pageIndex;
    bool safety;
    QRectF expected;
};

// Horizontal books of 3000 x 2000: the right page starts at x = 3000. The
// kids' book is vertical, 2000 x 2000: the bottom page starts at y = 2000.
const SafetyCase kSafetyCases[] = {
    {"layFlatLeftReachesTheFold", LayFlatBook, 2, 0, true, QRectF(40, 40, 2960, 1920)},
    {"layFlatRightReachesTheFold", LayFlatBook, 2, 1, true, QRectF(3000, 40, 2960, 1920)},
    {"gluedLeftStopsAtTheFoldMargin", GluedBook, 2, 0, true, QRectF(40, 40, 2900, 1920)},
    {"gluedRightStopsAtTheFoldMargin", GluedBook, 2, 1, true, QRectF(3060, 40, 2900, 1920)},
    {"onePageSpreadKeepsAllMargins", GluedBook, 3, 2, true, QRectF(40, 40, 2920, 1920)},
    {"verticalTopStopsAboveTheFold", KidsBook, 2, 0, true, QRectF(40, 40, 1920, 1900)},
    {"verticalBottomStartsBelowTheFold", KidsBook, 2, 1, true, QRectF(40, 2060, 1920, 1900)},
    {"bleedGrowsOnAllSidesOnTheLeft", GluedBook, 2, 0, false, QRectF(-30, -30, 3060, 2060)},
    {"bleedGrowsOnAllSidesOnTheRight", LayFlatBook, 2, 1, false, QRectF(2970, -30, 3060, 2060)},
};

class KyPageSafetyRectTest : public KyPageTest, public ::testing::WithParamInterface<SafetyCase>
{
};

} // namespace

TEST_P(KyPageSafetyRectTest, RectangleInSceneCoordinates)
{
    const SafetyCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(c.articleId, c.pageCount));
    const QList<QRectF> rects = page(c.pageIndex)->safetyRects(c.safety);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects.first(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KyPageSafetyRectTest, ::testing::ValuesIn(kSafetyCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KyPageTest, PagesWithoutGuidesHaveNoSafetyRects)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    for (KyPageTypeEnum type : {KyPageTypeSpine, KyPageTypeEmptyPage, KyPageTypeCalendarCoverBack,
                                KyPageTypeSlipcaseEmptySpine}) {
        page(0)->setPageType(KyPageType(type));
        EXPECT_TRUE(page(0)->safetyRects(true).isEmpty()) << "type " << int(type);
        EXPECT_TRUE(page(0)->assistLines(false).isEmpty()) << "type " << int(type);
    }
}

TEST_F(KyPageTest, AssistLinesFollowTheRectangleEdges)
{
    OpenPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 50));
    const QRectF rect(10, 20, 30, 40);
    EXPECT_EQ(detached.rectToAssisLines(rect),
              (QList<QLineF>{QLineF(10, 20, 40, 20), QLineF(10, 20, 10, 60), QLineF(10, 60, 40, 60),
                             QLineF(40, 20, 40, 60)}));
    EXPECT_EQ(detached.rectToAssisLines(QRectF(10, 20, 30, 0)), (QList<QLineF>{QLineF(10, 20, 40, 20)}));
    EXPECT_EQ(detached.rectToAssisLines(QRectF(10, 20, 0, 30)), (QList<QLineF>{QLineF(10, 20, 10, 50)}));
    EXPECT_TRUE(detached.rectToAssisLines(QRectF(10, 20, 0, 0)).isEmpty());

    EXPECT_EQ(detached.assistLines(false), detached.rectToAssisLines(QRectF(0, 0, 100, 50)));
}

TEST_F(KyPageTest, SidesOfTheSpreadAndAlignment)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 3));
    EXPECT_TRUE(page(0)->isLeftPage());
    EXPECT_FALSE(page(0)->isRightPage());
    EXPECT_TRUE(page(1)->isRightPage());
    EXPECT_TRUE(page(1)->isLastPage());
    EXPECT_TRUE(page(2)->isLeftPage()) << "alone on its spread";
    EXPECT_TRUE(page(0)->hasPageAlignment(KyPageAlignmentLeft));
    EXPECT_TRUE(page(1)->hasPageAlignment(KyPageAlignmentRight));
    EXPECT_EQ(page(1)->pageContext(), KyPageContext(KyPageType(KyPageTypeNormalPage), KyPageAlignmentRight));

    const KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    EXPECT_EQ(detached.pageAlignment(), KyPageAlignment(KyPageAlignmentFullPage));
    EXPECT_FALSE(detached.isLeftPage());
    EXPECT_EQ(detached.usableSize(), QSize(100, 100));
    EXPECT_EQ(detached.pageIndex(), -1);
    EXPECT_EQ(detached.indexInScene(), -1);
}

// ------------------------------------------------------------------- numbers

TEST_F(KyPageTest, KidsBookCountsOneLowerAndTheFirstPageLast)
{
    ASSERT_NO_FATAL_FAILURE(build(KidsBook, {KyPageTypeEmptyPage, KyPageTypeNormalPage, KyPageTypeNormalPage,
                                             KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage}));
    ASSERT_EQ(m_model->pageNamingStyle(), KyPageNamingStyle(KyPageNamingStyleKidsBook));

    EXPECT_EQ(page(0)->visiblePageNumber(), 0);
    EXPECT_EQ(page(0)->userVisiblePageNumber(), 0) << "a page without number gets none, not -1";
    EXPECT_EQ(page(1)->visiblePageNumber(), 1);
    EXPECT_EQ(page(1)->userVisiblePageNumber(), int(m_model->countPages()));
    EXPECT_EQ(page(5)->visiblePageNumber(), 5);
    EXPECT_EQ(page(5)->userVisiblePageNumber(), 4);
}

TEST_F(KyPageTest, OtherBooksShowTheVisibleNumber)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 4));
    EXPECT_EQ(page(0)->userVisiblePageNumber(), 1);
    EXPECT_EQ(page(3)->userVisiblePageNumber(), 4);
    EXPECT_EQ(page(3)->pageIndex(), 3);
    EXPECT_EQ(page(3)->indexInScene(), 1);
}

TEST_F(KyPageTest, SubProductsOfACardSet)
{
    // Two cards of twelve pages each, on two story boards.
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(CardArticle, 14));
    ASSERT_TRUE(m_model->useTwoStoryBoards());

    EXPECT_EQ(page(13)->offsetInVarioProduct(), 1);
    EXPECT_EQ(page(7)->offsetInVarioProduct(), 7);
    EXPECT_TRUE(page(11)->isLastPageInProduct());
    EXPECT_FALSE(page(12)->isLastPageInProduct());

    // Without a document there is no product to end.
    const KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    EXPECT_FALSE(detached.isLastPageInProduct());
    EXPECT_EQ(detached.offsetInVarioProduct(), -1);
}

TEST_F(KyPageTest, InsertionStrategyZeroMeansOne)
{
    const KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    EXPECT_EQ(detached.autoDetectInsertionStrategy(0), 1);
    EXPECT_EQ(detached.autoDetectInsertionStrategy(4), 4);
}

namespace {

struct RelevanceCase
{
    const char *name;
    KyTemplateInsertionStrategy strategy;
    int n;
    // Of the pages of a glued book of three normal pages: a spread of two,
    // then one page alone.
    QList<bool> relevant;
};

const RelevanceCase kRelevanceCases[] = {
    {"normalPages", 2, 0, {true, true, true}},
    {"leftPages", 3, 0, {true, false, true}},
    {"rightPages", 4, 0, {false, true, false}},
    {"topPagesOfAHorizontalBook", 5, 0, {false, false, false}},
    {"bottomPagesAndPagesAlone", 6, 0, {false, false, true}},
    {"secondPageOfTheFirstSpread", 7, 1, {false, true, false}},
    {"coversAndSpine", 9, 0, {false, false, false}},
    {"positionInTheProduct", 10, 2, {false, false, true}},
    {"anyOtherStrategy", 1, 0, {true, true, true}},
};

class KyPageRelevanceTest : public KyPageTest, public ::testing::WithParamInterface<RelevanceCase>
{
};

} // namespace

TEST_P(KyPageRelevanceTest, PagesATemplateGoesTo)
{
    const RelevanceCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 3));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page(i)->isRelevantPage(c.strategy, c.n), c.relevant.at(i)) << "page " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, KyPageRelevanceTest, ::testing::ValuesIn(kRelevanceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KyPageTest, CoverStrategyTakesFullCoverAndSpine)
{
    for (KyPageTypeEnum type : {KyPageTypeFullCover, KyPageTypeSpine}) {
        const KyPage detached(KyPageType(type), QSize(100, 100));
        EXPECT_TRUE(detached.isRelevantPage(9, 0));
        EXPECT_FALSE(detached.isRelevantPage(2, 0));
    }
}

// --------------------------------------------------------------------- dates

TEST_F(KyPageTest, DuplexCalendarTurnsAMonthEveryTwoPages)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(DuplexCalendar, 6));
    ASSERT_TRUE(m_model->article().isDuplex());
    m_model->m_range = KyDateRange(QDate(2027, 1, 1), QDate(2027, 12, 31));

    EXPECT_EQ(page(0)->startDateOfCalendar(), QDate(2027, 1, 1));
    EXPECT_EQ(page(1)->startDate(), QDate(2027, 1, 1)) << "the shift rounds down below zero";
    EXPECT_EQ(page(2)->startDate(), QDate(2027, 1, 1));
    EXPECT_EQ(page(3)->startDate(), QDate(2027, 1, 1));
    EXPECT_EQ(page(4)->startDate(), QDate(2027, 2, 1));
    EXPECT_EQ(page(5)->startDate(), QDate(2027, 2, 1));
}

TEST_F(KyPageTest, AnnualCalendarShowsTheSecondHalfYearBehindTheFirstSheet)
{
    // One sheet per spread: the page before the first sheet shows January.
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(AnnualCalendar, 4));
    ASSERT_FALSE(m_model->article().isDuplex());
    m_model->m_range = KyDateRange(QDate(2027, 1, 1), QDate(2027, 12, 31));

    EXPECT_EQ(page(0)->startDate(), QDate(2027, 1, 1));
    EXPECT_EQ(page(1)->startDate(), QDate(2027, 7, 1));
    EXPECT_EQ(page(3)->startDate(), QDate(2027, 7, 1)) << "the second half year, not the third month";
}

// ------------------------------------------------------ production rendering

namespace {

struct RenderCase
{
    const char *name;
    KyPageTypeEnum type;
    // A detached page is aligned "fullpage", never "left".
    bool rendered;
};

const RenderCase kRenderCases[] = {
    {"normalPage", KyPageTypeNormalPage, true},
    {"emptyPage", KyPageTypeEmptyPage, false},
    {"calendarBackCover", KyPageTypeCalendarCoverBack, false},
    {"emptySlipcaseSpine", KyPageTypeSlipcaseEmptySpine, false},
    {"spreadRenderedFromItsLeftPageOnly", KyPageTypeFullCover, false},
};

class KyPageRenderingTest : public ::testing::TestWithParam<RenderCase>
{
};

} // namespace

TEST_P(KyPageRenderingTest, PageRenderedForProduction)
{
    const KyPage detached(KyPageType(GetParam().type), QSize(100, 100));
    EXPECT_EQ(detached.pageShouldBeRendered(), GetParam().rendered);
}

INSTANTIATE_TEST_SUITE_P(Cases, KyPageRenderingTest, ::testing::ValuesIn(kRenderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KyPageTest, LeftPageOfACoverSpreadIsRendered)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    page(0)->setPageType(KyPageType(KyPageTypeFullCover));
    page(1)->setPageType(KyPageType(KyPageTypeFullCover));
    ASSERT_EQ(page(0)->productionRenderingRule(), KyProductionRenderingWithSpread);
    EXPECT_TRUE(page(0)->pageShouldBeRendered());
    EXPECT_FALSE(page(1)->pageShouldBeRendered());
}

// ------------------------------------------------------------- page type

TEST_F(KyPageTest, PageTypeChangesOnlyToAnAllowedNewType)
{
    OpenPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    detached.allowed = KyPageType(KyPageTypeEnum(KyPageTypeNormalPage | KyPageTypeEmptyPage));
    QSignalSpy spy(&detached, &KyPage::propertiesChanged);

    detached.setPageType(KyPageType(KyPageTypeNormalPage));
    EXPECT_EQ(spy.count(), 0) << "the same type again";
    detached.setPageType(KyPageType(KyPageTypeFullCover));
    EXPECT_EQ(spy.count(), 0) << "not among the allowed types";
    EXPECT_TRUE(detached.isType(KyPageTypeNormalPage));

    detached.setPageType(KyPageType(KyPageTypeEmptyPage));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().first().value<KyPage *>(), &detached);
    EXPECT_TRUE(detached.isType(KyPageTypeEmptyPage));
}

// ---------------------------------------------------------- change forwarding

TEST_F(KyPageTest, BurstOfPositionChangesIsAnnouncedOnce)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    OpenPage *left = page(0);
    QSignalSpy spy(left, &KyPage::areasPositionsChanged);
    const int before = m_model->changes;

    for (int i = 0; i < 10; ++i)
        left->emitAreasPositionsChanged();

    EXPECT_EQ(m_model->changes - before, 10) << "the document hears every change";
    EXPECT_EQ(m_model->lastChangedScene, left->scene());
    EXPECT_EQ(spy.count(), 0) << "not before the burst is over";
    ASSERT_TRUE(spy.wait(2000));
    QTest::qWait(400);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(KyPageTest, ImmediatePositionAnnouncementSkipsTheThrottle)
{
    OpenPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    QSignalSpy spy(&detached, &KyPage::areasPositionsChanged);
    detached.emitAreasPositionsChangedInternal();
    EXPECT_EQ(spy.count(), 1);
}

// ---------------------------------------------------------- editing permissions

TEST_F(KyPageTest, PageOutsideASpreadGrantsNothing)
{
    const KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    EXPECT_EQ(detached.abilities(KyAreaAbilityAll), KyAreaAbility(KyAreaAbilityNone));
    EXPECT_FALSE(detached.modificationAllowed(KyAreaAbilityMove));
    EXPECT_FALSE(detached.canCreateAreas(KyAreaTypeTextArea));
    EXPECT_TRUE(detached.editingAllowed());
}

namespace {

struct CreateCase
{
    const char *name;
    KyPageTypeEnum type;
    int allowed;
};

const CreateCase kCreateCases[] = {
    {"normalPage", KyPageTypeNormalPage, KyAreaTypeUsableArea},
    {"emptyPage", KyPageTypeEmptyPage, KyAreaTypeNone},
    {"linenCover", KyPageTypeCromoLinen, KyAreaTypeTextArea | KyAreaTypeClipartArea},
    {"leatherCover", KyPageTypeLeather, KyAreaTypeTextArea | KyAreaTypeClipartArea},
};

class KyPageCreateTest : public ::testing::TestWithParam<CreateCase>
{
};

} // namespace

TEST_P(KyPageCreateTest, KindsOfAreaTheUserMayCreate)
{
    const KyPage detached(KyPageType(GetParam().type), QSize(100, 100));
    EXPECT_EQ(int(detached.areasTypesAllowedForCreate().value()), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, KyPageCreateTest, ::testing::ValuesIn(kCreateCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KyPageTest, SpineFollowsTheLeftPageOfItsSpread)
{
    KyScene scene(true);
    auto *front = new KyPage(KyPageType(KyPageTypeCromoLinen), QSize(2000, 1500));
    auto *spine = new KyPage(KyPageType(KyPageTypeSpine), QSize(100, 1500));
    auto *back = new KyPage(KyPageType(KyPageTypeCromoLinen), QSize(2000, 1500));
    scene.addPages(KyPageList({front, spine, back}));
    EXPECT_EQ(int(spine->areasTypesAllowedForCreate().value()), KyAreaTypeTextArea | KyAreaTypeClipartArea);

    const KyPage alone(KyPageType(KyPageTypeSpine), QSize(100, 1500));
    EXPECT_EQ(int(alone.areasTypesAllowedForCreate().value()), int(KyAreaTypeUsableArea));
}

TEST_F(KyPageTest, CoversAndEmptyPagesStayInPlace)
{
    for (KyPageTypeEnum type : {KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeEmptyPage,
                                KyPageTypeSlipcaseFrontCover}) {
        EXPECT_TRUE(KyPage(KyPageType(type), QSize(100, 100)).isUnMovable());
    }
    EXPECT_FALSE(KyPage(KyPageType(KyPageTypeNormalPage), QSize(100, 100)).isUnMovable());
}

TEST_F(KyPageTest, DragWithoutPhotosIsRefused)
{
    const KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    QMimeData empty;
    EXPECT_FALSE(detached.canAcceptThisFotoList(&empty, KyAreaAbstractList()));
    EXPECT_FALSE(detached.canAcceptThisFotoList(nullptr, KyAreaAbstractList()));
}

// ------------------------------------------------------ areas in the scene

namespace {

struct GroupCase
{
    const char *name;
    KyAreaTypeEnum type;
    KySceneGroupType group;
};

const GroupCase kGroupCases[] = {
    {"photo", KyAreaTypeImageArea, KySceneGroupTypeImageAreas},
    {"clipart", KyAreaTypeClipartArea, KySceneGroupTypeImageAreas},
    {"map", KyAreaTypeOsm, KySceneGroupTypeImageAreas},
    {"photoBackground", KyAreaTypeImageBackgroundArea, KySceneGroupTypeBackgroundAreas},
    {"text", KyAreaTypeTextArea, KySceneGroupTypeTextAreas},
    {"spineText", KyAreaTypeSpineTextArea, KySceneGroupTypeTextAreas},
    {"calendar", KyAreaTypeCalendariumArea, KySceneGroupTypeCalendariumAreas},
    {"qrCode", KyAreaTypeQrCodeArea, KySceneGroupTypeQrCodes},
};

class KyPageGroupTest : public KyPageTest, public ::testing::WithParamInterface<GroupCase>
{
};

} // namespace

TEST_P(KyPageGroupTest, AreaItemGoesIntoItsLayer)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    KyScene *scene = page(0)->scene();
    ASSERT_NE(scene, nullptr);
    std::unique_ptr<KyTestArea> area(newArea(page(0), GetParam().type));
    const int before = m_model->changes;

    page(0)->emitAreasAdded(KyAreaAbstractList(area.get()));
    EXPECT_EQ(area->graphicsObject()->scene(), scene);
    EXPECT_EQ(area->graphicsObject()->parentItem(), scene->group(GetParam().group));
    EXPECT_TRUE(area->graphicsObject()->isVisible());
    EXPECT_EQ(m_model->changes - before, 1);

    page(0)->emitAreasRemoved(KyAreaAbstractList(area.get()));
    EXPECT_EQ(area->graphicsObject()->scene(), nullptr);
    EXPECT_EQ(area->graphicsObject()->parentItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, KyPageGroupTest, ::testing::ValuesIn(kGroupCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KyPageTest, AreaOfAnUnknownKindJoinsTheSceneWithoutLayer)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    std::unique_ptr<KyTestArea> area(newArea(page(0), KyAreaTypeNullArea));
    KyTest::MessageCapture messages;

    page(0)->emitAreasAdded(KyAreaAbstractList(area.get()));
    EXPECT_EQ(area->graphicsObject()->scene(), page(0)->scene());
    EXPECT_EQ(area->graphicsObject()->parentItem(), nullptr);
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("unkown areatype: 1")))
        << messages.warnings().join('\n').toStdString();
    page(0)->emitAreasRemoved(KyAreaAbstractList(area.get()));
}

namespace {

int kyPageTestSpotItems(KyScene *scene, KySceneGroupType type)
{
    int items = 0;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *spot = dynamic_cast<KyGraphicsSpotColor *>(item))
            items += spot->parentItem() == scene->group(type) ? 1 : 0;
    }
    return items;
}

} // namespace

TEST_F(KyPageTest, EachSpreadHasOneSpotColorItemPerLayerFromItsLeftPage)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 4));
    for (KyScene *scene : m_model->allScenes()) {
        EXPECT_EQ(kyPageTestSpotItems(scene, KySceneGroupTypeSpotColorForeground), 1);
        EXPECT_EQ(kyPageTestSpotItems(scene, KySceneGroupTypeSpotColorBackground), 1);
    }

    // A page without areas leaving the spread leaves the spread's own
    // spot-colour items in place.
    KyScene *scene = page(2)->scene();
    const int itemsBefore = scene->items().size();
    page(2)->setScene(nullptr);
    EXPECT_EQ(page(2)->scene(), nullptr);
    EXPECT_EQ(scene->items().size(), itemsBefore);
    page(2)->setScene(scene);
}

TEST_F(KyPageTest, AreaSignalsReachThePageAndTheDocument)
{
    const bool passThru = KySignalThrottler::setPassThru(true);
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    OpenPage *left = page(0);
    std::unique_ptr<KyTestArea> area(newArea(left, KyAreaTypeTextArea));
    left->connectToAreas(KyAreaAbstractList(area.get()));
    left->connectToAreas(KyAreaAbstractList(area.get()));
    QList<KyAreaAbstractList> contents;
    QObject::connect(left, &KyPage::areasContentsChanged,
                     [&contents](KyPage *, const KyAreaAbstractList &areas) { contents.append(areas); });
    QSignalSpy positions(left, &KyPage::areasPositionsChanged);

    const int before = m_model->changes;
    area->emitContentChanged();
    ASSERT_EQ(contents.size(), 1) << "connected twice, heard once";
    EXPECT_EQ(contents.first(), KyAreaAbstractList(area.get()));
    EXPECT_GT(m_model->changes, before);

    area->emitPositionChanged();
    EXPECT_EQ(positions.count(), 1);
    KySignalThrottler::setPassThru(passThru);
}

TEST_F(KyPageTest, SnapshotBringsBackTheAreasOfItsTime)
{
    const bool passThru = KySignalThrottler::setPassThru(true);
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    OpenPage *left = page(0);
    KyTestArea *kept = newArea(left, KyAreaTypeImageArea);
    KyTestArea *removed = newArea(left, KyAreaTypeTextArea);
    left->appendArea(kept, false);
    left->appendArea(removed, false);
    left->setCanvasEffect(KyCanvasEffectMirror);

    std::unique_ptr<KyMementoPage> memento(left->createMemento());
    ASSERT_EQ(memento->page(), left);
    EXPECT_EQ(memento->content().size(), 2);

    left->removeArea(removed);
    std::unique_ptr<KyTestArea> added(newArea(left, KyAreaTypeClipartArea));
    left->appendArea(added.get(), false);
    left->setCanvasEffect(KyCanvasEffectNone);

    left->setMemento(memento.get());
    EXPECT_EQ(left->areas(), KyAreaAbstractList({kept, removed}));
    EXPECT_EQ(left->canvasEffect(), KyCanvasEffectMirror);
    EXPECT_EQ(removed->graphicsObject()->scene(), left->scene()) << "shown again";
    EXPECT_EQ(added->graphicsObject()->scene(), nullptr) << "no longer shown";

    int contents = 0;
    QObject::connect(left, &KyPage::areasContentsChanged, [&contents]() { ++contents; });
    added->emitContentChanged();
    EXPECT_EQ(contents, 0) << "an area left out is no longer heard";
    removed->emitContentChanged();
    EXPECT_EQ(contents, 1) << "a restored area is heard again";

    // A snapshot of another page changes nothing here.
    std::unique_ptr<KyMementoPage> other(page(1)->createMemento());
    left->setMemento(other.get());
    EXPECT_EQ(left->areas(), KyAreaAbstractList({kept, removed}));
    KySignalThrottler::setPassThru(passThru);
}

TEST_F(KyPageTest, MapsMayGoIntoAnEmptyPhotoArea)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    OpenPage *linen = page(0);
    linen->setPageType(KyPageType(KyPageTypeCromoLinen));
    ASSERT_TRUE(linen->modificationAllowed(KyAreaAbilityCreateArea));
    EXPECT_FALSE(linen->canCreateAreas(KyAreaTypeOsm));
    EXPECT_TRUE(linen->canCreateAreas(KyAreaTypeTextArea));

    KyTestArea *photo = newArea(linen, KyAreaTypeImageArea);
    linen->appendArea(photo, false);
    EXPECT_FALSE(linen->canCreateAreas(KyAreaTypeOsm)) << "the photo area is filled";
    photo->empty = true;
    EXPECT_TRUE(linen->canCreateAreas(KyAreaTypeOsm));
}

TEST_F(KyPageTest, PhotosAndMasksFollowThePageType)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    std::unique_ptr<KyTestArea> text(newArea(page(0), KyAreaTypeTextArea));
    const KyAreaAbstractList targets(text.get());

    EXPECT_TRUE(page(0)->canAcceptFotos(targets));
    EXPECT_TRUE(page(0)->canAcceptMasks(targets));
    EXPECT_TRUE(page(0)->canAcceptBackgroundImage());

    page(1)->setPageType(KyPageType(KyPageTypeLeather));
    EXPECT_FALSE(page(1)->canAcceptFotos(targets));
    EXPECT_FALSE(page(1)->canAcceptMasks(targets));
    EXPECT_FALSE(page(1)->canAcceptBackgroundImage());
}

TEST_F(KyPageTest, VideosNeedAreasThatMayBeResized)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    const KyAreaAbility fixedSize(KyAreaAbilityEnum(KyAreaAbilityAll & ~KyAreaAbilityResizeAntiProportional));
    std::unique_ptr<KyTestArea> fixed(newArea(page(0), KyAreaTypeImageArea, fixedSize));
    std::unique_ptr<KyTestArea> free(newArea(page(0), KyAreaTypeImageArea));
    ASSERT_FALSE(fixed->hasAllAbilities(KyAreaAbilityResizeAntiProportional));

    QMimeData photos;
    photos.setUrls({QUrl::fromLocalFile(KyTest::dataFile(QStringLiteral("images/formats/quadrants.jpg")))});
    QMimeData withVideo;
    withVideo.setUrls({QUrl::fromLocalFile(KyTest::dataFile(QStringLiteral("images/formats/quadrants.jpg"))),
                       QUrl::fromLocalFile(KyTest::dataFile(QStringLiteral("videos/counter-25fps.mp4")))});
    ASSERT_TRUE(KyFotoList::containsVideos(&withVideo));

    EXPECT_TRUE(page(0)->canAcceptThisFotoList(&photos, KyAreaAbstractList(fixed.get())));
    EXPECT_FALSE(page(0)->canAcceptThisFotoList(&withVideo, KyAreaAbstractList(fixed.get())));
    EXPECT_TRUE(page(0)->canAcceptThisFotoList(&withVideo, KyAreaAbstractList(free.get())));
}

TEST_F(KyPageTest, AreasRenderedWithTheirPage)
{
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 2));
    std::unique_ptr<KyTestArea> onLeft(newArea(page(0), KyAreaTypeTextArea));
    EXPECT_TRUE(page(0)->areaShouldBeRendered(onLeft.get()));
    EXPECT_FALSE(page(1)->areaShouldBeRendered(onLeft.get()));
    EXPECT_FALSE(page(1)->areaShouldBeRendered(nullptr));

    // A cover spread is rendered as one piece from its left page.
    page(1)->setPageType(KyPageType(KyPageTypeFullCover));
    EXPECT_TRUE(page(1)->areaShouldBeRendered(onLeft.get()));
}

// ---------------------------------------------------------------------- tilt

TEST_F(KyPageTest, TiltOfARedirectTargetStartsAtItsSource)
{
    // Page 2 leads page 3 with the angle turned the other way.
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 4));
    ASSERT_EQ(page(3)->redirectListForThisPageAsTarget().size(), 1);
    const int before = m_model->changes;

    page(3)->setUserTilt(KyAngle(90));
    EXPECT_EQ(page(2)->tilt(), KyAngle(90));
    EXPECT_EQ(page(3)->tilt(), KyAngle(-90));
    EXPECT_EQ(page(3)->rotation(), KyAngle(270));
    EXPECT_EQ(m_model->changes - before, 2) << "one change for each tilted page";

    const int settled = m_model->changes;
    page(2)->setTilt(KyAngle(90));
    EXPECT_EQ(m_model->changes, settled) << "the same tilt again sends nothing";

    page(2)->toggleTilt();
    EXPECT_EQ(page(2)->tilt(), KyAngle(0));
    EXPECT_EQ(page(3)->tilt(), KyAngle(0));
    page(2)->toggleTilt();
    EXPECT_EQ(page(2)->tilt(), m_model->article().tiltAngle());
    EXPECT_EQ(page(3)->tilt(), KyAngle(-90));
}

TEST_F(KyPageTest, RedirectsThatRunInACircleEndAtThePageThatClosesIt)
{
    // Page 0 leads page 1 and page 1 leads page 0.
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(GluedBook, 4));
    page(0)->setUserTilt(KyAngle(90));
    EXPECT_EQ(page(0)->tilt(), KyAngle(90));
    EXPECT_EQ(page(1)->tilt(), KyAngle(90));
    EXPECT_EQ(page(2)->tilt(), KyAngle(0)) << "pages outside the circle stay";
}

TEST_F(KyPageTest, PageOutsideASpreadDoesNotTilt)
{
    KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    detached.setUserTilt(KyAngle(90));
    detached.toggleTilt();
    EXPECT_EQ(detached.tilt(), KyAngle(0));
    EXPECT_TRUE(detached.redirectListForThisPageAsTarget().isEmpty());
}

TEST_F(KyPageTest, DescriptionNamesThePagesSpread)
{
    // A kids' book names its pages one lower: the second spread holds the
    // pages numbered 3 and 4.
    ASSERT_NO_FATAL_FAILURE(buildNormalPages(KidsBook, 4));
    EXPECT_EQ(page(2)->description(KyPageNamingRoleSingle), QStringLiteral("Seite 2 + 3"));
    EXPECT_EQ(page(3)->description(KyPageNamingRoleSingle), QStringLiteral("Seite 2 + 3")) << "one name per spread";
    EXPECT_NE(page(0)->description(KyPageNamingRoleSingle), page(2)->description(KyPageNamingRoleSingle));

    const KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    EXPECT_TRUE(detached.description(KyPageNamingRoleSingle).isEmpty());
}

TEST_F(KyPageTest, LeftPageMovedToANewSpreadBringsItsSpotColorItems)
{
    KyScene first(true);
    KyScene second(true);
    auto *page = new KyPage(KyPageType(KyPageTypeNormalPage), QSize(2000, 1500));
    first.addPages(KyPageList(page));
    ASSERT_EQ(kyPageTestSpotItems(&first, KySceneGroupTypeSpotColorForeground), 1);

    ASSERT_EQ(first.removeLastPage(), page);
    second.addPages(KyPageList(page));
    EXPECT_EQ(kyPageTestSpotItems(&second, KySceneGroupTypeSpotColorForeground), 1);
    EXPECT_EQ(kyPageTestSpotItems(&second, KySceneGroupTypeSpotColorBackground), 1);
}
