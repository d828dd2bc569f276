#include "KyGeoPositionList.h"
#include "KyGeoValuesTestPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(KyGeoPositionList, averageIncludesEveryStoredCoordinate)
{
    EXPECT_EQ((KyGeoPositionList{KyGeoPosition(10.0, 20.0), KyGeoPosition(20.0, 40.0)}.average()),
              KyGeoPosition(15.0, 30.0));
    const KyGeoPosition empty = KyGeoPositionList().average();
    EXPECT_EQ(empty.latitude().decimalDegrees(), 720.0);
    EXPECT_EQ(empty.longitude().decimalDegrees(), 720.0);
    EXPECT_EQ((KyGeoPositionList{KyGeoPosition(10.0, 20.0), KyGeoPosition::null()}.average()), KyGeoPosition(5.0, 10.0))
        << "an invalid position takes part with its stored coordinates";
}

TEST(KyGeoPositionList, boundingBoxSkipsInvalidPositions)
{
    const KyGeoPositionList list{KyGeoPosition(50.0, 8.0), KyGeoPosition(), KyGeoPosition(52.0, 6.0),
                                 KyGeoPosition::null(), KyGeoPosition(51.0, 9.0)};
    EXPECT_EQ(list.boundingBox(), KyGeoPositionRect(KyGeoPosition(50.0, 6.0), KyGeoPosition(52.0, 9.0)));
    EXPECT_EQ(list.center(), KyGeoPosition(51.0, 7.5));
    EXPECT_FALSE(KyGeoPositionList().boundingBox().isValid());
    EXPECT_FALSE(KyGeoPositionList().center().isValid());
}

TEST(KyGeoPositionList, boundingBoxDoesNotStartToCrossTheDateLine)
{
    // Expansion of a plain longitude range never makes it cross, so two
    // positions either side of the date line span nearly the whole world.
    const KyGeoPositionList list{KyGeoPosition(10.0, 170.0), KyGeoPosition(10.0, -170.0)};
    const KyGeoPositionRect box = list.boundingBox();
    EXPECT_EQ(box.west(), KyLongitude(-170.0));
    EXPECT_EQ(box.east(), KyLongitude(170.0));
    EXPECT_EQ(list.center().longitude(), KyLongitude(0.0));
    // The longitude list knows better.
    EXPECT_EQ(list.longitudes().effectiveRange(), KyRange<KyLongitude>(KyLongitude(170.0), KyLongitude(-170.0)));
}

TEST(KyGeoPositionList, coordinateListsKeepTheOrder)
{
    const KyGeoPositionList list{KyGeoPosition(1.0, 2.0), KyGeoPosition(-3.0, 4.0), KyGeoPosition(5.0, -6.0)};
    EXPECT_EQ(list.latitudes(), (KyLatitudeList{KyLatitude(1.0), KyLatitude(-3.0), KyLatitude(5.0)}));
    EXPECT_EQ(list.longitudes(), (KyLongitudeList{KyLongitude(2.0), KyLongitude(4.0), KyLongitude(-6.0)}));
}

TEST(KyGeoPositionList, painterPathRunsThroughEveryPositionInDegrees)
{
    EXPECT_TRUE(KyGeoPositionList().toPainterPath().isEmpty());

    const QPainterPath single = KyGeoPositionList{KyGeoPosition(50.0, 8.0)}.toPainterPath();
    ASSERT_EQ(single.elementCount(), 1);
    EXPECT_TRUE(single.elementAt(0).isMoveTo());

    const KyGeoPositionList list{KyGeoPosition(50.0, 8.0), KyGeoPosition(), KyGeoPosition(51.0, 9.5)};
    const QPainterPath path = list.toPainterPath();
    ASSERT_EQ(path.elementCount(), 3) << "no position is skipped";
    EXPECT_TRUE(path.elementAt(0).isMoveTo());
    EXPECT_TRUE(path.elementAt(1).isLineTo());
    EXPECT_TRUE(path.elementAt(2).isLineTo());
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(8.0, 50.0));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(720.0, 720.0));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(9.5, 51.0));
}

TEST(KyGeoPositionList, strayPositionFilter)
{
    const KyGeoPositionList photos{KyGeoPosition(50.0, 8.0), KyGeoPosition(50.1, 8.1), KyGeoPosition(50.2, 8.2),
                                   KyGeoPosition(50.1, 8.0), KyGeoPosition(10.0, 100.0)};
    const KyGeoPositionList cluster{photos.at(0), photos.at(1), photos.at(2), photos.at(3)};

    EXPECT_EQ(photos.filterStrayPositions(1.2, false, 3), cluster);
    EXPECT_EQ(photos.filterStrayPositions(1.2, true, 3), KyGeoPositionList{KyGeoPosition(10.0, 100.0)})
        << "the flag keeps exactly the others";
    EXPECT_EQ(photos.filterStrayPositions(1.2, false, 6), photos) << "fewer positions than the minimum";

    const KyGeoPositionList two{KyGeoPosition(50.0, 8.0), KyGeoPosition(10.0, 100.0)};
    EXPECT_EQ(two.filterStrayPositions(1.2, false, 3), two);
    EXPECT_TRUE(KyGeoPositionList().filterStrayPositions(1.2, false, 1).isEmpty());
}

} // namespace
