#include "KyGeoValuesTestPrinters.h"
#include "KyLatitudeList.h"
#include "KyLatitudeRange.h"
#include "KyLongitudeList.h"
#include "KyLongitudeRange.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QUrlQuery>

namespace {

using LatitudeRange = KyRange<KyLatitude>;

KyLatitudeRange latitudes(double south, double north)
{
    return KyLatitudeRange(KyLatitude(south), KyLatitude(north));
}

KyLongitudeRange longitudes(double west, double east)
{
    return KyLongitudeRange(KyLongitude(west), KyLongitude(east));
}

TEST(KyRangeOfCoordinates, expandsFromUnsetToEveryValue)
{
    LatitudeRange range;
    EXPECT_TRUE(range.isNull());
    range.expandTo(KyLatitude(5.0));
    EXPECT_EQ(range, LatitudeRange(KyLatitude(5.0), KyLatitude(5.0)));
    range.expandTo(KyLatitude(3.0));
    range.expandTo(KyLatitude(8.0));
    EXPECT_EQ(range, LatitudeRange(KyLatitude(3.0), KyLatitude(8.0)));
    range.expandTo(KyLatitude(8.0));
    range.expandTo(KyLatitude(5.0));
    EXPECT_EQ(range, LatitudeRange(KyLatitude(3.0), KyLatitude(8.0)));
    EXPECT_FALSE(range.isNull());
}

TEST(KyRangeOfCoordinates, intersectionAndBound)
{
    struct Case
    {
        double a0, a1, b0, b1;
        bool null;
        double lo, hi;
    };
    const Case cases[] = {
        {0, 10, 5, 20, false, 5, 10},
        {5, 20, 0, 10, false, 5, 10},
        {0, 1, 2, 3, true, 0, 0},
        {0, 1, 1, 2, false, 1, 1},
        {0, 10, 2, 3, false, 2, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1…%2 and %3…%4").arg(c.a0).arg(c.a1).arg(c.b0).arg(c.b1).toStdString());
        const LatitudeRange intersection = LatitudeRange(KyLatitude(c.a0), KyLatitude(c.a1))
                                               .intersection(LatitudeRange(KyLatitude(c.b0), KyLatitude(c.b1)));
        EXPECT_EQ(intersection.isNull(), c.null);
        if (!c.null) {
            EXPECT_EQ(intersection, LatitudeRange(KyLatitude(c.lo), KyLatitude(c.hi)));
        }
    }

    const LatitudeRange range(KyLatitude(0.0), KyLatitude(10.0));
    EXPECT_EQ(range.bound(KyLatitude(15.0)), KyLatitude(10.0));
    EXPECT_EQ(range.bound(KyLatitude(-3.0)), KyLatitude(0.0));
    EXPECT_EQ(range.bound(KyLatitude(4.0)), KyLatitude(4.0));
}

TEST(KyRangeOfCoordinates, validRangesSortFirst)
{
    const KyLatitudeRange valid = latitudes(0, 5);
    const KyLatitudeRange invalid = latitudes(5, 0);
    EXPECT_TRUE(valid < latitudes(1, 2));
    EXPECT_TRUE(valid < latitudes(0, 6));
    EXPECT_FALSE(latitudes(0, 6) < valid);
    EXPECT_TRUE(valid < invalid);
    EXPECT_FALSE(invalid < valid);
    EXPECT_FALSE(invalid < latitudes(7, 1)) << "two invalid ranges are not ordered";
    EXPECT_FALSE(latitudes(7, 1) < invalid);
    EXPECT_TRUE(latitudes(-10, 10) < KyLatitudeRange()) << "the unset range counts as invalid";
}

TEST(KyLatitudeRange, validityBlowUpAndSpawn)
{
    EXPECT_FALSE(KyLatitudeRange().isValid());
    EXPECT_TRUE(LatitudeRange().isValid()) << "the plain template only asks for maximum >= minimum";
    EXPECT_FALSE(latitudes(50, 10).isValid());
    EXPECT_TRUE(latitudes(-90.0000005, 90).isValid());
    EXPECT_FALSE(latitudes(-91, 0).isValid());
    EXPECT_DOUBLE_EQ(latitudes(-20, 30).height().decimalDegrees(), 50.0);

    KyLatitudeRange range = latitudes(10, 50);
    range.blowUp(KyLatitude(50.0));
    EXPECT_EQ(range, latitudes(-40, 90));
    range.blowUp(KyLatitude(60.0));
    EXPECT_EQ(range, latitudes(-90, 90));

    EXPECT_EQ(KyLatitudeRange::spawn(KyLatitude(30.0), KyLatitude(-10.0)), latitudes(-10, 30));
    EXPECT_EQ(KyLatitudeRange::spawn(KyLatitude(-10.0), KyLatitude(30.0)), latitudes(-10, 30));
}

struct ContainsCase
{
    const char *name;
    double west;
    double east;
    double value;
    bool contained;
};

void PrintTo(const ContainsCase &c, std::ostream *os)
{
    *os << c.name;
}

const ContainsCase containsCases[] = {
    {"acrossDateLineEastOfIt", 170, -170, 175, true},
    {"acrossDateLineWestOfIt", 170, -170, -175, true},
    {"acrossDateLineWestEnd", 170, -170, 170, true},
    {"acrossDateLineEastEnd", 170, -170, -170, true},
    {"acrossDateLineTheDateLine", 170, -170, 180, true},
    {"acrossDateLineNullMeridian", 170, -170, 0, false},
    {"acrossDateLineJustOutside", 170, -170, 169.9, false},
    {"acrossDateLineEndWithinTolerance", 170, -170, 169.9999995, true},
    {"plainInside", -10, 10, 0, true},
    {"plainDateLine", -10, 10, 180, false},
    {"plainEnd", -10, 10, 10, true},
};

class KyLongitudeRangeContains : public ::testing::TestWithParam<ContainsCase>
{
};

TEST_P(KyLongitudeRangeContains, knowsTheDateLine)
{
    const ContainsCase &c = GetParam();
    EXPECT_EQ(longitudes(c.west, c.east).contains(KyLongitude(c.value)), c.contained);
}

INSTANTIATE_TEST_SUITE_P(KyLongitudeRange, KyLongitudeRangeContains, ::testing::ValuesIn(containsCases),
                         [](const ::testing::TestParamInfo<ContainsCase> &info) { return info.param.name; });

struct ExpandCase
{
    const char *name;
    double west;
    double east;
    double value;
    double expectedWest;
    double expectedEast;
};

void PrintTo(const ExpandCase &c, std::ostream *os)
{
    *os << c.name;
}

const ExpandCase expandCases[] = {
    {"acrossGrowsWestWithEasternValue", 170, -170, 160, 160, -170},
    {"acrossGrowsEastWithWesternValue", 170, -170, -160, 170, -160},
    {"acrossKeepsContainedValue", 170, -170, 179, 170, -170},
    {"acrossKeepsNullMeridianValueOnEasternSide", 170, -170, 0, 0, -170},
    {"plainNeverStartsToCross", -10, 10, 170, -10, 170},
    {"plainGrowsWest", -10, 10, -20, -20, 10},
    {"unsetTakesTheValue", 720, 720, -175, -175, -175},
};

class KyLongitudeRangeExpand : public ::testing::TestWithParam<ExpandCase>
{
};

TEST_P(KyLongitudeRangeExpand, growsOnTheSideOfTheValue)
{
    const ExpandCase &c = GetParam();
    KyLongitudeRange range = longitudes(c.west, c.east);
    range.expandTo(KyLongitude(c.value));
    EXPECT_EQ(range, longitudes(c.expectedWest, c.expectedEast));
}

INSTANTIATE_TEST_SUITE_P(KyLongitudeRange, KyLongitudeRangeExpand, ::testing::ValuesIn(expandCases),
                         [](const ::testing::TestParamInfo<ExpandCase> &info) { return info.param.name; });

TEST(KyLongitudeRange, expandingByARangeUsesTheDateLineRule)
{
    KyLongitudeRange range = longitudes(170, -170);
    range.expandTo(KyRange<KyLongitude>(KyLongitude(150.0), KyLongitude(160.0)));
    EXPECT_EQ(range, longitudes(150, -170));

    const KyRange<KyLongitude> copy = longitudes(170, -170).expandedTo(KyLongitude(160.0));
    EXPECT_EQ(copy, KyRange<KyLongitude>(KyLongitude(170.0), KyLongitude(160.0)))
        << "expandedTo works on a plain copy, without the date-line rule";
}

TEST(KyLongitudeRange, centreWidthAndExtent)
{
    struct Case
    {
        double west, east, centre, width;
        bool halfTheEarthAtMost;
    };
    const Case cases[] = {
        {170, -170, 180, -340, true},
        {160, -170, 175, -330, true},
        {170, -150, -170, -320, true},
        {-10, 30, 10, 40, true},
        {-170, 170, 0, 340, false},
        {5, 5, 5, 0, true},
        {-90, 90, 0, 180, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 … %2").arg(c.west).arg(c.east).toStdString());
        const KyLongitudeRange range = longitudes(c.west, c.east);
        EXPECT_EQ(range.crossesDateLine(), c.west > c.east);
        EXPECT_EQ(range.center(), KyLongitude(c.centre));
        EXPECT_EQ(range.width(), KyLongitude(c.width));
        EXPECT_EQ(range.coversNoMoreThanHalfOfTheEarth(), c.halfTheEarthAtMost);
        EXPECT_TRUE(range.isValid()) << "the order of the ends does not matter";
    }
    EXPECT_FALSE(longitudes(-181, 0).isValid());
    EXPECT_FALSE(KyLongitudeRange().isValid());
}

TEST(KyLongitudeRange, spawnFollowsTheShorterWay)
{
    EXPECT_EQ(KyLongitudeRange::spawn(KyLongitude(170.0), KyLongitude(-170.0)), longitudes(170, -170));
    EXPECT_EQ(KyLongitudeRange::spawn(KyLongitude(-170.0), KyLongitude(170.0)), longitudes(170, -170));
    EXPECT_EQ(KyLongitudeRange::spawn(KyLongitude(10.0), KyLongitude(20.0)), longitudes(10, 20));
    EXPECT_EQ(KyLongitudeRange::spawn(KyLongitude(20.0), KyLongitude(10.0)), longitudes(10, 20));
}

TEST(KyLongitudeRange, blowUpClampsWithoutWrapping)
{
    KyLongitudeRange range = longitudes(-175, 170);
    range.blowUp(KyLongitude(20.0));
    EXPECT_EQ(range, longitudes(-180, 180));
}

TEST(KyLongitudeRange, intersectsAcrossTheDateLine)
{
    struct Case
    {
        KyRange<KyLongitude> a;
        KyRange<KyLongitude> b;
        bool intersects;
    };
    const auto plain = [](double west, double east) { return KyRange<KyLongitude>(KyLongitude(west), KyLongitude(east)); };
    const Case cases[] = {
        {longitudes(170, -170), plain(175, 178), true},
        {longitudes(170, -170), plain(-179, -175), true},
        {longitudes(170, -170), plain(0, 10), false},
        {longitudes(170, -170), plain(175, -175), true},
        {longitudes(-10, 10), plain(5, 20), true},
        {longitudes(160, -170), plain(-160, 150), false},
        // The other range crosses but tests containment by the plain rule,
        // under which it contains nothing.
        {longitudes(-175, -172), plain(170, -170), true},
        {longitudes(100, 120), plain(130, -170), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1…%2 and %3…%4")
                         .arg(c.a.minimum().decimalDegrees())
                         .arg(c.a.maximum().decimalDegrees())
                         .arg(c.b.minimum().decimalDegrees())
                         .arg(c.b.maximum().decimalDegrees())
                         .toStdString());
        EXPECT_EQ(KyLongitudeRange(c.a).intersects(c.b), c.intersects);
        EXPECT_EQ(KyLongitudeRange(c.b).intersects(c.a), c.intersects) << "symmetric";
    }
}

TEST(KyCoordinateRangeText, queryItemsRoundTrip)
{
    QUrlQuery query;
    latitudes(40, 60).writeTo(query);
    longitudes(170, -170).writeTo(query);
    const QList<QPair<QString, QString>> items = query.queryItems();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.at(0).first, QStringLiteral("latitude_max"));
    EXPECT_EQ(items.at(1).first, QStringLiteral("latitude_min"));
    EXPECT_EQ(items.at(2).first, QStringLiteral("longitude_max"));
    EXPECT_EQ(items.at(3).first, QStringLiteral("longitude_min"));
    EXPECT_EQ(items.at(0).second, QStringLiteral("60.0000000000000000"));

    EXPECT_EQ(KyLatitudeRange::parse(query), latitudes(40, 60));
    EXPECT_EQ(KyLongitudeRange::parse(query), longitudes(170, -170));

    const KyLatitudeRange missing = KyLatitudeRange::parse(QUrlQuery(QStringLiteral("latitude_max=12")));
    EXPECT_EQ(missing.south().decimalDegrees(), 720.0);
    EXPECT_EQ(missing.north().decimalDegrees(), 12.0);
    EXPECT_FALSE(missing.isValid());
}

TEST(KyCoordinateRangeText, textParseAndDebugForms)
{
    EXPECT_EQ(latitudes(-10, 20.5).toString(false), QStringLiteral("S10.00000000 - N20.50000000"));
    EXPECT_EQ(longitudes(170, -170).toString(false), QStringLiteral("E170.00000000 - W170.00000000"));
    EXPECT_EQ(longitudes(-0.5, 0.5).toString(true), QStringLiteral("0° 30′ 0″ West - 0° 30′ 0″ Ost"));

    EXPECT_EQ(KyLatitudeRange::parse(QStringLiteral("S10"), QStringLiteral("N20")), latitudes(-10, 20));
    EXPECT_EQ(KyLongitudeRange::parse(QStringLiteral("E170"), QStringLiteral("W170")), longitudes(170, -170));
    const KyLatitudeRange unreadable = KyLatitudeRange::parse(QStringLiteral("n10"), QStringLiteral("N20"));
    EXPECT_EQ(unreadable.south().decimalDegrees(), 720.0);

    QString text;
    QDebug(&text).noquote() << longitudes(170, -170);
    EXPECT_EQ(text.trimmed(), QStringLiteral("E170.00000000 - W170.00000000"));
}

TEST(KyLatitudeList, averageAndBounds)
{
    const KyLatitudeList list{KyLatitude(10.0), KyLatitude(-20.0), KyLatitude(40.0)};
    EXPECT_EQ(list.average(), KyLatitude(10.0));
    EXPECT_EQ(list.northernBound(), KyLatitude(40.0));
    EXPECT_EQ(list.southernBound(), KyLatitude(-20.0));
    EXPECT_EQ(list.range(), LatitudeRange(KyLatitude(-20.0), KyLatitude(40.0)));

    const KyLatitudeList empty;
    EXPECT_EQ(empty.average().decimalDegrees(), 720.0);
    EXPECT_EQ(empty.northernBound().decimalDegrees(), 720.0);
    EXPECT_EQ(empty.southernBound().decimalDegrees(), 720.0);
}

TEST(KyLongitudeList, hemispheresKeepTheListOrder)
{
    const KyLongitudeList list{KyLongitude(10.0), KyLongitude(-5.0), KyLongitude(180.0), KyLongitude(-170.0),
                               KyLongitude(0.0)};
    EXPECT_EQ(list.onlyEasternHemisphere(), (KyLongitudeList{KyLongitude(10.0), KyLongitude(180.0), KyLongitude(0.0)}));
    EXPECT_EQ(list.onlyWesternHemisphere(), (KyLongitudeList{KyLongitude(-5.0), KyLongitude(-170.0)}));
    EXPECT_EQ(list.easternBound(), KyLongitude(180.0));
    EXPECT_EQ(list.westernBound(), KyLongitude(-170.0));
    EXPECT_EQ(list.average(), KyLongitude(3.0));
}

struct EffectiveRangeCase
{
    const char *name;
    QList<double> values;
    double minimum;
    double maximum;
};

void PrintTo(const EffectiveRangeCase &c, std::ostream *os)
{
    *os << c.name;
}

const EffectiveRangeCase effectiveRangeCases[] = {
    {"clusterAcrossDateLine", {170, 175, -175}, 170, -175},
    {"clusterAcrossNullMeridian", {10, 20, -5}, -5, 20},
    {"easternOnly", {10, 30, 20}, 10, 30},
    {"westernOnly", {-10, -30}, -30, -10},
    {"twoPointsAcrossDateLine", {-179, 179}, 179, -179},
    {"averagesExactlyHalfATurnApart", {90, -90}, -90, 90},
    {"empty", {}, 720, 720},
};

class KyLongitudeListEffectiveRange : public ::testing::TestWithParam<EffectiveRangeCase>
{
};

TEST_P(KyLongitudeListEffectiveRange, straddlesTheDateLineWhenThatIsShorter)
{
    const EffectiveRangeCase &c = GetParam();
    KyLongitudeList list;
    for (const double value : c.values)
        list.append(KyLongitude(value));
    const KyRange<KyLongitude> range = list.effectiveRange();
    EXPECT_EQ(range, KyRange<KyLongitude>(KyLongitude(c.minimum), KyLongitude(c.maximum)));
    if (!list.isEmpty()) {
        const KyLongitudeRange withDateLine(range);
        for (const KyLongitude &value : list) {
            EXPECT_TRUE(withDateLine.contains(value)) << value.decimalDegrees();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KyLongitudeList, KyLongitudeListEffectiveRange, ::testing::ValuesIn(effectiveRangeCases),
                         [](const ::testing::TestParamInfo<EffectiveRangeCase> &info) { return info.param.name; });

} // namespace
