#include "KyGeoValuesTestPrinters.h"
#include "KyMapProjection.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QRectF>

#include <cmath>
#include <limits>

namespace {

KyGeoPositionRect geoRect(double south, double north, double west, double east)
{
    return KyGeoPositionRect(KyLatitudeRange(KyLatitude(south), KyLatitude(north)),
                             KyLongitudeRange(KyLongitude(west), KyLongitude(east)));
}

bool isWholeIntPixel(double value)
{
    return std::isfinite(value) && value == std::trunc(value) && value >= std::numeric_limits<int>::min()
        && value <= std::numeric_limits<int>::max();
}

struct FittingCase
{
    const char *name;
    KyGeoPositionRect rect;
    QSize size;
    double south;
    double north;
    double west;
    double east;
    double worldSize;
};

void PrintTo(const FittingCase &c, std::ostream *os)
{
    *os << c.name;
}

const FittingCase fittingCases[] = {
    {"squareImageHeightensTheLatitudes", geoRect(40, 60, -10, 30), QSize(1000, 1000), 36.77, 62.00, -10, 30, 9000},
    {"wideImageWidensTheLongitudes", geoRect(40, 60, -10, 30), QSize(1000, 100), 40, 60, -148.72, 168.72, 1134.05},
    {"nearlyMatchingAspectBarelyChanges", geoRect(-10, 10, 0, 20), QSize(400, 402), -10, 10, 0, 20, 7199.17},
    {"acrossTheDateLine", geoRect(-20, 10, 170, -170), QSize(200, 300), -20, 10, 169.843, -169.843, 3544.45},
};

class KyMapProjectionFitting : public ::testing::TestWithParam<FittingCase>
{
};

TEST_P(KyMapProjectionFitting, showsTheFittedRectangleWithSquarePixels)
{
    const FittingCase &c = GetParam();
    const KyMapProjection projection(c.rect, c.size);
    ASSERT_TRUE(projection.isValid());
    const KyGeoPositionRect fitted = projection.resultBoundingBox();
    EXPECT_NEAR(fitted.south().decimalDegrees(), c.south, 0.01);
    EXPECT_NEAR(fitted.north().decimalDegrees(), c.north, 0.01);
    EXPECT_NEAR(fitted.west().decimalDegrees(), c.west, 0.01);
    EXPECT_NEAR(fitted.east().decimalDegrees(), c.east, 0.01);
    EXPECT_NEAR(projection.worldSize(), c.worldSize, c.worldSize * 0.002);
    EXPECT_TRUE(fitted.contains(c.rect)) << "fitting only ever adds";

    EXPECT_EQ(projection.projectate(fitted.northWest()), QPointF(0, 0));
    // Positions are not shifted by a turn: the east edge of a rectangle across
    // the date line is reached beyond 180.
    double east = fitted.east().decimalDegrees();
    if (fitted.longitudeRange().crossesDateLine())
        east += 360.0;
    const QPointF southEast = projection.projectate(KyGeoPosition(fitted.south().decimalDegrees(), east));
    EXPECT_NEAR(southEast.x(), c.size.width(), 1.0);
    EXPECT_NEAR(southEast.y(), c.size.height(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(KyMapProjection, KyMapProjectionFitting, ::testing::ValuesIn(fittingCases),
                         [](const ::testing::TestParamInfo<FittingCase> &info) { return info.param.name; });

TEST(KyMapProjection, imageEdgesSitWhereTheWorldSquareSaysSo)
{
    const KyMapProjection projection(KyGeoPositionRect::europeanUnion(), QSize(1000, 1000));
    // x of longitude -180 is minus the image's offset in the world square.
    EXPECT_EQ(projection.projectate(KyGeoPosition(50.0, -180.0)).x(), -4250.0);
    EXPECT_EQ(projection.projectate(KyGeoPosition(50.0, 10.0)).x(), 500.0);
    EXPECT_EQ(projection.projectate(KyGeoPosition(50.0, 30.0)).x(), 1000.0);
}

TEST(KyMapProjection, positionToPixelAndBackWithinOnePixel)
{
    struct Case
    {
        KyGeoPositionRect rect;
        QSize size;
    };
    const Case cases[] = {
        {KyGeoPositionRect::europeanUnion(), QSize(1000, 1000)},
        {KyGeoPositionRect::europeanUnion(), QSize(1000, 100)},
        {geoRect(-45, -10, 110, 155), QSize(640, 480)},
        {geoRect(-20, 10, 170, -170), QSize(300, 200)},
        {geoRect(60, 80, -60, 30), QSize(257, 1031)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rect.toString(false).toStdString());
        const KyMapProjection projection(c.rect, c.size);
        ASSERT_TRUE(projection.isValid());
        int checked = 0;
        for (int x = 0; x <= c.size.width(); x += c.size.width() / 7) {
            for (int y = 0; y <= c.size.height(); y += c.size.height() / 5) {
                const QPoint pixel(x, y);
                const KyGeoPosition position = projection.convert(pixel);
                ASSERT_TRUE(position.isValid()) << x << "," << y;
                // A tall image reaches beyond the world square, where every
                // pixel projects back onto its edge.
                if (std::abs(position.latitude().decimalDegrees()) > KyMapProjection::MaximumLatitude)
                    continue;
                ++checked;
                const QPointF back = projection.projectate(position);
                EXPECT_LE(std::abs(back.x() - x), 1.0) << x << "," << y;
                EXPECT_LE(std::abs(back.y() - y), 1.0) << x << "," << y;

                // And from the position's side: the pixel it lands on leads
                // back to a position less than one pixel's span away.
                const KyGeoPosition again = projection.convert(back.toPoint());
                const double onePixel = 360.0 / projection.worldSize();
                EXPECT_LE(std::abs(again.longitude().decimalDegrees() - position.longitude().decimalDegrees()), onePixel);
                EXPECT_LE(std::abs(again.latitude().decimalDegrees() - position.latitude().decimalDegrees()), onePixel);
            }
        }
        EXPECT_GE(checked, 24);
    }
}

TEST(KyMapProjection, acrossTheDateLineTheEastBoundMovesBeyond180)
{
    const KyMapProjection projection(geoRect(-20, 10, 170, -170), QSize(200, 300));
    const KyGeoPositionRect fitted = projection.resultBoundingBox();
    EXPECT_TRUE(fitted.longitudeRange().crossesDateLine());
    EXPECT_NEAR(fitted.east().decimalDegrees(), -169.843, 0.001) << "190.157 comes back as a western longitude";

    const QPointF east = projection.projectate(KyGeoPosition(0.0, 175.0));
    EXPECT_GT(east.x(), 0.0);
    EXPECT_LT(east.x(), 200.0);
    // Positions are not shifted by a turn: -175 lies one world width to the
    // left of where 185 would be, far outside the image.
    const QPointF west = projection.projectate(KyGeoPosition(0.0, -175.0));
    EXPECT_NEAR(west.x(), east.x() + 10.0 / 360.0 * projection.worldSize() - projection.worldSize(), 1.0);
    EXPECT_LT(west.x(), -200.0);
}

struct DegenerateCase
{
    const char *name;
    KyGeoPositionRect rect;
    QSize size;
};

void PrintTo(const DegenerateCase &c, std::ostream *os)
{
    *os << c.name;
}

const DegenerateCase degenerateCases[] = {
    {"singlePosition", geoRect(50, 50, 8, 8), QSize(400, 300)},
    {"emptyImage", KyGeoPositionRect::europeanUnion(), QSize(0, 0)},
    {"noImageWidth", KyGeoPositionRect::europeanUnion(), QSize(0, 300)},
    {"noImageHeight", KyGeoPositionRect::europeanUnion(), QSize(400, 0)},
    {"invalidSize", KyGeoPositionRect::europeanUnion(), QSize()},
    {"unsetRectangle", KyGeoPositionRect(), QSize(400, 300)},
    {"southAboveNorth", geoRect(60, 40, -10, 30), QSize(400, 300)},
    {"bothBeyondTheMercatorEdge", geoRect(86, 89, 8, 8), QSize(400, 300)},
};

class KyMapProjectionDegenerate : public ::testing::TestWithParam<DegenerateCase>
{
};

TEST_P(KyMapProjectionDegenerate, hasNoScaleButStaysDefined)
{
    const DegenerateCase &c = GetParam();
    const KyMapProjection projection(c.rect, c.size);
    EXPECT_FALSE(projection.isValid());
    EXPECT_EQ(projection.worldSize(), 0.0);

    const QPointF pixel = projection.projectate(KyGeoPosition(50.0, 8.0));
    EXPECT_TRUE(isWholeIntPixel(pixel.x()));
    EXPECT_TRUE(isWholeIntPixel(pixel.y()));
    EXPECT_FALSE(QRectF(0, 0, 400, 300).contains(pixel)) << "no position lands on a real pixel";
    EXPECT_FALSE(projection.convert(QPoint(10, 10)).isValid());
    EXPECT_FALSE(projection.resultBoundingBox().isValid());
}

INSTANTIATE_TEST_SUITE_P(KyMapProjection, KyMapProjectionDegenerate, ::testing::ValuesIn(degenerateCases),
                         [](const ::testing::TestParamInfo<DegenerateCase> &info) { return info.param.name; });

TEST(KyMapProjection, rectanglesTouchingAPoleOrWithoutWidthStillFit)
{
    struct Case
    {
        KyGeoPositionRect rect;
        QSize size;
    };
    const Case cases[] = {
        {geoRect(-90, 90, -180, 180), QSize(512, 512)},
        {geoRect(70, 90, -20, 20), QSize(300, 100)},
        {geoRect(40, 60, 10, 10), QSize(300, 200)},
        {geoRect(50, 50, -10, 30), QSize(300, 200)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rect.toString(false).toStdString());
        const KyMapProjection projection(c.rect, c.size);
        ASSERT_TRUE(projection.isValid());
        EXPECT_TRUE(std::isfinite(projection.worldSize()));
        EXPECT_GE(projection.worldSize(), std::min(c.size.width(), c.size.height()) - 1e-6)
            << "the whole world is at least as large as the image's shorter side";
        const KyGeoPositionRect fitted = projection.resultBoundingBox();
        EXPECT_TRUE(fitted.isValid());
        EXPECT_EQ(projection.projectate(fitted.northWest()), QPointF(0, 0));
        EXPECT_TRUE(fitted.contains(c.rect.center()));
    }

    const KyMapProjection world(geoRect(-90, 90, -180, 180), QSize(512, 512));
    EXPECT_EQ(world.resultBoundingBox(), geoRect(-KyMapProjection::MaximumLatitude, KyMapProjection::MaximumLatitude,
                                              -180, 180))
        << "the Mercator square is the whole world";
    EXPECT_NEAR(world.worldSize(), 512.0, 1e-6);
}

TEST(KyMapProjection, polesLieOnTheEdgeOfTheWorldSquare)
{
    const KyMapProjection projection(KyGeoPositionRect::europeanUnion(), QSize(1000, 1000));
    const QPointF top = projection.projectate(KyGeoPosition(KyMapProjection::MaximumLatitude, 10.0));
    const QPointF bottom = projection.projectate(KyGeoPosition(-KyMapProjection::MaximumLatitude, 10.0));
    EXPECT_NEAR(bottom.y() - top.y(), projection.worldSize(), 1.0) << "the world square is square";
    EXPECT_EQ(projection.projectate(KyGeoPosition(90.0, 10.0)), top);
    EXPECT_EQ(projection.projectate(KyGeoPosition(88.0, 10.0)), top);
    EXPECT_EQ(projection.projectate(KyGeoPosition(-90.0, 10.0)), bottom);
    EXPECT_LT(top.y(), 0.0);
    EXPECT_GT(bottom.y(), 1000.0);
}

TEST(KyMapProjection, positionsWithoutAPlaceComeBackAsWholeNumbersOffTheImage)
{
    // Wide enough to show several copies of the world, where an unset
    // longitude of 720 would otherwise land on a real pixel.
    const KyMapProjection projection(geoRect(-60, 60, -10, 30), QSize(20000, 500));
    ASSERT_GT(20000.0, 3.0 * projection.worldSize());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *name;
        KyGeoPosition position;
    };
    const Case cases[] = {
        {"beyondTheNorthPole", KyGeoPosition(95.0, 10.0)},
        {"beyondTheSouthPole", KyGeoPosition(-90.5, 10.0)},
        {"unset", KyGeoPosition()},
        {"notANumber", KyGeoPosition(nan, 10.0)},
        {"longitudeNotANumber", KyGeoPosition(10.0, nan)},
        {"infiniteLongitude", KyGeoPosition(10.0, infinity)},
        {"infiniteLatitude", KyGeoPosition(-infinity, 10.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF pixel = projection.projectate(c.position);
        ASSERT_TRUE(isWholeIntPixel(pixel.x()));
        ASSERT_TRUE(isWholeIntPixel(pixel.y()));
        EXPECT_FALSE(QRectF(0, 0, 20000, 500).contains(pixel));
        EXPECT_FALSE(QRect(0, 0, 20000, 500).contains(pixel.toPoint())) << "safe to convert";
    }
}

TEST(KyMapProjection, epsilonEqualComparesBothCoordinates)
{
    EXPECT_TRUE(KyMapProjection::epsilonEqual(KyGeoArc(1.0), KyGeoArc(1.5), 0.5)) << "the epsilon itself counts";
    EXPECT_FALSE(KyMapProjection::epsilonEqual(KyGeoArc(1.0), KyGeoArc(1.5001), 0.5));
    EXPECT_FALSE(KyMapProjection::epsilonEqual(KyGeoArc(1.0), KyGeoArc(1.0000001), 0.0)) << "not the arc's tolerance";
    EXPECT_TRUE(KyMapProjection::epsilonEqual(KyGeoPosition(10.0, 20.0), KyGeoPosition(10.05, 19.95), 0.1));
    EXPECT_FALSE(KyMapProjection::epsilonEqual(KyGeoPosition(10.0, 20.0), KyGeoPosition(10.0, 20.2), 0.1));
    EXPECT_FALSE(KyMapProjection::epsilonEqual(KyGeoPosition(10.0, 20.0), KyGeoPosition(10.2, 20.0), 0.1));
}

} // namespace
