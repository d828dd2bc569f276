#include "KyAreaAbstractList.h"
#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyScene.h"
#include "KyStretchFactor.h"
#include "KyTestArea.h"
#include "KyTwoPageSpreadTest.h"

#include <QDebug>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

void expectSameRect(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << "y";
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << "width";
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << "height";
}

// Two pages of 2000 x 3000 side by side: the spread without bleed is
// 4000 x 3000, so no side may grow beyond 6000.
class KyMerrowinPositionAreasTest : public KyTwoPageSpreadTest
{
protected:
    KyMerrowinPositionAreasTest() : KyTwoPageSpreadTest(QSize(2000, 3000)) {}

    KyTestArea *putOn(KyPage *page, const QRectF &rect, const KyAreaType &type, int z,
                      const KyAngle &rotation = KyAngle())
    {
        KyTestArea *area = make(page, rect, type, z, rotation);
        page->appendArea(area, false);
        return area;
    }
};

} // namespace

TEST_F(KyMerrowinPositionAreasTest, TextFormNamesCentreSizeZRotationAndPage)
{
    const KyMerrowinPosition none;
    EXPECT_EQ(none.toString(), QStringLiteral("rect: (center: 0,0) - (size: 0x0), z: 1 . rotation 0. Page=nullptr"));

    // Doubles in the general format with six significant digits.
    const KyMerrowinPosition far(nullptr, KyRotatedRect(QRectF(1234567, 10.25, 1, 0.125), KyAngle(-90)), -3);
    EXPECT_EQ(far.toString(), QStringLiteral("rect: (center: 1.23457e+06,10.3125) - (size: 1x0.125), z: -3 . "
                                             "rotation 270. Page=nullptr"));

    const KyMerrowinPosition onPage(left(), KyRotatedRect(QRectF(100, 200, 50, 40)), 2);
    EXPECT_EQ(onPage.toString(), QStringLiteral("rect: (center: 125,220) - (size: 50x40), z: 2 . rotation 0. Page=%1")
                                     .arg(left()->visiblePageNumber()));

    QString written;
    QDebug(&written) << onPage;
    // The stream adds its usual separating blank after the value.
    EXPECT_EQ(written.trimmed(), QStringLiteral("KyMerrowinPosition ") + onPage.toString());
}

TEST_F(KyMerrowinPositionAreasTest, ModelIsThePagesAndNullWithoutPage)
{
    EXPECT_EQ(KyMerrowinPosition().model(), nullptr);
    EXPECT_EQ(KyMerrowinPosition(left()).model(), left()->model());
}

TEST_F(KyMerrowinPositionAreasTest, PositionsInTheFrameOfAnArea)
{
    // Turned a quarter: the area's own top-left corner lies top right on screen.
    KyTestArea *area = putOn(left(), QRectF(100, 100, 200, 100), KyAreaType(KyAreaTypeTextArea), 1, KyAngle(90));
    const KyMerrowinPosition own = area->position();

    const KyMerrowinPosition corner(area, QPointF(0, 0), 5);
    EXPECT_EQ(corner.page(), left());
    EXPECT_TRUE(corner.isPoint());
    EXPECT_TRUE(corner.rotation().isNull());
    EXPECT_EQ(corner.zPosition(), 5);
    EXPECT_NEAR(corner.topLeft().x(), own.topLeftRotated().x(), 1e-9);
    EXPECT_NEAR(corner.topLeft().y(), own.topLeftRotated().y(), 1e-9);

    // The whole frame gives the area's own rectangle and rotation back.
    const KyMerrowinPosition whole(area, QRectF(0, 0, 200, 100), 1);
    expectSameRect(whole.rectF(), own.rectF());
    EXPECT_EQ(whole.rotation(), KyAngle(90));

    // The right quarter of the frame keeps its size and is centred where its
    // centre falls on the page.
    const KyMerrowinPosition quarter(area, QRectF(150, 0, 50, 100), 1);
    EXPECT_EQ(quarter.size(), QSizeF(50, 100));
    EXPECT_NEAR(quarter.center().x(), own.transformFrom(QPointF(175, 50)).x(), 1e-9);
    EXPECT_NEAR(quarter.center().y(), own.transformFrom(QPointF(175, 50)).y(), 1e-9);
    EXPECT_EQ(quarter.rotation(), KyAngle(90));

    const KyMerrowinPosition loose(static_cast<KyAreaAbstract *>(nullptr), QRectF(1, 2, 3, 4), 1);
    EXPECT_FALSE(loose.isValid());
}

TEST_F(KyMerrowinPositionAreasTest, StretchKeepsTheCentreOrScalesThePlaceAndNeverOutgrowsTheSpread)
{
    EXPECT_DOUBLE_EQ(KyMerrowinPosition(left()).maxSideLength(), 6000);
    EXPECT_EQ(KyMerrowinPosition().maxSideLength(), 0);

    const KyMerrowinPosition start(left(), KyRotatedRect(QRectF(100, 100, 1000, 500)), 3);

    KyMerrowinPosition inPlace(start);
    inPlace.stretch(KyStretchFactor(2, 3), false, true);
    expectSameRect(inPlace.rectF(), QRectF(-400, -400, 2000, 1500));
    EXPECT_EQ(inPlace.zPosition(), 3);

    KyMerrowinPosition moved(start);
    moved.stretch(KyStretchFactor(2, 3), true, false);
    expectSameRect(moved.rectF(), QRectF(200, 300, 1000, 500));

    // Ten times would be 10000 x 5000; both sides shrink alike below 6000.
    KyMerrowinPosition huge(start);
    huge.stretch(KyStretchFactor(10, 10), true, true);
    expectSameRect(huge.rectF(), QRectF(1000, 1000, 6000, 3000));
    EXPECT_EQ(start.rectF(), QRectF(100, 100, 1000, 500)) << "the original stays";
}

TEST_F(KyMerrowinPositionAreasTest, StretchOfAQuarterTurnFollowsTheScreenAxes)
{
    // Turned by 90 degrees its unrotated width runs up the screen, so the
    // vertical factor lengthens it.
    KyMerrowinPosition turned(left(), KyRotatedRect(QRectF(100, 100, 400, 200), KyAngle(90)), 1);
    turned.stretch(KyStretchFactor(1, 2), false, true);
    expectSameRect(turned.rectF(), QRectF(-100, 100, 800, 200));
    EXPECT_EQ(turned.rotation(), KyAngle(90));
}

TEST_F(KyMerrowinPositionAreasTest, StretchWithoutSpreadOrWithABrokenFactorChangesNothing)
{
    KyMerrowinPosition loose(nullptr, KyRotatedRect(QRectF(1, 2, 30, 40)), 1);
    loose.stretch(KyStretchFactor(2, 2), true, true);
    EXPECT_EQ(loose.rectF(), QRectF(1, 2, 30, 40));

    KyMerrowinPosition placed(left(), KyRotatedRect(QRectF(1, 2, 30, 40)), 1);
    placed.stretch(KyStretchFactor(std::numeric_limits<double>::quiet_NaN(), 2), true, true);
    placed.stretch(KyStretchFactor(2, std::numeric_limits<double>::infinity()), true, true);
    EXPECT_EQ(placed.rectF(), QRectF(1, 2, 30, 40));
}

TEST_F(KyMerrowinPositionAreasTest, AreasAtAPositionComeFromEveryPageOfTheSpread)
{
    KyTestArea *onLeft = putOn(left(), QRectF(100, 100, 200, 200), KyAreaType(KyAreaTypeImageArea), 102);
    KyTestArea *straddling = putOn(right(), QRectF(-150, 500, 300, 200), KyAreaType(KyAreaTypeImageArea), 101);
    KyTestArea *text = putOn(right(), QRectF(100, 100, 200, 200), KyAreaType(KyAreaTypeTextArea), 7000);
    KyTestArea *lowOnLeft = putOn(left(), QRectF(150, 150, 100, 100), KyAreaType(KyAreaTypeImageArea), 100);

    // The whole left page: the areas lying on it in any real way.
    const KyMerrowinPosition leftPage(left());
    const KyAreaAbstractList found = leftPage.areas(KyAreaType(KyAreaTypeAllAreaTypes), KyAreaIntersectOnPage);
    EXPECT_EQ(found, KyAreaAbstractList({onLeft, lowOnLeft, straddling}));

    // Wholly inside only: the straddling photo drops out, the kind filter
    // keeps the text away.
    EXPECT_EQ(leftPage.areas(KyAreaType(KyAreaTypeImageArea), KyAreaIntersectCompletelyInside),
              KyAreaAbstractList({onLeft, lowOnLeft}));
    EXPECT_EQ(KyMerrowinPosition(right()).areas(KyAreaType(KyAreaTypeTextArea), KyAreaIntersectOnPage),
              KyAreaAbstractList(text));

    EXPECT_EQ(leftPage.imageAreas(), KyAreaAbstractList({lowOnLeft, straddling, onLeft}));
    EXPECT_EQ(leftPage.area(KyAreaType(KyAreaTypeImageArea)), onLeft);
    EXPECT_EQ(leftPage.area(KyAreaType(KyAreaTypeQrCodeArea)), nullptr);

    EXPECT_TRUE(KyMerrowinPosition().areas(KyAreaType(KyAreaTypeAllAreaTypes), KyAreaIntersectOnPage).isEmpty());
}

TEST_F(KyMerrowinPositionAreasTest, TopmostAreaAmongEqualStackingIsFixed)
{
    KyTestArea *first = putOn(left(), QRectF(100, 100, 200, 200), KyAreaType(KyAreaTypeImageArea), 100);
    KyTestArea *second = putOn(left(), QRectF(120, 120, 200, 200), KyAreaType(KyAreaTypeImageArea), 100);
    const KyMerrowinPosition page(left());
    KyAreaAbstract *topmost = page.area(KyAreaType(KyAreaTypeImageArea));
    EXPECT_EQ(topmost, std::less<KyAreaAbstract *>()(first, second) ? second : first);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page.area(KyAreaType(KyAreaTypeImageArea)), topmost);
}

namespace {

struct ProductionPagesRow
{
    const char *name;
    QList<KyPageTypeEnum> types;
    QRectF rect;
    // Indices into the spread's pages.
    QList<int> expected;
};

class KyMerrowinPositionProductionPagesTest : public ::testing::TestWithParam<ProductionPagesRow>
{
};

const QList<KyPageTypeEnum> productionInnerSpread{KyPageTypeNormalPage, KyPageTypeNormalPage};
const QList<KyPageTypeEnum> productionCoverSpread{KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeFullCover};

} // namespace

TEST_P(KyMerrowinPositionProductionPagesTest, PagesAnAreaIsPrintedOn)
{
    const ProductionPagesRow &row = GetParam();
    KyScene spread(true);
    KyPageList pages;
    for (KyPageTypeEnum type : row.types)
        pages.append(new KyPage(KyPageType(type), QSize(1000, 1000)));
    spread.addPages(pages);

    // The rectangle is given on the spread's last page.
    const KyPageList printed = KyMerrowinPosition(pages.last(), KyRotatedRect(row.rect), 1).productionPages();
    KyPageList expected;
    for (int index : row.expected)
        expected.append(pages.at(index));
    EXPECT_EQ(printed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyMerrowinPositionProductionPagesTest,
    ::testing::Values(
        // Pages printed one by one: the pages the position lies on.
        ProductionPagesRow{"normalPagesBoth", productionInnerSpread, {-100, 100, 300, 300}, {0, 1}},
        ProductionPagesRow{"normalPagesOne", productionInnerSpread, {100, 100, 300, 300}, {1}},
        // A cover is printed as one piece, carried by its first page.
        ProductionPagesRow{"coverAsOnePiece", productionCoverSpread, {100, 100, 300, 300}, {0}},
        ProductionPagesRow{"coverOffEveryPage", productionCoverSpread, {5000, 5000, 10, 10}, {}}),
    [](const ::testing::TestParamInfo<ProductionPagesRow> &info) { return std::string(info.param.name); });

TEST(KyMerrowinPositionProductionPagesPlainTest, WithoutPageThereIsNothingToPrintOn)
{
    EXPECT_TRUE(KyMerrowinPosition().productionPages().isEmpty());
}
