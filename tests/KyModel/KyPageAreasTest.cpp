#include "KyAreaAbstractList.h"
#include "KyAreaContentFilterStatus.h"
#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyScene.h"
#include "KyTestArea.h"
#include "KyTwoPageSpreadTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QStringList pageAreasWarnings;

void collectPageAreasWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        pageAreasWarnings << message;
}

// Two pages of 2000 x 1400 side by side.
class KyPageAreasTest : public KyTwoPageSpreadTest
{
protected:
    KyPageAreasTest() : KyTwoPageSpreadTest(QSize(2000, 1400)) {}

    KyTestArea *make(KyPage *page, const QRectF &rect, KyAreaTypeEnum type, int z = 1, bool empty = false)
    {
        KyTestArea *area = KyTwoPageSpreadTest::make(page, rect, KyAreaType(type), z);
        area->empty = empty;
        return area;
    }

    KyTestArea *putOn(KyPage *page, const QRectF &rect, KyAreaTypeEnum type, int z = 1, bool empty = false)
    {
        KyTestArea *area = make(page, rect, type, z, empty);
        page->appendArea(area, false);
        return area;
    }
};

} // namespace

TEST_F(KyPageAreasTest, AppendingAndRemovingKeepsEveryOccurrenceInStep)
{
    KyTestArea *photo = make(left(), QRectF(100, 100, 300, 200), KyAreaTypeImageArea, 42);
    left()->appendArea(photo, false);
    EXPECT_EQ(photo->zPosition(), 42) << "no new stacking position was asked for";
    EXPECT_EQ(left()->zPosition(photo), 42.0);
    EXPECT_EQ(photo->graphicsObject()->scene(), spread.get()) << "the item joins the spread";

    left()->appendArea(photo, false);
    EXPECT_EQ(left()->areas(), KyAreaAbstractList({photo, photo}));

    // An area that is not on the page, and no area at all, change nothing.
    KyTestArea *stranger = make(right(), QRectF(0, 0, 10, 10), KyAreaTypeImageArea);
    left()->removeArea(stranger);
    left()->removeArea(nullptr);
    left()->appendArea(nullptr, true);
    EXPECT_EQ(left()->areas().size(), 2);

    left()->removeArea(photo);
    EXPECT_TRUE(left()->areas().isEmpty());
    EXPECT_EQ(photo->graphicsObject()->scene(), nullptr) << "the item leaves the spread";
    EXPECT_EQ(left()->zPosition(nullptr), 0.0);
}

TEST_F(KyPageAreasTest, APageListGivesItsAreasInPageAndAreaOrderEachOnce)
{
    std::vector<KyAreaAbstract *> expected;
    for (int i = 0; i < 12; ++i) {
        KyPage *page = i % 3 == 0 ? right() : left();
        putOn(page, QRectF(100 + 10 * i, 100, 100, 100), KyAreaTypeImageArea, 100 + i);
    }
    for (KyPage *page : {left(), right()}) {
        for (KyAreaAbstract *area : page->areas())
            expected.push_back(area);
    }
    const KyAreaAbstractList listed =
        KyPageList({left(), right(), left()}).areas(KyAreaType(KyAreaTypeImageArea));
    EXPECT_EQ(std::vector<KyAreaAbstract *>(listed.begin(), listed.end()), expected);
}

TEST_F(KyPageAreasTest, APageLeavingItsSpreadTakesItsAreasAlong)
{
    KyTestArea *photo = putOn(right(), QRectF(100, 100, 300, 200), KyAreaTypeImageArea, 42);
    ASSERT_EQ(photo->graphicsObject()->scene(), spread.get());

    // The spread keeps showing the left page; the right page's photo must
    // not stay behind on it.
    right()->setScene(nullptr);
    EXPECT_EQ(photo->graphicsObject()->scene(), nullptr);

    right()->setScene(spread.get());
    EXPECT_EQ(photo->graphicsObject()->scene(), spread.get()) << "placed again, it shows its areas again";
}

namespace {

struct StackingRow
{
    const char *name;
    KyAreaTypeEnum type;
    int expected;
};

class KyPageAreasStackingTest : public KyPageAreasTest, public ::testing::WithParamInterface<StackingRow>
{
};

} // namespace

TEST_P(KyPageAreasStackingTest, ANewStackingPositionGoesOnTopOfTheGroupInTheWholeSpread)
{
    // Photos and cliparts share one group, spread over both pages.
    putOn(left(), QRectF(100, 100, 200, 200), KyAreaTypeImageArea, 100);
    putOn(left(), QRectF(300, 100, 200, 200), KyAreaTypeClipartArea, 101);
    putOn(right(), QRectF(100, 100, 200, 200), KyAreaTypeImageArea, 103);
    putOn(right(), QRectF(300, 100, 200, 200), KyAreaTypeImageArea, 102);

    const StackingRow &row = GetParam();
    KyTestArea *added = make(left(), QRectF(500, 500, 100, 100), row.type, 1);
    left()->appendArea(added, true);
    EXPECT_EQ(added->zPosition(), row.expected);
    EXPECT_EQ(left()->areas().last(), added);
}

INSTANTIATE_TEST_SUITE_P(Rows, KyPageAreasStackingTest,
                         ::testing::Values(StackingRow{"photoOnTopOfPhotosOfBothPages", KyAreaTypeImageArea, 104},
                                           StackingRow{"clipartSharesThePhotoGroup", KyAreaTypeClipartArea, 104},
                                           StackingRow{"firstTextStartsItsGroup", KyAreaTypeTextArea, 7000},
                                           StackingRow{"firstQrCodeStartsItsGroup", KyAreaTypeQrCodeArea, 10000}),
                         [](const ::testing::TestParamInfo<StackingRow> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(KyPageAreasTest, AreasByKindLeaveTheBackgroundToMasterMode)
{
    KyTestArea *photo = putOn(left(), QRectF(100, 100, 300, 200), KyAreaTypeImageArea);
    KyTestArea *text = putOn(left(), QRectF(500, 100, 300, 200), KyAreaTypeTextArea);
    KyTestArea *mapBackground = putOn(left(), QRectF(0, 0, 2000, 1400), KyAreaTypeLocrMapBackgroundArea);

    // The map background kinds are not among "every kind".
    EXPECT_EQ(left()->areas(), KyAreaAbstractList({photo, text}));
    EXPECT_EQ(left()->areas(KyAreaType(KyAreaTypeLocrMapBackgroundArea)), KyAreaAbstractList(mapBackground));

    pageAreasWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectPageAreasWarning);
    const KyAreaAbstractList asked =
        left()->areas(KyAreaType(KyAreaTypeEnum(KyAreaTypeBackgroundArea | KyAreaTypeTextArea)));
    qInstallMessageHandler(previous);
    EXPECT_EQ(asked, KyAreaAbstractList(text));
    const QString warning = QStringLiteral("Areas vom Typ BACKGROUNDAREA gibt es hier nur im Mastermodus");
    EXPECT_EQ(pageAreasWarnings.count(warning), 1);

    // Asking for every kind, as the emptiness test does, is no mistake.
    pageAreasWarnings.clear();
    qInstallMessageHandler(collectPageAreasWarning);
    left()->areas();
    left()->areas(KyAreaType(KyAreaTypeAllAreaTypes));
    left()->isEmpty();
    qInstallMessageHandler(previous);
    EXPECT_EQ(pageAreasWarnings.count(warning), 0);
}

TEST_F(KyPageAreasTest, PositionQueriesSeeAreasOfTheNeighbouringPage)
{
    // Placed on the right page, but mostly lying on the left one.
    KyTestArea *reaching = putOn(right(), QRectF(-600, 200, 700, 300), KyAreaTypeImageArea, 100, true);
    KyTestArea *own = putOn(right(), QRectF(1000, 200, 300, 300), KyAreaTypeTextArea, 7000);

    EXPECT_EQ(left()->intersectingAreas(KyAreaIntersectOnPage), KyAreaAbstractList(reaching));
    EXPECT_EQ(right()->intersectingAreas(KyAreaIntersectOnPage), KyAreaAbstractList({reaching, own}));
    EXPECT_EQ(right()->intersectingAreas(KyAreaIntersectCompletelyInside, KyAreaType(KyAreaTypeTextArea)),
              KyAreaAbstractList(own));

    // Its centre lies on the left page, so there it is the first empty photo.
    EXPECT_EQ(left()->firstArea(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusEmpty), reaching);
    EXPECT_EQ(left()->firstArea(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusFilled), nullptr);
    EXPECT_EQ(right()->firstArea(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusAll), nullptr);

    // hasArea asks the page's own list only.
    EXPECT_FALSE(left()->hasArea(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusAll));
    EXPECT_TRUE(right()->hasArea(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusEmpty));
    EXPECT_FALSE(right()->hasArea(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusFilled));

    // Lying on this page first; otherwise everything of the spread.
    EXPECT_EQ(left()->findSomeAreas(KyAreaType(KyAreaTypeImageArea)), KyAreaAbstractList(reaching));
    EXPECT_EQ(left()->findSomeAreas(KyAreaType(KyAreaTypeTextArea)), KyAreaAbstractList(own));
}

TEST_F(KyPageAreasTest, EmptinessAndContent)
{
    EXPECT_TRUE(left()->isEmpty());
    EXPECT_FALSE(left()->hasImageBackground());

    KyTestArea *text = putOn(left(), QRectF(100, 100, 300, 200), KyAreaTypeTextArea, 7000, true);
    EXPECT_TRUE(left()->isEmpty()) << "an empty text is no content";
    EXPECT_FALSE(left()->hasContentOfType(KyAreaType(KyAreaTypeTextArea)));
    text->empty = false;
    EXPECT_FALSE(left()->isEmpty());
    EXPECT_TRUE(left()->hasContentOfType(KyAreaType(KyAreaTypeTextArea)));
    EXPECT_FALSE(left()->hasContentOfType(KyAreaType(KyAreaTypeImageArea)));

    // An image background counts even before a photo is in it.
    putOn(right(), QRectF(0, 0, 2000, 1400), KyAreaTypeImageBackgroundArea, 0, true);
    EXPECT_TRUE(right()->hasImageBackground());
    EXPECT_FALSE(right()->isEmpty());
}

namespace {

struct ReasonableSizeRow
{
    const char *name;
    QSize content;
    QSize expected;
};

class KyPageReasonableSizeTest : public ::testing::TestWithParam<ReasonableSizeRow>
{
};

} // namespace

TEST_P(KyPageReasonableSizeTest, AboutAQuarterOfThePageInTheContentsProportions)
{
    KyPage page(KyPageType(KyPageTypeNormalPage), QSize(2000, 1400));
    EXPECT_EQ(page.reasonableSizeFor(GetParam().content), GetParam().expected);
}

// The page's side is 1673 (the root of 2000 x 1400), the least photo area
// of an article 100 x 100.
INSTANTIATE_TEST_SUITE_P(
    Rows, KyPageReasonableSizeTest,
    ::testing::Values(ReasonableSizeRow{"landscape", {400, 300}, {967, 726}},
                      ReasonableSizeRow{"portrait", {300, 400}, {726, 967}},
                      ReasonableSizeRow{"largePhotoShrinks", {6000, 4000}, {1025, 683}},
                      ReasonableSizeRow{"thinStripGrowsToTheLeastHeight", {4000, 10}, {16730, 100}},
                      ReasonableSizeRow{"unitSquare", {1, 1}, {837, 837}},
                      ReasonableSizeRow{"noExtent", {0, 0}, {100, 100}},
                      ReasonableSizeRow{"negative", {-40, 30}, {100, 100}}),
    [](const ::testing::TestParamInfo<ReasonableSizeRow> &info) { return std::string(info.param.name); });

namespace {

struct NewAreaRow
{
    const char *name;
    int tilt;
    QRectF expected;
};

class KyPageNewAreaTest : public ::testing::TestWithParam<NewAreaRow>
{
};

} // namespace

TEST_P(KyPageNewAreaTest, UpperLeftOnScreenWhateverTheTilt)
{
    KyScene spread(true);
    auto *page = new KyPage(KyPageType(KyPageTypeNormalPage), QSize(2000, 1400));
    spread.addPages(KyPageList(page));
    page->setTilt(KyAngle(GetParam().tilt));
    ASSERT_EQ(page->tilt(), KyAngle(GetParam().tilt));
    EXPECT_EQ(page->findRectForNewArea(), GetParam().expected);
}

// Half the page wide, three quarters of that high.
INSTANTIATE_TEST_SUITE_P(Rows, KyPageNewAreaTest,
                         ::testing::Values(NewAreaRow{"upright", 0, {100, 100, 1000, 750}},
                                           NewAreaRow{"halfTurn", 180, {100, 100, 1000, 750}},
                                           NewAreaRow{"turnedLeft", 270, {1025, 225, 1000, 750}},
                                           NewAreaRow{"turnedRight", 90, {-25, 425, 1000, 750}}),
                         [](const ::testing::TestParamInfo<NewAreaRow> &info) { return std::string(info.param.name); });
