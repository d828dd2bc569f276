#include "KyGPXBeelineCreator.h"

#include "KyGPXTrackSegment.h"
#include "KyLongitudeRange.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct Flight
{
    const char *name;
    KyGeoPosition start;
    KyGeoPosition end;
    int points;
    double northernmost; // NaN: not checked
};

class KyGPXBeelineCreatorFlights : public ::testing::TestWithParam<Flight>
{
};

double northernmostLatitude(const KyGeoPositionList &points)
{
    double north = -90.0;
    for (const KyGeoPosition &p : points)
        north = std::max(north, p.latitude().decimalDegrees());
    return north;
}

TEST_P(KyGPXBeelineCreatorFlights, pointCountAndNorthernmostPoint)
{
    const Flight &f = GetParam();
    const KyGeoPositionList points = KyGPXBeelineCreator(f.start, f.end).createPoints();
    ASSERT_EQ(points.size(), f.points);
    EXPECT_EQ(points.first(), f.start);
    EXPECT_EQ(points.last(), f.end);
    if (!std::isnan(f.northernmost)) {
        EXPECT_NEAR(northernmostLatitude(points), f.northernmost, 0.05);
    }
    // The map ends at 80 degrees; the line may not leave it in between.
    for (int i = 1; i + 1 < points.size(); ++i)
        EXPECT_LE(std::abs(points[i].latitude().decimalDegrees()), 80.0) << i;
}

const double kUnchecked = std::numeric_limits<double>::quiet_NaN();

const Flight kFlights[] = {
    {"frankfurtToNewYork", KyGeoPosition(50.1, 8.7), KyGeoPosition(40.7, -74.0), 42, 54.3},
    {"svalbardToAlaska", KyGeoPosition(78.2, 15.6), KyGeoPosition(71.3, -156.8), 36, 80.0},
    {"acrossTheDateLine", KyGeoPosition(35.0, 170.0), KyGeoPosition(40.0, -170.0), 17, 40.0},
    {"sameLatitude356km", KyGeoPosition(48.137, 11.575), KyGeoPosition(48.137, 16.37), 3, kUnchecked},
    {"below200km", KyGeoPosition(48.137, 11.575), KyGeoPosition(49.0, 12.0), 2, kUnchecked},
    {"sameMeridianFarApart", KyGeoPosition(60.0, 10.0), KyGeoPosition(-30.0, 10.0), 2, 60.0},
    // Invalid ends report no distance and may never meet in longitude:
    // without a guard the halving would never end.
    {"invalidStart", KyGeoPosition(), KyGeoPosition(40.7, -74.0), 2, kUnchecked},
    {"invalidEnd", KyGeoPosition(50.1, 8.7), KyGeoPosition(), 2, kUnchecked},
    {"nullEnd", KyGeoPosition(50.1, 8.7), KyGeoPosition::null(), 2, kUnchecked},
};

INSTANTIATE_TEST_SUITE_P(Beeline, KyGPXBeelineCreatorFlights, ::testing::ValuesIn(kFlights),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KyGPXBeelineCreator, followsTheShorterWayRound)
{
    // Westward over 0 degrees from Svalbard to Alaska, and across 180
    // degrees in the Pacific: every point lies on the shorter arc between
    // the two longitudes.
    const struct
    {
        KyGeoPosition start;
        KyGeoPosition end;
    } cases[] = {
        {KyGeoPosition(78.2, 15.6), KyGeoPosition(71.3, -156.8)},
        {KyGeoPosition(35.0, 170.0), KyGeoPosition(40.0, -170.0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start.toString(false).toStdString());
        const KyLongitudeRange arc = KyLongitudeRange::spawn(c.start.longitude(), c.end.longitude());
        const KyGeoPositionList points = KyGPXBeelineCreator(c.start, c.end).createPoints();
        for (const KyGeoPosition &p : points)
            EXPECT_TRUE(arc.contains(p.longitude())) << p.longitude().decimalDegrees();
    }
}

TEST(KyGPXBeelineCreator, beelineIsOneNamedLineStringDescribedAsFlightLine)
{
    const QDateTime before = QDateTime::currentDateTime();
    const KyGPXTrack track =
        KyGPXBeelineCreator(KyGeoPosition(50.1, 8.7), KyGeoPosition(40.7, -74.0)).createBeeline(QStringLiteral("FRA-JFK"));
    EXPECT_EQ(track.name(), QStringLiteral("FRA-JFK"));
    EXPECT_EQ(track.description(), QStringLiteral("Fluglinie"));
    EXPECT_EQ(track.shape(), KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    ASSERT_EQ(track.segments().size(), 1);
    const QList<KyGPXTrackPoint> points = track.segments().first().trackPoints();
    ASSERT_EQ(points.size(), 42);
    EXPECT_EQ(track.firstPoint(), KyGeoPosition(50.1, 8.7));
    EXPECT_EQ(track.lastPoint(), KyGeoPosition(40.7, -74.0));
    for (const KyGPXTrackPoint &p : points) {
        EXPECT_EQ(p.elevation(), 0);
        EXPECT_TRUE(p.description().isEmpty());
        EXPECT_GE(p.timeStamp(), before);
        EXPECT_LE(p.timeStamp(), QDateTime::currentDateTime());
    }
}

} // namespace
