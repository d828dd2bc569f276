#include "KyGeoArc.h"
#include "KyGeoValuesTestPrinters.h"
#include "KyLatitude.h"
#include "KyLongitude.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace {

enum class Kind { Arc, Latitude, Longitude };

QString humanReadable(Kind kind, double value, const QString &format, int precision)
{
    switch (kind) {
    case Kind::Latitude:
        return KyLatitude(value).humanReadable(format, precision);
    case Kind::Longitude:
        return KyLongitude(value).humanReadable(format, precision);
    case Kind::Arc:
        break;
    }
    return KyGeoArc(value).humanReadable(format, precision);
}

template <typename T>
QString debugText(const T &value)
{
    QString text;
    QDebug(&text).nospace().noquote() << value;
    return text;
}

TEST(KyGeoArc, defaultIsUnsetAndNullIsAValidZero)
{
    EXPECT_EQ(KyGeoArc().decimalDegrees(), 720.0);
    EXPECT_EQ(KyLatitude().decimalDegrees(), 720.0);
    EXPECT_EQ(KyLongitude().decimalDegrees(), 720.0);
    EXPECT_FALSE(KyGeoArc().isValid());
    EXPECT_FALSE(KyLatitude().isValid());
    EXPECT_TRUE(KyLatitude().toString(false).isEmpty());
    EXPECT_TRUE(KyLatitude().toString(true).isEmpty());
    EXPECT_TRUE(KyLongitude().toString(false).isEmpty());
    EXPECT_TRUE(KyLongitude().toString(true).isEmpty());

    EXPECT_TRUE(KyGeoArc::null().isValid());
    EXPECT_TRUE(KyGeoArc::null().isNull());
    EXPECT_FALSE(KyGeoArc(1e-12).isNull()) << "the zero test is exact";
    EXPECT_TRUE(KyGeoArc(-360.0).isValid());
    EXPECT_FALSE(KyGeoArc(360.0000001).isValid());
}

struct ComparisonCase
{
    const char *name;
    double a;
    double b;
    bool equal;
    bool less;
    bool lessOrEqual;
    bool greaterOrEqual;
};

void PrintTo(const ComparisonCase &c, std::ostream *os)
{
    *os << c.name;
}

const ComparisonCase comparisonCases[] = {
    {"sumWithRoundingError", 0.1 + 0.2, 0.3, true, false, true, true},
    {"justBeyondTolerance", 1.0, 1.0000011, false, true, true, false},
    {"insideToleranceAbove", 1.0000005, 1.0, true, false, true, true},
    {"insideToleranceBelowIsStillExactlyLess", 1.0, 1.0000005, true, true, true, true},
    {"clearlyGreater", 2.0, 1.0, false, false, false, true},
    {"negativeValues", -48.5, -48.4999999, true, true, true, true},
};

class KyGeoArcComparison : public ::testing::TestWithParam<ComparisonCase>
{
};

TEST_P(KyGeoArcComparison, isTolerantExceptForStrictOrder)
{
    const ComparisonCase &c = GetParam();
    const KyGeoArc a(c.a);
    const KyGeoArc b(c.b);
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(a != b, !c.equal);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a <= b, c.lessOrEqual);
    EXPECT_EQ(a >= b, c.greaterOrEqual);
}

INSTANTIATE_TEST_SUITE_P(KyGeoArc, KyGeoArcComparison, ::testing::ValuesIn(comparisonCases),
                         [](const ::testing::TestParamInfo<ComparisonCase> &info) { return info.param.name; });

TEST(KyGeoArc, divisionByZeroGivesTheUnsetValueAndKeepsTheType)
{
    EXPECT_EQ((KyGeoArc(10.0) / 0.0).decimalDegrees(), 720.0);
    const KyLatitude latitude = KyLatitude(-10.0) / 0.0;
    EXPECT_EQ(latitude.decimalDegrees(), 720.0);
    const KyLongitude longitude = KyLongitude(10.0) / 0.0;
    EXPECT_EQ(longitude.decimalDegrees(), 720.0);
    EXPECT_DOUBLE_EQ((KyLatitude(10.0) / 4.0).decimalDegrees(), 2.5);

    KyLatitude sum(1.5);
    sum += KyLatitude(2.0);
    EXPECT_DOUBLE_EQ(sum.decimalDegrees(), 3.5);
    EXPECT_DOUBLE_EQ((KyLongitude(10.0) - KyLongitude(30.0)).decimalDegrees(), -20.0);
    EXPECT_DOUBLE_EQ(KyGeoArc(10.0).absDistance(KyGeoArc(-30.0)).decimalDegrees(), 40.0);
}

TEST(KyGeoArc, assignmentCopiesTheValueOnly)
{
    KyLatitude latitude(10.0);
    KyGeoArc &asArc = latitude;
    asArc = KyLongitude(-20.0);
    EXPECT_DOUBLE_EQ(latitude.decimalDegrees(), -20.0);
    EXPECT_EQ(latitude.toString(false), QStringLiteral("S20.00000000")) << "still a latitude";
}

struct PartsCase
{
    const char *name;
    double value;
    int degree;
    int minute;
    double minuteF;
    double secondF;
};

void PrintTo(const PartsCase &c, std::ostream *os)
{
    *os << c.name;
}

const PartsCase partsCases[] = {
    {"negativeHalfDegree", -48.5, -48, -30, 30.0, 0.0},
    {"positiveWithSeconds", 48.1372, 48, 8, 8.232, 13.92},
    {"belowOneDegreeWest", -0.1275, 0, -7, 7.65, -39.0},
    {"wholeDegree", 11.0, 11, 0, 0.0, 0.0},
};

class KyGeoArcParts : public ::testing::TestWithParam<PartsCase>
{
};

TEST_P(KyGeoArcParts, splitIntoDegreeMinuteAndSecond)
{
    const PartsCase &c = GetParam();
    const KyGeoArc arc(c.value);
    EXPECT_EQ(arc.degree(), c.degree);
    EXPECT_EQ(arc.minute(), c.minute);
    EXPECT_NEAR(arc.minuteF(), c.minuteF, 1e-9);
    EXPECT_NEAR(arc.secondF(), c.secondF, 1e-6);
    EXPECT_NEAR(KyGeoArc(arc.degree(), arc.minute(), arc.secondF()).decimalDegrees(), c.value, 1e-12)
        << "the parts give the value back";
}

INSTANTIATE_TEST_SUITE_P(KyGeoArc, KyGeoArcParts, ::testing::ValuesIn(partsCases),
                         [](const ::testing::TestParamInfo<PartsCase> &info) { return info.param.name; });

TEST(KyGeoArc, partsOfValuesBeyondTheIntRangeStayDefined)
{
    const KyGeoArc huge(1e300);
    EXPECT_EQ(huge.degree(), std::numeric_limits<int>::max());
    const KyGeoArc infinite(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(infinite.degree(), -std::numeric_limits<int>::max());
    EXPECT_FALSE(humanReadable(Kind::Latitude, -1e300, QStringLiteral("dms"), 1).isEmpty());
    EXPECT_EQ(KyGeoArc(std::numeric_limits<double>::quiet_NaN()).minute(), 0);
}

TEST(KyGeoArc, radiansRoundTrip)
{
    EXPECT_DOUBLE_EQ(KyGeoArc(180.0).radians(), M_PI);
    EXPECT_DOUBLE_EQ(KyGeoArc::fromRadians(M_PI / 2.0).decimalDegrees(), 90.0);
    EXPECT_NEAR(KyGeoArc::fromRadians(KyGeoArc(-33.8667).radians()).decimalDegrees(), -33.8667, 1e-12);
}

struct HumanReadableCase
{
    const char *name;
    Kind kind;
    double value;
    const char *format;
    int precision;
    const char *expected;
};

void PrintTo(const HumanReadableCase &c, std::ostream *os)
{
    *os << c.name;
}

const HumanReadableCase humanReadableCases[] = {
    {"degreesNorth", Kind::Latitude, 48.1372, "d", 2, "48.14° N"},
    {"degreesSouthWithoutSign", Kind::Latitude, -33.5, "d", 1, "33.5° S"},
    {"degreesOfBareArcHaveNoLetter", Kind::Arc, 48.1372, "d", 2, "48.14° "},
    {"degreeMinuteSouth", Kind::Latitude, -48.5, "dm", 1, "48° 30.0' S"},
    {"degreeMinuteEast", Kind::Longitude, 11.575, "dm", 2, "11° 34.50' E"},
    {"fullFormWest", Kind::Longitude, -0.1275, "dms", 1, "0° 7' 39.0\" W"},
    {"anyOtherFormatIsTheFullForm", Kind::Latitude, 48.5, "xyz", 0, "48° 30' 0\" N"},
    {"formatIsCaseSensitive", Kind::Latitude, 48.5, "D", 0, "48° 30' 0\" N"},
    {"zeroLongitudeIsEastern", Kind::Longitude, 0.0, "d", 0, "0° E"},
};

class KyGeoArcHumanReadable : public ::testing::TestWithParam<HumanReadableCase>
{
};

TEST_P(KyGeoArcHumanReadable, writesUnsignedNumbersWithTheHemisphereLetter)
{
    const HumanReadableCase &c = GetParam();
    EXPECT_EQ(humanReadable(c.kind, c.value, QString::fromUtf8(c.format), c.precision), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(KyGeoArc, KyGeoArcHumanReadable, ::testing::ValuesIn(humanReadableCases),
                         [](const ::testing::TestParamInfo<HumanReadableCase> &info) { return info.param.name; });

TEST(KyGeoArc, exifRationalHoldsUnsignedDegreesMinutesAndSeconds)
{
    const QString text = KyGeoArc(-33.8667).toExifRational();
    ASSERT_TRUE(text.startsWith(QStringLiteral("33/1 52/1 "))) << text.toStdString();
    const QStringList seconds = text.section(QLatin1Char(' '), 2).split(QLatin1Char('/'));
    ASSERT_EQ(seconds.size(), 2);
    EXPECT_EQ(seconds.at(1), QStringLiteral("100000"));
    EXPECT_NEAR(seconds.at(0).toDouble() / seconds.at(1).toDouble(), 0.12, 1e-5);

    EXPECT_EQ(KyGeoArc(48.5).toExifRational(), QStringLiteral("48/1 30/1 0/100000"));
}

struct FromStringCase
{
    const char *name;
    const char *text;
    double expected;
};

void PrintTo(const FromStringCase &c, std::ostream *os)
{
    *os << c.name;
}

const FromStringCase fromStringCases[] = {
    {"north", "48,8,13.2 N", 48.137},
    {"south", "33,52,0 S", -33.866666667},
    {"west", "10,20,30 W", -10.341666667},
    {"eastWinsOverSouth", "10,20,30 SE", 10.341666667},
    {"wordWestCountsAsEastAndSpoilsTheSeconds", "10,20,30 west", 10.333333333},
    {"degreeMinuteAndSecondMarksAreDropped", "48°,8',13.2\" N", 48.137},
    {"lowerCaseLetters", "48,8,13.2 s", -48.137},
    {"signsWithoutLettersStay", "-10,-20,-30", -10.341666667},
    {"furtherPartsIgnored", "1,2,3,4", 1.034166667},
    {"emptyPartsSkipped", ",,48,,8,13.2", 48.137},
    {"unreadableNumbersReadAsZero", "a,b,c", 0.0},
    {"marksWithoutCommasAreOnePart", "48° 8' 13.2 N", 720.0},
    {"twoParts", "48,8", 720.0},
    {"empty", "", 720.0},
    {"onlyLetters", "N, E, W", 720.0},
    {"fullTurn", "360,0,0 E", 360.0},
    {"fullTurnWest", "360,0,0 W", -360.0},
    {"fullHourOfMinutes", "0,60,0 S", -1.0},
    {"degreeBeyondAFullTurn", "361,0,0 N", 720.0},
    {"negativeDegreeBeyondAFullTurn", "-361,0,0", 720.0},
    {"smallestIntDegreeNorth", "-2147483648,0,0 N", 720.0},
    {"smallestIntDegreeSouth", "-2147483648,0,0 S", 720.0},
    {"largestIntDegree", "2147483647,0,0 S", 720.0},
    {"minuteBeyondAnHour", "10,61,0 N", 720.0},
    {"smallestIntMinute", "10,-2147483648,0 E", 720.0},
};

class KyGeoArcFromString : public ::testing::TestWithParam<FromStringCase>
{
};

TEST_P(KyGeoArcFromString, readsCommaSeparatedDegreeMinuteSecond)
{
    const FromStringCase &c = GetParam();
    EXPECT_NEAR(KyGeoArc::fromString(QString::fromUtf8(c.text)).decimalDegrees(), c.expected, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(KyGeoArc, KyGeoArcFromString, ::testing::ValuesIn(fromStringCases),
                         [](const ::testing::TestParamInfo<FromStringCase> &info) { return info.param.name; });

struct PrefixCase
{
    const char *name;
    bool latitude;
    const char *text;
    double expected;
};

void PrintTo(const PrefixCase &c, std::ostream *os)
{
    *os << c.name;
}

const PrefixCase prefixCases[] = {
    {"south", true, "S33.5", -33.5},
    {"north", true, "N48.137", 48.137},
    {"bareNumber", true, "33.5", 33.5},
    {"negativeBareNumber", true, "-12.25", -12.25},
    {"prefixAndMinusCombine", true, "S-10", 10.0},
    {"lowerCasePrefixIsNoPrefix", true, "s33.5", 720.0},
    {"blankBeforePrefix", true, " N48", 720.0},
    {"blankAfterPrefix", true, "N 48", 48.0},
    {"prefixAlone", true, "N", 720.0},
    {"empty", true, "", 720.0},
    {"longitudePrefixOnLatitude", true, "E11", 720.0},
    {"trailingGarbage", true, "48.1x", 720.0},
    {"west", false, "W0.1275", -0.1275},
    {"east", false, "E11.575", 11.575},
    {"lowerCaseWest", false, "w1", 720.0},
    {"latitudePrefixOnLongitude", false, "N5", 720.0},
    {"bareLongitude", false, "-73.935242", -73.935242},
};

class KyCoordinateParse : public ::testing::TestWithParam<PrefixCase>
{
};

TEST_P(KyCoordinateParse, readsAnOptionalHemispherePrefix)
{
    const PrefixCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const double value = c.latitude ? KyLatitude::parse(text).decimalDegrees() : KyLongitude::parse(text).decimalDegrees();
    EXPECT_DOUBLE_EQ(value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(KyGeoArc, KyCoordinateParse, ::testing::ValuesIn(prefixCases),
                         [](const ::testing::TestParamInfo<PrefixCase> &info) { return info.param.name; });

struct TextCase
{
    const char *name;
    bool latitude;
    double value;
    bool nautical;
    const char *expected;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

const TextCase textCases[] = {
    {"plainNorth", true, 48.1372, false, "N48.13720000"},
    {"plainSouth", true, -33.5, false, "S33.50000000"},
    {"plainEquatorIsNorth", true, 0.0, false, "N0.00000000"},
    {"plainWest", false, -0.1275, false, "W0.12750000"},
    {"plainEast", false, 11.575, false, "E11.57500000"},
    {"plainInvalidIsEmpty", true, 360.5, false, ""},
    {"nauticalNorth", true, 48.5, true, "48° 30′ 0″ Nord"},
    {"nauticalSouth", true, -33.5125, true, "33° 30′ 45″ Süd"},
    {"nauticalWest", false, -73.75, true, "73° 45′ 0″ West"},
    {"nauticalEast", false, 11.575, true, "11° 34′ 30″ Ost"},
    {"nauticalInvalidIsEmpty", false, -400.0, true, ""},
};

class KyCoordinateText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(KyCoordinateText, writesPlainAndNauticalForms)
{
    const TextCase &c = GetParam();
    const QString text = c.latitude ? KyLatitude(c.value).toString(c.nautical) : KyLongitude(c.value).toString(c.nautical);
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(KyGeoArc, KyCoordinateText, ::testing::ValuesIn(textCases),
                         [](const ::testing::TestParamInfo<TextCase> &info) { return info.param.name; });

TEST(KyCoordinateText, plainFormReadsBackThroughParse)
{
    for (const double value : {48.1372, -33.5, 0.0, -89.99999999}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(KyLatitude::parse(KyLatitude(value).toString(false)), KyLatitude(value));
    }
    for (const double value : {-0.1275, 179.5, -179.5}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(KyLongitude::parse(KyLongitude(value).toString(false)), KyLongitude(value));
    }
    // -180 is the eastern side of the date line, so it comes back as 180.
    EXPECT_EQ(KyLongitude(-180.0).toString(false), QStringLiteral("E180.00000000"));
}

TEST(KyLatitude, boundsAndPoles)
{
    struct Case
    {
        double value;
        double caught;
        double bounded;
        double safe;
        bool inValidRange;
    };
    const Case cases[] = {
        {90.0, 89.99, 90.0, 90.0, true},
        {95.0, 89.99, 90.0, -85.0, false},
        {-90.0000001, -89.99, -90.0, 89.9999999, true}, // shifted although inside the tolerance
        {45.0, 45.0, 45.0, 45.0, true},
        {100.0, 89.99, 90.0, -80.0, false},
        {-100.0, -89.99, -90.0, 80.0, false},
        {270.0, 89.99, 90.0, 90.0, false},
        {90.00001, 89.99, 90.0, -89.99999, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const KyLatitude latitude(c.value);
        EXPECT_NEAR(latitude.catchOutOfBound().decimalDegrees(), c.caught, 1e-12);
        EXPECT_DOUBLE_EQ(latitude.bounded().decimalDegrees(), c.bounded);
        EXPECT_NEAR(KyLatitude::safeLatitude(c.value).decimalDegrees(), c.safe, 1e-9);
        EXPECT_EQ(latitude.isInValidRange(), c.inValidRange);
    }
}

TEST(KyLatitude, hemispheresAndDirections)
{
    EXPECT_TRUE(KyLatitude(0.0).isInNorthernHemisphere());
    EXPECT_FALSE(KyLatitude(0.0).isInSouthernHemisphere());
    EXPECT_TRUE(KyLatitude(-0.0001).isInSouthernHemisphere());
    EXPECT_TRUE(KyLatitude(10.0).isNorthOf(KyLatitude(9.9999999))) << "exact, not tolerant";
    EXPECT_FALSE(KyLatitude(10.0).isNorthOf(KyLatitude(10.0)));
    EXPECT_TRUE(KyLatitude(-10.0).isSouthOf(KyLatitude(0.0)));
}

TEST(KyLongitude, wrapsIntoTheValidRange)
{
    struct Case
    {
        double value;
        double normalized;
        double bounded;
        bool inValidRange;
    };
    const Case cases[] = {
        {540.0, 180.0, 180.0, false},
        {-190.0, 170.0, -180.0, false},
        {180.0, 180.0, 180.0, true},
        {-180.0, -180.0, -180.0, true},
        {190.0, -170.0, 180.0, false},
        {-540.0, -180.0, -180.0, false},
        {725.5, 5.5, 180.0, false},
        {12.25, 12.25, 12.25, true},
        {180.0000005, -179.9999995, 180.0, true}, // wrapped although inside the tolerance
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const KyLongitude longitude(c.value);
        EXPECT_NEAR(longitude.normalized().decimalDegrees(), c.normalized, 1e-9);
        EXPECT_NEAR(KyLongitude::safeLongitude(c.value).decimalDegrees(), c.normalized, 1e-9);
        EXPECT_DOUBLE_EQ(longitude.bounded().decimalDegrees(), c.bounded);
        EXPECT_EQ(longitude.isInValidRange(), c.inValidRange);
    }
}

TEST(KyLongitude, wrappingEndsForHugeAndInfiniteValues)
{
    const double huge = KyLongitude(1e15 + 0.5).normalized().decimalDegrees();
    EXPECT_GE(huge, -180.0);
    EXPECT_LE(huge, 180.0);
    EXPECT_TRUE(std::isinf(KyLongitude::safeLongitude(std::numeric_limits<double>::infinity()).decimalDegrees()));
    EXPECT_TRUE(std::isnan(KyLatitude::safeLatitude(std::numeric_limits<double>::quiet_NaN()).decimalDegrees()));
}

TEST(KyLongitude, hemispheresAndDirectionsFollowTheShorterWay)
{
    struct Case
    {
        double value;
        bool western;
    };
    const Case hemispheres[] = {{0.0, false}, {-0.5, true}, {180.0, false}, {-180.0, false},
                                {-179.9, true}, {190.0, true}, {350.0, true}, {10.0, false}};
    for (const Case &c : hemispheres) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KyLongitude(c.value).isInWesternHemisphere(), c.western);
        EXPECT_EQ(KyLongitude(c.value).isInEasternHemisphere(), !c.western);
    }

    struct DirectionCase
    {
        double value;
        double other;
        bool east;
        bool west;
    };
    const DirectionCase directions[] = {
        {10.0, 350.0, true, false},    // 20 degrees eastward over the null meridian
        {350.0, 10.0, false, true},
        {-170.0, 170.0, true, false},  // over the date line
        {10.0, -170.0, false, false},  // exactly half a turn is neither
        {10.0, 10.0, false, false},
        {100.0, -90.0, false, true},   // 190 degrees east is 170 west
    };
    for (const DirectionCase &c : directions) {
        SCOPED_TRACE(QStringLiteral("%1 against %2").arg(c.value).arg(c.other).toStdString());
        EXPECT_EQ(KyLongitude(c.value).isEastOf(KyLongitude(c.other)), c.east);
        EXPECT_EQ(KyLongitude(c.value).isWestOf(KyLongitude(c.other)), c.west);
    }
}

TEST(KyGeoArc, variantAndQueryForms)
{
    EXPECT_EQ(KyGeoArc::fromVariant(QVariant()).decimalDegrees(), 720.0);
    EXPECT_EQ(KyGeoArc::fromVariant(QVariant(12.5)).decimalDegrees(), 12.5);
    EXPECT_EQ(KyGeoArc::fromVariant(KyGeoArc(-3.25).toVariant()), KyGeoArc(-3.25));
    EXPECT_EQ(KyGeoArc(48.137).toString(), QStringLiteral("48.1370000000000005"));

    QUrlQuery query;
    KyGeoArc(-10.5).writeTo(query, QStringLiteral("lat"));
    KyGeoArc().writeTo(query, QStringLiteral("unset"));
    EXPECT_EQ(query.toString(), QStringLiteral("lat=-10.5000000000000000&unset=720.0000000000000000"));
    EXPECT_EQ(KyLatitude::parse(query.queryItemValue(QStringLiteral("lat"))), KyLatitude(-10.5));
}

TEST(KyGeoArc, debugForms)
{
    EXPECT_EQ(debugText(KyGeoArc(-1.5)), QStringLiteral("-1.5000000000000000"));
    EXPECT_EQ(debugText(KyLongitude(-0.1275)), QStringLiteral("W0.12750000"));
    EXPECT_EQ(debugText(KyLongitude()), QString());
    EXPECT_EQ(debugText(KyLatitude(48.5)), QStringLiteral("N48.50000000°"));
    EXPECT_EQ(debugText(KyLatitude()), QStringLiteral("°"));
}

} // namespace
