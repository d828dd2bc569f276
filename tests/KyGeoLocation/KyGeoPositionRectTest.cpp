#include "KyGeoPositionRect.h"
#include "KyGeoValuesTestPrinters.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QUrlQuery>

#include <limits>

namespace {

KyGeoPositionRect rect(double south, double north, double west, double east)
{
    return KyGeoPositionRect(KyLatitudeRange(KyLatitude(south), KyLatitude(north)),
                             KyLongitudeRange(KyLongitude(west), KyLongitude(east)));
}

TEST(KyGeoPositionRect, defaultIsUnsetUntilTheFirstValidPosition)
{
    KyGeoPositionRect box;
    EXPECT_FALSE(box.isValid());
    EXPECT_FALSE(box.isNull());
    EXPECT_EQ(box.north().decimalDegrees(), 720.0);

    box.expandTo(KyGeoPosition());
    box.expandTo(KyGeoPosition::null());
    box.expandTo(KyGeoPositionRect());
    box.expandTo(rect(10, 0, 0, 10)); // south above north
    EXPECT_EQ(box.north().decimalDegrees(), 720.0) << "invalid input leaves the rectangle unset";
    EXPECT_EQ(box.west().decimalDegrees(), 720.0);

    box.expandTo(KyGeoPosition(48.137, 11.575));
    EXPECT_EQ(box, rect(48.137, 48.137, 11.575, 11.575));
    EXPECT_TRUE(box.isValid());

    box.expandTo(KyGeoPosition(52.52, 13.405));
    box.expandTo(KyGeoPosition(50.0, 12.0));
    EXPECT_EQ(box, rect(48.137, 52.52, 11.575, 13.405));
}

TEST(KyGeoPositionRect, cornersAndSpawn)
{
    const KyGeoPositionRect fromCorners(KyGeoPosition(40.0, -10.0), KyGeoPosition(60.0, 30.0));
    EXPECT_EQ(fromCorners, KyGeoPositionRect::europeanUnion());
    EXPECT_TRUE(fromCorners.isDefault());
    EXPECT_EQ(fromCorners.northWest(), KyGeoPosition(60.0, -10.0));
    EXPECT_EQ(fromCorners.southEast(), KyGeoPosition(40.0, 30.0));

    EXPECT_EQ(KyGeoPositionRect::spawn(KyGeoPosition(60.0, 30.0), KyGeoPosition(40.0, -10.0)),
              KyGeoPositionRect::europeanUnion());
    EXPECT_EQ(KyGeoPositionRect::spawn(KyGeoPosition(50.0, -170.0), KyGeoPosition(40.0, 170.0)),
              rect(40, 50, 170, -170))
        << "along the shorter way, across the date line";
}

TEST(KyGeoPositionRect, singlePositionPaddingAndReasonableSize)
{
    KyGeoPositionRect single;
    single.expandTo(KyGeoPosition(50.0, 8.0));
    EXPECT_EQ(single.maxExtension(), KyGeoArc::null());
    EXPECT_TRUE(single.isVerySmall());
    EXPECT_EQ(single.withPadding(10.0), rect(49.9, 50.1, 7.9, 8.1));
    EXPECT_EQ(single.toReasonableSize(), rect(49.0, 51.0, 7.0, 9.0));

    const KyGeoPositionRect europe = KyGeoPositionRect::europeanUnion();
    EXPECT_FALSE(europe.isVerySmall());
    EXPECT_EQ(europe.maxExtension(), KyGeoArc(40.0));
    EXPECT_EQ(europe.withPadding(10.0), rect(36, 64, -14, 34));
    EXPECT_EQ(europe.toReasonableSize(), europe);
    EXPECT_EQ(europe.withPadding(0.0), europe);

    EXPECT_EQ(rect(10, 0, 0, 10).withPadding(10.0), rect(10, 0, 0, 10)) << "invalid rectangles stay as they are";
}

TEST(KyGeoPositionRect, blowUpClampsAtThePolesAndTheDateLine)
{
    EXPECT_EQ(rect(80, 85, 170, 175).blownUp(10.0), rect(70, 90, 160, 180));
    EXPECT_EQ(rect(-85, -80, -175, -170).blownUp(10.0), rect(-90, -70, -180, -160));
}

TEST(KyGeoPositionRect, acrossTheDateLine)
{
    const KyGeoPositionRect pacific = rect(-20, 10, 170, -170);
    EXPECT_TRUE(pacific.isValid());
    EXPECT_EQ(pacific.maxExtension(), KyGeoArc(340.0)) << "plain differences, no wrapping";
    EXPECT_DOUBLE_EQ(pacific.estimatedSize(), -340.0 * 30.0);
    EXPECT_EQ(pacific.center(), KyGeoPosition(-5.0, 180.0));

    EXPECT_TRUE(pacific.contains(KyGeoPosition(0.0, 175.0)));
    EXPECT_TRUE(pacific.contains(KyGeoPosition(0.0, -175.0)));
    EXPECT_FALSE(pacific.contains(KyGeoPosition(0.0, 0.0001)));
    EXPECT_FALSE(pacific.contains(KyGeoPosition(15.0, 175.0)));
    EXPECT_TRUE(pacific.contains(rect(-5, 5, 175, -175)));
    EXPECT_TRUE(pacific.contains(rect(-5, 5, 172, 178)));
    EXPECT_FALSE(pacific.contains(rect(-5, 5, 160, 178)));
    EXPECT_FALSE(pacific.contains(rect(-25, 5, 172, 178)));

    KyGeoPositionRect grown = pacific;
    grown.expandTo(KyGeoPosition(0.0, 160.0));
    grown.expandTo(KyGeoPosition(0.0, -165.0));
    EXPECT_EQ(grown, rect(-20, 10, 160, -165));

    // East first, then west: the crossing range grows eastwards by the
    // other's east end and then westwards by its west end.
    KyGeoPositionRect byRect = pacific;
    byRect.expandTo(rect(0, 30, 150, -150));
    EXPECT_EQ(byRect, rect(-20, 30, 150, -150));
    EXPECT_EQ(pacific + rect(0, 30, 150, -150), byRect);
}

TEST(KyGeoPositionRect, nullMeansAllBoundsZero)
{
    EXPECT_TRUE(rect(0, 0, 0, 0).isNull());
    EXPECT_TRUE(rect(0.0000001, 0, 0, -0.0000001).isNull());
    EXPECT_FALSE(rect(1, 1, 0, 0).isNull());
    EXPECT_FALSE(rect(0, 0, 2, 2).isNull());
    EXPECT_FALSE(rect(-1, 1, -1, 1).isNull());
}

TEST(KyGeoPositionRect, queryItemsRoundTrip)
{
    for (const KyGeoPositionRect &original :
         {KyGeoPositionRect::europeanUnion(), rect(-20, 10, 170, -170), rect(-33.865143, 0.1234567, -0.5, 151.2099)}) {
        SCOPED_TRACE(original.toString(false).toStdString());
        QUrlQuery query;
        original.writeTo(query);
        const QList<QPair<QString, QString>> items = query.queryItems();
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items.at(0).first, QStringLiteral("latitude_max"));
        EXPECT_EQ(items.at(1).first, QStringLiteral("latitude_min"));
        EXPECT_EQ(items.at(2).first, QStringLiteral("longitude_max"));
        EXPECT_EQ(items.at(3).first, QStringLiteral("longitude_min"));
        EXPECT_EQ(KyGeoPositionRect::parse(query), original);
        EXPECT_EQ(KyGeoPositionRect::parse(QUrlQuery(query.toString())), original) << "through the query text";
    }

    const KyGeoPositionRect partial =
        KyGeoPositionRect::parse(QUrlQuery(QStringLiteral("latitude_min=1&latitude_max=2&longitude_min=x")));
    EXPECT_FALSE(partial.isValid());
    EXPECT_EQ(partial.south(), KyLatitude(1.0));
    EXPECT_EQ(partial.west().decimalDegrees(), 720.0);
    EXPECT_EQ(partial.east().decimalDegrees(), 720.0);
}

TEST(KyGeoPositionRect, textAndDebugForms)
{
    EXPECT_EQ(KyGeoPositionRect::europeanUnion().toString(false),
              QStringLiteral("N40.00000000 - N60.00000000 ; W10.00000000 - E30.00000000"));
    EXPECT_EQ(KyGeoPositionRect().toString(false), QStringLiteral(" -  ;  - "));

    QString text;
    QDebug(&text).nospace().noquote() << KyGeoPositionRect::europeanUnion();
    EXPECT_EQ(text, QStringLiteral("Lat: N40.00000000 - N60.00000000 ; Lon:W10.00000000 - E30.00000000"));
}

} // namespace
