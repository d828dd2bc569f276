#include "KyCorner.h"
#include "KyMerrowinPosition.h"
#include "KyMerrowinPositionList.h"
#include "KyPage.h"
#include "KyScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct PositionTestPage
{
    KyPageTypeEnum type;
    QSize size;
};

std::unique_ptr<KyScene> positionTestSpread(bool horizontal, const QList<PositionTestPage> &pages)
{
    auto scene = std::make_unique<KyScene>(horizontal);
    KyPageList list;
    for (const PositionTestPage &page : pages)
        list.append(new KyPage(page.type, page.size));
    scene->addPages(list);
    return scene;
}

void expectNear(const QPointF &actual, const QPointF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << "y";
}

// Two pages of 2000 x 1500 side by side.
class KyMerrowinPositionTest : public ::testing::Test
{
protected:
    std::unique_ptr<KyScene> spread = positionTestSpread(
        true, {{KyPageTypeNormalPage, QSize(2000, 1500)}, {KyPageTypeNormalPage, QSize(2000, 1500)}});
    KyPage *left() const { return spread->pages().at(0); }
    KyPage *right() const { return spread->pages().at(1); }
};

} // namespace

TEST_F(KyMerrowinPositionTest, KindsOfPosition)
{
    const KyMerrowinPosition none;
    EXPECT_FALSE(none.isValid());
    EXPECT_TRUE(none.isRect());
    EXPECT_FALSE(none.isPoint());
    EXPECT_FALSE(none.isPage());
    EXPECT_EQ(none.zPosition(), 1);
    EXPECT_EQ(none, KyMerrowinPosition());

    const KyMerrowinPosition withoutPage(static_cast<KyPage *>(nullptr));
    EXPECT_FALSE(withoutPage.isValid());
    EXPECT_EQ(withoutPage.size(), QSizeF(-1, -1));

    KyMerrowinPosition whole(left());
    EXPECT_TRUE(whole.isValid());
    EXPECT_TRUE(whole.isPage());
    EXPECT_EQ(whole.rectF(), QRectF(0, 0, 2000, 1500));
    EXPECT_EQ(whole.usablePageSize(), QSize(2000, 1500));
    // Where the page-sized rectangle lies is not asked; its size is.
    whole.translate(QPointF(300, -20));
    EXPECT_TRUE(whole.isPage());
    whole.setRect(QRectF(0, 0, 2000, 1499));
    EXPECT_FALSE(whole.isPage());

    KyMerrowinPosition point(left(), QPointF(40.5, 7), 3);
    EXPECT_TRUE(point.isPoint());
    EXPECT_EQ(point.rectF(), QRectF(40.5, 7, 1, 1));
    EXPECT_EQ(point.zPosition(), 3);
    point.setRect(QRectF(40, 7, 20, 1));
    EXPECT_TRUE(point.isRect());

    EXPECT_TRUE(point.isAt(KyPageType(KyPageTypeEnum(KyPageTypeNormalPage | KyPageTypeSpine))));
    EXPECT_FALSE(point.isAt(KyPageTypeSpine));
    EXPECT_FALSE(none.isAt(KyPageTypeAll));
}

TEST_F(KyMerrowinPositionTest, CopiesAreIndependentAndEqualityIsFuzzy)
{
    const KyMerrowinPosition original(left(), KyRotatedRect(QRectF(10, 20, 300, 200), KyAngle(30)), 2);
    KyMerrowinPosition copy = original;
    EXPECT_EQ(copy, original);
    copy.translate(QPointF(5, 0));
    copy.setZPosition(4);
    EXPECT_EQ(original.rectF(), QRectF(10, 20, 300, 200));
    EXPECT_EQ(original.zPosition(), 2);
    EXPECT_NE(copy, original);

    KyMerrowinPosition nearly(left(), KyRotatedRect(QRectF(10 + 1e-13, 20, 300, 200), KyAngle(30)), 2);
    EXPECT_EQ(nearly, original);
    nearly.setZPosition(5);
    EXPECT_NE(nearly, original);
    EXPECT_TRUE(nearly.hasSameXYPosition(original));
    EXPECT_FALSE(nearly.hasSameZPosition(original));
    nearly.copyZPositionFrom(original);
    EXPECT_EQ(nearly, original);

    KyMerrowinPosition otherPage = original;
    otherPage.setPage(right());
    EXPECT_FALSE(otherPage.hasSameXYPosition(original));
    KyMerrowinPosition otherRotation = original;
    otherRotation.rotateBy(KyAngle(1));
    EXPECT_FALSE(otherRotation.hasSameXYPosition(original));
    KyMerrowinPosition otherSize = original;
    otherSize.setRect(QRectF(10, 20, 300.001, 200));
    EXPECT_FALSE(otherSize.hasSameXYPosition(original));
}

TEST_F(KyMerrowinPositionTest, ChangingTheRectangle)
{
    KyMerrowinPosition position(left(), KyRotatedRect(QRectF(10, 20, 100, 50), KyAngle(90)), 1);
    position.setTopLeft(QPointF(0, 0));
    EXPECT_EQ(position.rectF(), QRectF(0, 0, 110, 70));
    EXPECT_EQ(position.rotation(), KyAngle(90));
    position.setPoint(QPointF(3, 4));
    EXPECT_EQ(position.rectF(), QRectF(3, 4, 1, 1));
    EXPECT_EQ(position.rotation(), KyAngle(90));

    position.setRect(QRectF(10, 20, 100.7, 50.9));
    const QPointF centre = position.center();
    position.tilt();
    EXPECT_EQ(position.size(), QSizeF(50, 100));
    expectNear(position.center(), centre);

    position.setRect(QRectF(0, 0, 100, 100));
    position.resizeToAspectRatio(0);
    position.resizeToAspectRatio(std::numeric_limits<double>::quiet_NaN());
    position.resizeToAspectRatio(std::numeric_limits<double>::infinity());
    EXPECT_EQ(position.rectF(), QRectF(0, 0, 100, 100));
    position.resizeToAspectRatio(2);
    EXPECT_EQ(position.rectF(), QRectF(0, 25, 100, 50));
}

class KyMerrowinPositionCornerTest : public ::testing::TestWithParam<int>
{
protected:
    KyPage page{KyPageTypeNormalPage, QSize(2000, 1500)};
    KyMerrowinPosition position{&page, KyRotatedRect(QRectF(100, 200, 300, 120), KyAngle(GetParam())), 1};
};

TEST_P(KyMerrowinPositionCornerTest, MovingATurnedCornerPutsItOnThePoint)
{
    const QPointF target(-37.25, 512.5);
    struct Move
    {
        const char *name;
        void (KyMerrowinPosition::*move)(const QPointF &);
        QPointF (KyMerrowinPosition::*corner)() const;
        KyCornerEnum byCorner;
    };
    const Move moves[] = {
        {"top-left", &KyMerrowinPosition::moveTopLeftRotatedTo, &KyMerrowinPosition::topLeftRotated, KyCornerTopLeft},
        {"top-right", &KyMerrowinPosition::moveTopRightRotatedTo, &KyMerrowinPosition::topRightRotated,
         KyCornerTopRight},
        {"bottom-left", &KyMerrowinPosition::moveBottomLeftRotatedTo, &KyMerrowinPosition::bottomLeftRotated,
         KyCornerBottomLeft},
        {"bottom-right", &KyMerrowinPosition::moveBottomRightRotatedTo, &KyMerrowinPosition::bottomRightRotated,
         KyCornerBottomRight},
    };
    for (const Move &move : moves) {
        SCOPED_TRACE(move.name);
        KyMerrowinPosition moved = position;
        (moved.*move.move)(target);
        expectNear((moved.*move.corner)(), target);
        EXPECT_EQ(moved.size(), position.size());
        EXPECT_EQ(moved.rotation(), position.rotation());

        KyMerrowinPosition byCorner = position;
        byCorner.moveCenterToCorner(KyCorner(move.byCorner), target);
        expectNear((byCorner.*move.corner)(), target);
    }

    KyMerrowinPosition centred = position;
    centred.moveCenterToCorner(KyCorner(KyCornerCenter), target);
    expectNear(centred.center(), target);
    KyMerrowinPosition unchanged = position;
    unchanged.moveCenterToCorner(KyCorner(KyCornerNone), target);
    unchanged.moveCenterToCorner(KyCorner(KyCornerEnum(KyCornerTopLeft | KyCornerTopRight)), target);
    EXPECT_EQ(unchanged.rectF(), position.rectF());
}

TEST_P(KyMerrowinPositionCornerTest, OwnFrameAndPageCoordinatesConvertBothWays)
{
    expectNear(position.transformFrom(QPointF(0, 0)), position.topLeftRotated());
    expectNear(position.transformFrom(QPointF(300, 120)), position.bottomRightRotated());
    expectNear(position.transformFrom(QPointF(300, 0)), position.topRightRotated());
    const QPointF inside(17.5, 99);
    expectNear(position.transformTo(position.transformFrom(inside)), inside);
    expectNear(position.transformFrom(position.transformTo(inside)), inside);
}

INSTANTIATE_TEST_SUITE_P(Rotations, KyMerrowinPositionCornerTest, ::testing::Values(0, 30, 90, 180, 270, 333),
                         [](const ::testing::TestParamInfo<int> &info) { return "degrees" + std::to_string(info.param); });

TEST_F(KyMerrowinPositionTest, ExtremeValuesNameTheFirstCornerHoldingThem)
{
    KyMerrowinPosition straight(left(), KyRotatedRect(QRectF(0, 0, 200, 100)), 1);
    KyCorner corner;
    EXPECT_EQ(straight.leftMostValue(&corner), 0);
    EXPECT_EQ(corner, KyCornerTopLeft);
    EXPECT_EQ(straight.rightMostValue(&corner), 200);
    EXPECT_EQ(corner, KyCornerBottomRight);
    EXPECT_EQ(straight.topMostValue(&corner), 0);
    EXPECT_EQ(corner, KyCornerTopLeft);
    EXPECT_EQ(straight.bottomMostValue(&corner), 100);
    EXPECT_EQ(corner, KyCornerBottomLeft);

    // A quarter turn clockwise about (100, 50): the top-left corner goes to
    // (150, -50), the bottom-left one to (50, -50).
    KyMerrowinPosition turned(left(), KyRotatedRect(QRectF(0, 0, 200, 100), KyAngle(90)), 1);
    EXPECT_EQ(turned.leftMostValue(&corner), 50);
    EXPECT_EQ(corner, KyCornerBottomLeft);
    EXPECT_EQ(turned.rightMostValue(&corner), 150);
    EXPECT_EQ(corner, KyCornerTopLeft);
    EXPECT_EQ(turned.topMostValue(&corner), -50);
    EXPECT_EQ(corner, KyCornerTopLeft);
    EXPECT_EQ(turned.bottomMostValue(&corner), 150);
    EXPECT_EQ(corner, KyCornerBottomRight);
    EXPECT_EQ(turned.leftMostValue(), 50);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    KyMerrowinPosition broken(left(), KyRotatedRect(QRectF(nan, nan, 1, 1)), 1);
    KyCorner untouched(KyCornerCenter);
    broken.leftMostValue(&untouched);
    EXPECT_EQ(untouched, KyCornerCenter);
}

namespace {

struct NormalizeRow
{
    const char *name;
    int startPage;
    double centreX;
    int expectedPage;
    double expectedCentreX;
};

class KyMerrowinPositionNormalizeTest : public ::testing::TestWithParam<NormalizeRow>
{
protected:
    std::unique_ptr<KyScene> spread = positionTestSpread(
        true, {{KyPageTypeNormalPage, QSize(2000, 1500)}, {KyPageTypeNormalPage, QSize(2000, 1500)}});
};

} // namespace

TEST_P(KyMerrowinPositionNormalizeTest, TheCentreChoosesThePage)
{
    const NormalizeRow &row = GetParam();
    KyPage *start = spread->pages().at(row.startPage);
    KyMerrowinPosition position(start, KyRotatedRect(QRectF(0, 650, 100, 200), KyAngle(45)), 7);
    position.moveCenterTo(QPointF(row.centreX, 750));

    const KyMerrowinPosition normalized = position.normalized();
    EXPECT_EQ(normalized.page(), spread->pages().at(row.expectedPage));
    EXPECT_DOUBLE_EQ(normalized.center().x(), row.expectedCentreX);
    EXPECT_DOUBLE_EQ(normalized.center().y(), 750);
    EXPECT_EQ(normalized.rotation(), KyAngle(45));
    EXPECT_EQ(normalized.zPosition(), 7);
    EXPECT_EQ(position.page(), start);
}

INSTANTIATE_TEST_SUITE_P(
    TwoPages, KyMerrowinPositionNormalizeTest,
    ::testing::Values(NormalizeRow{"onFirstPage", 0, 500, 0, 500},
                      NormalizeRow{"onLeftEdgeOfSecondPage", 0, 2000, 0, 2000},
                      NormalizeRow{"justInsideSecondPage", 0, 2000.5, 1, 0.5},
                      NormalizeRow{"onLeftEdgeOfFirstPage", 0, 0, 0, 0},
                      NormalizeRow{"farRight", 0, 9000, 1, 7000},
                      NormalizeRow{"farLeft", 1, -5000, 0, -3000},
                      NormalizeRow{"fromSecondOntoFirst", 1, -100, 0, 1900}),
    [](const ::testing::TestParamInfo<NormalizeRow> &info) { return std::string(info.param.name); });

TEST(KyMerrowinPositionSpreadTest, NormalizingSkipsEmptyPagesAndFollowsVerticalSpreads)
{
    auto cover = positionTestSpread(true, {{KyPageTypeEmptyPage, QSize(2000, 1500)},
                                           {KyPageTypeNormalPage, QSize(2000, 1500)}});
    KyPage *empty = cover->pages().at(0);
    KyPage *normal = cover->pages().at(1);
    const KyMerrowinPosition onEmpty(empty, KyRotatedRect(QRectF(900, 0, 200, 100)), 1);
    const KyMerrowinPosition normalized = onEmpty.normalized();
    EXPECT_EQ(normalized.page(), normal);
    EXPECT_EQ(normalized.rectF(), QRectF(-1100, 0, 200, 100));

    auto blank = positionTestSpread(true, {{KyPageTypeEmptyPage, QSize(2000, 1500)}});
    const KyMerrowinPosition nowhere = KyMerrowinPosition(blank->pages().at(0), QPointF(5, 5)).normalized();
    EXPECT_FALSE(nowhere.isValid());

    KyPage loose(KyPageTypeNormalPage, QSize(100, 100));
    const KyMerrowinPosition withoutScene(&loose, KyRotatedRect(QRectF(500, 0, 10, 10)), 1);
    EXPECT_EQ(withoutScene.normalized(), withoutScene);

    auto table = positionTestSpread(false, {{KyPageTypeNormalPage, QSize(3000, 1000)},
                                            {KyPageTypeNormalPage, QSize(3000, 1000)}});
    const KyMerrowinPosition low(table->pages().at(0), KyRotatedRect(QRectF(2500, 1400, 10, 10)), 1);
    const KyMerrowinPosition onBottom = low.normalized();
    EXPECT_EQ(onBottom.page(), table->pages().at(1));
    EXPECT_EQ(onBottom.rectF(), QRectF(2500, 400, 10, 10));
}

TEST(KyMerrowinPositionSpreadTest, ConvertingBetweenPagesUsesTheSpreadOffsets)
{
    auto spread = positionTestSpread(true, {{KyPageTypeNormalPage, QSize(2000, 1500)},
                                            {KyPageTypeNormalPage, QSize(1000, 1000)}});
    KyPage *first = spread->pages().at(0);
    KyPage *second = spread->pages().at(1);
    const KyMerrowinPosition onSecond(second, KyRotatedRect(QRectF(10, 20, 30, 40), KyAngle(10)), 2);

    const KyMerrowinPosition onFirst = onSecond.normalizeToFirstPageOfScene();
    EXPECT_EQ(onFirst.page(), first);
    EXPECT_EQ(onFirst.rectF(), QRectF(2010, 270, 30, 40));
    EXPECT_EQ(onFirst.rotation(), KyAngle(10));
    EXPECT_EQ(onFirst.zPosition(), 2);
    EXPECT_EQ(onSecond.normalizedToFirstPageOfScene(), onFirst);
    EXPECT_EQ(onFirst.normalizeToLastPageOfScene(), onSecond);
    EXPECT_EQ(onFirst.translateMeToCoordinateSystemOf(second), onSecond);
    EXPECT_EQ(onSecond.translateMeToTheSameCoordinateSystemAs(KyMerrowinPosition(first)), onFirst);
    EXPECT_EQ(onSecond.translateMeToCoordinateSystemOf(nullptr), onSecond);

    // The other scene lays the same two pages out the other way round; it
    // gives them back before it ends, since it must not destroy them.
    KyScene other(false);
    other.addPages(KyPageList({second, first}));
    const KyMerrowinPosition viaOther = onSecond.translateMeToCoordinateSystemOf(&other, first);
    EXPECT_EQ(viaOther.page(), first);
    EXPECT_EQ(viaOther.rectF(), QRectF(10, -980, 30, 40));
    EXPECT_EQ(other.removeLastPage(), first);
    EXPECT_EQ(other.removeLastPage(), second);
    first->setScene(spread.get());
    second->setScene(spread.get());
}

TEST(KyMerrowinPositionSpreadTest, TurningAboutAPivotOnAnotherPage)
{
    auto spread = positionTestSpread(true, {{KyPageTypeNormalPage, QSize(2000, 1500)},
                                            {KyPageTypeNormalPage, QSize(2000, 1500)}});
    KyMerrowinPosition own(spread->pages().at(0), KyRotatedRect(QRectF(1890, 0, 20, 10), KyAngle(10)), 1);
    const KyMerrowinPosition pivot(spread->pages().at(1), KyRotatedRect(QRectF(-5, 0, 10, 10)), 1);
    own.rotateAroundPoint(pivot, KyAngle(180));
    expectNear(own.center(), QPointF(2100, 5));
    EXPECT_EQ(own.rotation(), KyAngle(190));
    EXPECT_EQ(own.size(), QSizeF(20, 10));
}

TEST_F(KyMerrowinPositionTest, ListBoundsTurnedTopLeftCornersAndUnturnedSizes)
{
    EXPECT_EQ(KyMerrowinPositionList().boundingRect(), QRectF(100000, 100000, -100000, -100000));

    KyMerrowinPositionList list;
    list << KyMerrowinPosition(left(), KyRotatedRect(QRectF(10, 20, 100, 50)), 1)
         // Turned top-left corner (340, 5).
         << KyMerrowinPosition(left(), KyRotatedRect(QRectF(300, 5, 40, 40), KyAngle(90)), 1);
    const QRectF bounds = list.boundingRect();
    EXPECT_NEAR(bounds.left(), 10, 1e-9);
    EXPECT_NEAR(bounds.top(), 5, 1e-9);
    EXPECT_NEAR(bounds.right(), 380, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 70, 1e-9);
}
