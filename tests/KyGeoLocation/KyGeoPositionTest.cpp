#include "KyGeoPosition.h"
#include "KyGeoPositionSamples.h"
#include "KyGeoValuesTestPrinters.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <QUrlQuery>

#include <cmath>

namespace {

struct ValidityCase
{
    const char *name;
    double latitude;
    double longitude;
    bool valid;
};

void PrintTo(const ValidityCase &c, std::ostream *os)
{
    *os << c.name;
}

const ValidityCase validityCases[] = {
    {"exactZeroIsTheEmptyGpsRecord", 0.0, 0.0, false},
    {"zeroLatitudeOnly", 0.0, 0.0001, true},
    {"tinyLatitude", 0.0000001, 0.0, true},
    {"latitudeBeyondPoleIsStillAValidArc", 95.0, 10.0, true},
    {"fullTurns", -360.0, 360.0, true},
    {"beyondAFullTurn", 360.5, 10.0, false},
    {"unset", 720.0, 720.0, false},
    {"unsetLongitudeOnly", 48.0, 720.0, false},
};

class KyGeoPositionValidity : public ::testing::TestWithParam<ValidityCase>
{
};

TEST_P(KyGeoPositionValidity, needsValidArcsAndNotExactlyZero)
{
    const ValidityCase &c = GetParam();
    EXPECT_EQ(KyGeoPosition(c.latitude, c.longitude).isValid(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(KyGeoPosition, KyGeoPositionValidity, ::testing::ValuesIn(validityCases),
                         [](const ::testing::TestParamInfo<ValidityCase> &info) { return info.param.name; });

TEST(KyGeoPosition, defaultIsUnsetAndNullIsZero)
{
    const KyGeoPosition unset;
    EXPECT_EQ(unset.latitude().decimalDegrees(), 720.0);
    EXPECT_EQ(unset.longitude().decimalDegrees(), 720.0);
    EXPECT_FALSE(unset.isValid());
    EXPECT_EQ(KyGeoPosition::null().latitude().decimalDegrees(), 0.0);
    EXPECT_EQ(KyGeoPosition::null().longitude().decimalDegrees(), 0.0);
    EXPECT_FALSE(KyGeoPosition::null().isValid());
}

TEST(KyGeoPosition, hemisphereReferencesOfExifTags)
{
    struct Case
    {
        char latitudeReference;
        char longitudeReference;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {'S', 'E', -33.87, 151.21},
        {'N', 'W', 33.87, -151.21},
        {'n', 'E', -33.87, 151.21}, // only an upper-case N keeps the sign
        {'N', 'e', 33.87, -151.21},
        {'?', 'W', -33.87, -151.21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.latitudeReference) + c.longitudeReference);
        EXPECT_EQ(KyGeoPosition(33.87, c.latitudeReference, 151.21, c.longitudeReference),
                  KyGeoPosition(c.latitude, c.longitude));
    }
}

TEST(KyGeoPosition, equalityIsTolerantAndOrderIsByLatitudeFirst)
{
    const KyGeoPosition a(10.0, 20.0);
    EXPECT_EQ(a, KyGeoPosition(10.0000005, 20.0));
    EXPECT_NE(a, KyGeoPosition(10.000002, 20.0));
    EXPECT_NE(a, KyGeoPosition(10.0, 20.000002));

    EXPECT_TRUE(KyGeoPosition(10.0, 50.0) < KyGeoPosition(20.0, 0.0));
    EXPECT_FALSE(KyGeoPosition(20.0, 0.0) < KyGeoPosition(10.0, 50.0));
    EXPECT_TRUE(KyGeoPosition(20.0, 0.0) > KyGeoPosition(10.0, 50.0));
    // Tolerant-equal latitudes fall through to the longitudes.
    EXPECT_TRUE(KyGeoPosition(10.0000005, 5.0) < KyGeoPosition(10.0, 6.0));
    EXPECT_FALSE(KyGeoPosition(10.0000005, 6.0) < KyGeoPosition(10.0, 5.0));
    EXPECT_TRUE(KyGeoPosition(10.0000005, 6.0) > KyGeoPosition(10.0, 5.0));
}

TEST(KyGeoPosition, hashedContainersFindEqualCopies)
{
    QSet<KyGeoPosition> set;
    set.insert(KyGeoPosition(48.137, 11.575));
    set.insert(KyGeoPosition(52.52, 13.405));
    set.insert(KyGeoPosition(48.137, 11.575));
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(set.contains(KyGeoPosition(52.52, 13.405)));
    EXPECT_FALSE(set.contains(KyGeoPosition(13.405, 52.52)));
}

struct DistanceCase
{
    const char *name;
    double latitudeA;
    double longitudeA;
    double latitudeB;
    double longitudeB;
    double kilometres;
    double tolerance;
};

void PrintTo(const DistanceCase &c, std::ostream *os)
{
    *os << c.name;
}

const DistanceCase distanceCases[] = {
    {"munichToBerlin", 48.137, 11.575, 52.52, 13.405, 504.26, 0.005},
    {"oneDegreeAlongTheEquator", 0.0, 0.0001, 0.0, 1.0001, 111.177, 0.001},
    {"acrossTheDateLine", 0.0, -179.5, 0.0, 179.5, 111.177, 0.001},
    {"samePlace", 52.52, 13.405, 52.52, 13.405, 0.0, 1e-9},
    {"antipodes", 10.0, 20.0, -10.0, -160.0, 20011.945, 0.001},
    {"toTheUnsetPosition", 48.137, 11.575, 720.0, 720.0, 6370000.0, 0.0},
    {"fromTheEmptyGpsRecord", 0.0, 0.0, 48.137, 11.575, 6370000.0, 0.0},
};

class KyGeoPositionDistance : public ::testing::TestWithParam<DistanceCase>
{
};

TEST_P(KyGeoPositionDistance, isTheHaversineDistanceOnASphereOf6370Kilometres)
{
    const DistanceCase &c = GetParam();
    const KyGeoPosition a(c.latitudeA, c.longitudeA);
    const KyGeoPosition b(c.latitudeB, c.longitudeB);
    EXPECT_NEAR(a.distance(b), c.kilometres, c.tolerance);
    EXPECT_NEAR(b.distance(a), c.kilometres, c.tolerance) << "symmetric";
}

INSTANTIATE_TEST_SUITE_P(KyGeoPosition, KyGeoPositionDistance, ::testing::ValuesIn(distanceCases),
                         [](const ::testing::TestParamInfo<DistanceCase> &info) { return info.param.name; });

TEST(KyGeoPosition, movesByKilometres)
{
    const KyGeoPosition start(10.0, 20.0);
    EXPECT_DOUBLE_EQ(start.moveNorthBy(1.852).latitude().decimalDegrees(), 10.0 + 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(start.moveNorthBy(1.852).longitude().decimalDegrees(), 20.0);
    EXPECT_DOUBLE_EQ(start.moveNorthBy(-1.852 * 60.0).latitude().decimalDegrees(), 9.0);

    const KyGeoPosition equator(0.0001, 5.0);
    EXPECT_NEAR(equator.moveEastBy(111.1774733520461).longitude().decimalDegrees(), 6.0, 1e-9);
    EXPECT_NEAR(equator.moveEastBy(-111.1774733520461).longitude().decimalDegrees(), 4.0, 1e-9);
    EXPECT_EQ(equator.moveEastBy(0.0), equator);

    // Twice the degrees at 60 degrees north, where a parallel is half as long.
    EXPECT_NEAR(KyGeoPosition(60.0, 0.0).moveEastBy(111.1774733520461).longitude().decimalDegrees(), 2.0, 1e-6);
    // Neither bounded nor normalised.
    EXPECT_NEAR(KyGeoPosition(89.5, 179.5).moveNorthBy(1.852 * 60.0).latitude().decimalDegrees(), 90.5, 1e-12);
    EXPECT_NEAR(KyGeoPosition(0.0001, 179.5).moveEastBy(111.1774733520461).longitude().decimalDegrees(), 180.5, 1e-9);
}

TEST(KyGeoPosition, arithmeticAndNormalisation)
{
    EXPECT_EQ(KyGeoPosition(10.0, 20.0) + KyGeoPosition(1.0, -30.0), KyGeoPosition(11.0, -10.0));
    EXPECT_EQ(KyGeoPosition(10.0, 20.0) / 4.0, KyGeoPosition(2.5, 5.0));
    const KyGeoPosition byZero = KyGeoPosition(10.0, 20.0) / 0.0;
    EXPECT_EQ(byZero.latitude().decimalDegrees(), 720.0);
    EXPECT_EQ(byZero.longitude().decimalDegrees(), 720.0);

    EXPECT_EQ(KyGeoPosition(95.0, 190.0).normalized(), KyGeoPosition(95.0, -170.0));
    KyGeoPosition pole(90.0, 10.0);
    pole.catchLatitude();
    EXPECT_EQ(pole, KyGeoPosition(89.99, 10.0));
}

TEST(KyGeoPosition, modifyingACopyLeavesTheOriginal)
{
    const KyGeoPosition original(10.0, 20.0);
    const auto checkOriginal = [&original] {
        EXPECT_EQ(original.latitude().decimalDegrees(), 10.0);
        EXPECT_EQ(original.longitude().decimalDegrees(), 20.0);
    };

    KyGeoPosition copy = original;
    copy.setLatitude(KyLatitude(-5.0));
    copy.setLongitude(KyLongitude(-6.0));
    EXPECT_EQ(copy, KyGeoPosition(-5.0, -6.0));
    checkOriginal();

    copy = original;
    const KyGeoPosition sum = copy += KyGeoPosition(1.0, 1.0);
    EXPECT_EQ(copy, KyGeoPosition(11.0, 21.0));
    EXPECT_EQ(sum, copy);
    checkOriginal();

    copy = original;
    const KyGeoPosition quotient = copy /= 2.0;
    EXPECT_EQ(copy, KyGeoPosition(5.0, 10.0));
    copy /= 0.0;
    EXPECT_FALSE(copy.isValid());
    EXPECT_EQ(quotient, KyGeoPosition(5.0, 10.0)) << "the returned value is a copy";
    checkOriginal();

    copy = KyGeoPosition(95.0, 20.0);
    KyGeoPosition other = copy;
    copy.catchLatitude();
    EXPECT_EQ(other.latitude().decimalDegrees(), 95.0);
}

TEST(KyGeoPosition, directionsAndHemispheres)
{
    const KyGeoPosition munich(48.137, 11.575);
    const KyGeoPosition berlin(52.52, 13.405);
    EXPECT_TRUE(berlin.isNorthOf(munich));
    EXPECT_TRUE(munich.isSouthOf(berlin));
    EXPECT_TRUE(berlin.isEastOf(munich));
    EXPECT_TRUE(munich.isWestOf(berlin));
    EXPECT_TRUE(munich.isNorthOf(KyLatitude::equator()));
    EXPECT_TRUE(KyGeoPosition(0.0, -170.0).isEastOf(KyLongitude(170.0))) << "over the date line";
    EXPECT_TRUE(munich.isInNorthernHemisphere());
    EXPECT_TRUE(munich.isInEasternHemisphere());
    const KyGeoPosition newYork = KyGeoPositionSamples::instance()->position(KyGeoPositionSampleNewYork);
    EXPECT_TRUE(newYork.isInWesternHemisphere());
    const KyGeoPosition sydney = KyGeoPositionSamples::instance()->position(KyGeoPositionSampleSydney);
    EXPECT_TRUE(sydney.isInSouthernHemisphere());
}

struct ParseCase
{
    const char *name;
    const char *text;
    bool valid;
    double latitude;
    double longitude;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

const ParseCase parseCases[] = {
    {"bareNumbers", "48.137 11.575", true, 48.137, 11.575},
    {"prefixes", "N48.137 E11.575", true, 48.137, 11.575},
    {"southWest", "S33.87 W151.21", true, -33.87, -151.21},
    {"extraWhiteSpace", "  N48.137   E11.575 ", true, 48.137, 11.575},
    {"tabsAndNewlines", "\t48\n11", true, 48.0, 11.0},
    {"blankAfterPrefixMakesFourParts", "N 48.137 E 11.575", false, 0, 0},
    {"commaBetween", "48.137,11.575", false, 0, 0},
    {"threeParts", "48.137 11.575 12", false, 0, 0},
    {"swappedPrefixes", "E11.575 N48.137", false, 0, 0},
    {"latitudeBeyondAFullTurn", "400 10", false, 0, 0},
    {"letters", "north east", false, 0, 0},
    {"empty", "", false, 0, 0},
    {"onlyWhiteSpace", "   ", false, 0, 0},
};

class KyGeoPositionParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(KyGeoPositionParse, readsTypedCoordinates)
{
    const ParseCase &c = GetParam();
    const KyGeoPosition position = KyGeoPosition::parse(QString::fromUtf8(c.text));
    EXPECT_EQ(position.isValid(), c.valid);
    if (c.valid) {
        EXPECT_EQ(position, KyGeoPosition(c.latitude, c.longitude));
    } else {
        EXPECT_EQ(position.latitude().decimalDegrees(), 720.0) << "the unset position, not a half-read one";
    }
}

INSTANTIATE_TEST_SUITE_P(KyGeoPosition, KyGeoPositionParse, ::testing::ValuesIn(parseCases),
                         [](const ::testing::TestParamInfo<ParseCase> &info) { return info.param.name; });

const ParseCase positionFromStringCases[] = {
    {"degreeMinuteSecond", "48,8,13.2 N; 11,34,30 E", true, 48.137, 11.575},
    {"southWest", "33,52,0 S;151,12,36 W", true, -33.866666667, -151.21},
    {"furtherPartsIgnored", "1,0,0;2,0,0;garbage", true, 1.0, 2.0},
    {"decimalDegreesAreNotThisForm", "48.137;11.575", false, 0, 0},
    {"onePart", "48,8,13.2 N", false, 0, 0},
    {"emptyParts", ";", false, 0, 0},
    {"commaInsteadOfSemicolon", "48,8,13.2 N, 11,34,30 E", false, 0, 0},
};

class KyGeoPositionFromString : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(KyGeoPositionFromString, readsDegreeMinuteSecondParts)
{
    const ParseCase &c = GetParam();
    const KyGeoPosition position = KyGeoPosition::fromString(QString::fromUtf8(c.text));
    EXPECT_EQ(position.isValid(), c.valid);
    if (c.valid) {
        EXPECT_EQ(position, KyGeoPosition(c.latitude, c.longitude));
    }
}

INSTANTIATE_TEST_SUITE_P(KyGeoPosition, KyGeoPositionFromString, ::testing::ValuesIn(positionFromStringCases),
                         [](const ::testing::TestParamInfo<ParseCase> &info) { return info.param.name; });

TEST(KyGeoPosition, textForms)
{
    EXPECT_EQ(KyGeoPosition().toString(false), QStringLiteral("; "));
    EXPECT_EQ(KyGeoPosition().toString(true), QStringLiteral("; "));
    EXPECT_EQ(KyGeoPosition(48.137, 11.575).toString(false), QStringLiteral("N48.13700000; E11.57500000"));
    EXPECT_EQ(KyGeoPosition(-33.5, -151.25).toString(true), QStringLiteral("33° 30′ 0″ Süd<br>151° 15′ 0″ West"));
    EXPECT_EQ(KyGeoPosition(400.0, 10.0).toString(true), QStringLiteral("; E10.00000000"))
        << "an invalid coordinate falls back to the plain form";
    // Without its semicolon the plain form is typed input that parse reads back.
    const KyGeoPosition position(-33.87, -151.21);
    EXPECT_EQ(KyGeoPosition::parse(position.toString(false).remove(QLatin1Char(';'))), position);
}

TEST(KyGeoPosition, xmlAttributes)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("area"));

    KyGeoPosition().writeToXml(element);
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("latitude")));
    EXPECT_TRUE(element.attributes().isEmpty());
    EXPECT_FALSE(KyGeoPosition::fromXml(element).isValid());
    EXPECT_EQ(KyGeoPosition::fromXml(element).latitude().decimalDegrees(), -720.0);

    const KyGeoPosition wellington = KyGeoPositionSamples::instance()->position(KyGeoPositionSampleWellington);
    wellington.writeToXml(element);
    EXPECT_EQ(KyGeoPosition::fromXml(element), wellington);

    KyGeoPosition::null().writeToXml(element);
    EXPECT_EQ(KyGeoPosition::fromXml(element), wellington) << "an invalid position leaves the attributes alone";

    element.setAttribute(QStringLiteral("latitude"), QStringLiteral("abc"));
    const KyGeoPosition unreadable = KyGeoPosition::fromXml(element);
    EXPECT_EQ(unreadable.latitude().decimalDegrees(), 0.0);
    EXPECT_EQ(unreadable.longitude(), wellington.longitude());

    element.setAttribute(QStringLiteral("map_latitude"), QStringLiteral("12.5"));
    element.setAttribute(QStringLiteral("map_longitude"), QStringLiteral("-3.25"));
    EXPECT_EQ(KyGeoPosition::fromXml(element, QStringLiteral("map_")), KyGeoPosition(12.5, -3.25));
}

TEST(KyGeoPosition, queryItemsAndDebugForm)
{
    QUrlQuery query;
    KyGeoPosition(48.5, -11.25).writeTo(query);
    KyGeoPosition().writeTo(query);
    EXPECT_EQ(query.toString(), QStringLiteral("latitude=48.5000000000000000&longitude=-11.2500000000000000"
                                               "&latitude=720.0000000000000000&longitude=720.0000000000000000"));

    QString text;
    QDebug(&text).noquote() << KyGeoPosition(48.137, -11.575);
    EXPECT_EQ(text.trimmed(), QStringLiteral("Lat 48.137 ; Lon -11.575"));
}

TEST(KyGeoPositionSamples, tableOfReferencePositions)
{
    const KyGeoPositionSamples *samples = KyGeoPositionSamples::instance();
    EXPECT_EQ(samples, KyGeoPositionSamples::instance());

    const KyGeoPosition greenwich = samples->position(KyGeoPositionSampleGreenwich);
    EXPECT_EQ(greenwich, KyGeoPosition(51.507351, 0.0));
    EXPECT_TRUE(greenwich.isValid());
    EXPECT_EQ(samples->name(KyGeoPositionSampleGreenwich), QStringLiteral("Greenich"));
    EXPECT_EQ(samples->name(KyGeoPositionSampleLosAngeles), QStringLiteral("LA"));
    EXPECT_EQ(samples->latitude(KyGeoPositionSamplePassau), KyLatitude(48.5667364));
    EXPECT_EQ(samples->longitude(KyGeoPositionSampleWellington), KyLongitude(174.772996908));

    const auto unknown = static_cast<KyGeoPositionSamplesEnum>(13);
    EXPECT_FALSE(samples->position(unknown).isValid());
    EXPECT_EQ(samples->latitude(unknown).decimalDegrees(), 720.0);
    EXPECT_TRUE(samples->name(unknown).isEmpty());
}

} // namespace
