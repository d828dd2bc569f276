#include "KyGPXTrack.h"
#include "KyGPXTrackPoint.h"
#include "KyGPXTrackSegment.h"

#include "KyGPXTrackTestSupport.h"
#include "KyTestSupport.h"
#include "KyXMLLoader.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using KyGPXTest::Xml;

constexpr double compressedTolerance = 1e-7;

const QDateTime someInstant = QDateTime::fromMSecsSinceEpoch(1588327200123LL, Qt::UTC);

KyGPXTrackPoint pointAt(double latitude, double longitude, int elevation = 0, const QDateTime &time = QDateTime(),
                        const QString &description = QString())
{
    return KyGPXTrackPoint(KyGeoPosition(latitude, longitude), elevation, time, description);
}

// Compares what the compressed form keeps: position to 1e-7 degrees,
// elevation, time to the millisecond.
void expectSameCompressedPoint(const KyGPXTrackPoint &read, const KyGPXTrackPoint &written)
{
    EXPECT_NEAR(read.position().latitude().decimalDegrees(), written.position().latitude().decimalDegrees(),
                compressedTolerance);
    EXPECT_NEAR(read.position().longitude().decimalDegrees(), written.position().longitude().decimalDegrees(),
                compressedTolerance);
    EXPECT_EQ(read.elevation(), written.elevation());
    EXPECT_EQ(read.timeStamp(), written.timeStamp());
}

void expectSameCompressedPoints(const QList<KyGPXTrackPoint> &read, const QList<KyGPXTrackPoint> &written)
{
    ASSERT_EQ(read.size(), written.size());
    for (int i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(expectSameCompressedPoint(read.at(i), written.at(i)));
        if (testing::Test::HasFailure())
            return;
    }
}

struct TupleWriteCase
{
    const char *name;
    KyGPXTrackPoint point;
    QString expected;
};

TEST(KyGPXTrackPointTextTest, writesTheShortestTuple)
{
    const std::vector<TupleWriteCase> cases = {
        {"twoFields", pointAt(48.5, 9.25), QStringLiteral("9.25,48.5")},
        {"elevation", pointAt(48.5, 9.25, 312), QStringLiteral("9.25,48.5,312")},
        {"negativeElevation", pointAt(48.5, 9.25, -12), QStringLiteral("9.25,48.5,-12")},
        {"timeBringsTheElevation", pointAt(48.5, 9.25, 0, someInstant),
         QStringLiteral("9.25,48.5,0,1588327200123")},
        {"wholeDegreesKeepThePoint", pointAt(48.0, 8.0), QStringLiteral("8.,48.")},
        {"negativeHalf", pointAt(48.137154, -0.5), QStringLiteral("-0.5,48.137154")},
        {"tenDecimals", pointAt(-33.0000000001, 179.99999999), QStringLiteral("179.99999999,-33.0000000001")},
        {"descriptionIsNotWritten", pointAt(1.5, 2.5, 0, QDateTime(), QStringLiteral("summit")),
         QStringLiteral("2.5,1.5")},
    };
    for (const TupleWriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.point.toKml(), c.expected);
    }
}

struct TupleReadCase
{
    const char *name;
    const char *tuple;
    double latitude;
    double longitude;
    int elevation;
    QDateTime time;
};

const std::vector<TupleReadCase> tupleReadCases = {
    {"pointWithoutDecimals", "8.,48.5", 48.5, 8.0, 0, QDateTime()},
    {"sevenDecimalsAreRead", "9.123456789,48", 48.0, 9.1234567, 0, QDateTime()},
    {"fractionalElevationIsNone", "9.25,48.5,312.5", 48.5, 9.25, 0, QDateTime()},
    {"elevation", "9.25,48.5,312", 48.5, 9.25, 312, QDateTime()},
    {"negativeElevation", "9.25,48.5,-20", 48.5, 9.25, -20, QDateTime()},
    {"time", "9.25,48.5,0,1588327200123", 48.5, 9.25, 0, someInstant},
    {"furtherFieldsIgnored", "9.25,48.5,7,1588327200123,x,y", 48.5, 9.25, 7, someInstant},
    {"timeThatIsNoNumberIsNoTime", "9.25,48.5,0,soon", 48.5, 9.25, 0, QDateTime()},
    {"missingLatitudeIsZero", "9.25", 0.0, 9.25, 0, QDateTime()},
    // Cut to 1234567, which lies beyond any arc: malformed, so 0.
    {"textWithoutPointIsCutToSevenCharacters", "12345678,-1.5", -1.5, 0.0, 0, QDateTime()},
    {"cutTextWithinTheArcRange", "0000359,-1.5", -1.5, 359.0, 0, QDateTime()},
    // Numbers that overflow, are not finite or lie beyond 360 degrees are
    // malformed and read as 0 like any other unreadable part.
    {"overflowingLongitude", "1e309,48.5", 48.5, 0.0, 0, QDateTime()},
    {"negativeOverflow", "9.25,-1e309", 0.0, 9.25, 0, QDateTime()},
    {"notANumber", "9.25,nan", 0.0, 9.25, 0, QDateTime()},
    {"infinity", "inf,48.5", 48.5, 0.0, 0, QDateTime()},
    {"hugeButFinite", "9.25,1e308", 0.0, 9.25, 0, QDateTime()},
    {"edgesOfTheArcRange", "-360,360", 360.0, -360.0, 0, QDateTime()},
    {"justBeyondTheArcRange", "360.0000001,-360.0000001", 0.0, 0.0, 0, QDateTime()},
    {"westAcrossTheDateLine", "-179.9999999,-16.5", -16.5, -179.9999999, 0, QDateTime()},
};

class KyGPXTrackPointTupleReadTest : public testing::TestWithParam<TupleReadCase>
{
};

TEST_P(KyGPXTrackPointTupleReadTest, readsTheTuple)
{
    const TupleReadCase &c = GetParam();
    const KyGPXTrackPoint point = KyGPXTrackPoint::decodeKml(QString::fromUtf8(c.tuple));
    EXPECT_NEAR(point.position().latitude().decimalDegrees(), c.latitude, 1e-12);
    EXPECT_NEAR(point.position().longitude().decimalDegrees(), c.longitude, 1e-12);
    EXPECT_EQ(point.elevation(), c.elevation);
    EXPECT_EQ(point.timeStamp(), c.time);
    EXPECT_TRUE(point.description().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tuples, KyGPXTrackPointTupleReadTest, testing::ValuesIn(tupleReadCases),
                         [](const testing::TestParamInfo<TupleReadCase> &info) { return info.param.name; });

TEST(KyGPXTrackPointTextTest, tuplesOfNothingAreNullPoints)
{
    for (const char *tuple : {"", ",", "0,0", "abc,def", "0.00000001,0.00000004"}) {
        SCOPED_TRACE(tuple);
        EXPECT_TRUE(KyGPXTrackPoint::decodeKml(QString::fromUtf8(tuple)).isNull());
    }
    EXPECT_FALSE(KyGPXTrackPoint::decodeKml(QStringLiteral("0.0000001,0")).isNull());
}

TEST(KyGPXTrackPointTextTest, pointsSurviveTheTupleWithinATenMillionthOfADegree)
{
    const QList<KyGPXTrackPoint> points = {
        pointAt(48.13715412345, 11.57549876543, 519, someInstant, QStringLiteral("lost")),
        pointAt(-33.865143, 151.2099, -3, QDateTime(QDate(2019, 12, 31), QTime(23, 59, 59, 999), QTimeZone(3600))),
        pointAt(-16.5, 179.99999996),
        pointAt(-16.5, -179.99999996, 0, someInstant),
        pointAt(89.99999999, -0.00000049),
        pointAt(0.00000051, 0.0),
    };
    for (const KyGPXTrackPoint &point : points) {
        SCOPED_TRACE(point.toKml().toStdString());
        const KyGPXTrackPoint read = KyGPXTrackPoint::decodeKml(point.toKml());
        expectSameCompressedPoint(read, point);
        EXPECT_TRUE(read.description().isEmpty());
    }
}

TEST(KyGPXTrackSegmentTextTest, readsTuplesSeparatedByAnyWhiteSpace)
{
    const std::vector<std::pair<const char *, int>> cases = {
        {"  9,48\n\n10,49  ", 2},
        {"9,48\t10,49\r\n11,50", 3},
        {"0,0", 0},
        {"", 0},
        {"   ", 0},
        {"0.0000001,0", 1},
        {"9,48 0,0 10,49", 2},
        {"9,48,,, 10,49", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(KyGPXTrackSegment::decodeKml(QString::fromUtf8(c.first)).count(), c.second);
    }
    const KyGPXTrackSegment two = KyGPXTrackSegment::decodeKml(QStringLiteral("  9,48\n\n10,49  "));
    EXPECT_EQ(two.firstPoint(), KyGeoPosition(48, 9));
    EXPECT_EQ(two.lastPoint(), KyGeoPosition(49, 10));
}

TEST(KyGPXTrackSegmentTextTest, writesOneTuplePerLine)
{
    const KyGPXTrackSegment segment(QList<KyGPXTrackPoint>{pointAt(48.5, 9.25), pointAt(49, 10, 5)});
    EXPECT_EQ(segment.toKml(), QStringLiteral("9.25,48.5\n10.,49.,5"));
    EXPECT_EQ(KyGPXTrackSegment().toKml(), QString());
}

// The million-point track generated in code, once through the compressed
// text and back.
TEST(KyGPXTrackSegmentTextTest, millionPointsSurviveTheCompressedForm)
{
    const QList<KyGPXTrackPoint> written = KyGPXTest::generatedPoints(1000000, 45.0, 5.0, 0.00001);
    const KyGPXTrackSegment read = KyGPXTrackSegment::decodeKml(KyGPXTrackSegment(written).toKml());
    expectSameCompressedPoints(read.trackPoints(), written);
}

TEST(KyGPXTrackSegmentXmlTest, dateLineRunSurvivesTheSegmentElement)
{
    const QList<KyGPXTrackPoint> written = KyGPXTest::generatedPoints(4001, -17.0, 175.0, 0.0025);
    Xml xml(QStringLiteral("<trk/>"));
    QDomElement root = xml.root();
    KyGPXTrackSegment(written).toXml(root);

    const QDomElement segment = root.firstChildElement(QStringLiteral("trkseg"));
    ASSERT_FALSE(segment.isNull());
    EXPECT_EQ(segment.childNodes().count(), 1);
    EXPECT_EQ(segment.firstChildElement().tagName(), QStringLiteral("compressedPoints"));

    const KyGPXTrackSegment read(segment);
    expectSameCompressedPoints(read.trackPoints(), written);
    // Nothing was wrapped: the run still ends west of the meridian.
    EXPECT_LT(read.lastPoint().longitude().decimalDegrees(), -174.0);
}

TEST(KyGPXTrackPointXmlTest, writesOnlyWhatThePointHasInGpxOrder)
{
    Xml xml(QStringLiteral("<trkseg/>"));
    QDomElement root = xml.root();
    pointAt(48.137154, 0.00001).toXml(root);
    pointAt(-33.5, 151.25, 12, QDateTime(QDate(2020, 5, 1), QTime(12, 0, 0, 250), QTimeZone(7200)),
            QStringLiteral("Oper"))
        .toXml(root);
    pointAt(1, 2, 0, someInstant).toXml(root);

    const QDomElement bare = root.firstChildElement(QStringLiteral("trkpt"));
    EXPECT_EQ(bare.attribute(QStringLiteral("lat")), QStringLiteral("48.137154"));
    EXPECT_EQ(bare.attribute(QStringLiteral("lon")), QStringLiteral("1e-05"));
    EXPECT_FALSE(bare.hasChildNodes());

    const QDomElement full = bare.nextSiblingElement();
    QStringList children;
    for (QDomElement child = full.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children << child.tagName() + QLatin1Char('=') + child.text();
    EXPECT_EQ(children, (QStringList{QStringLiteral("ele=12"), QStringLiteral("time=2020-05-01T12:00:00+02:00"),
                                     QStringLiteral("desc=Oper")}));

    const QDomElement utc = full.nextSiblingElement();
    EXPECT_TRUE(utc.firstChildElement(QStringLiteral("ele")).isNull());
    EXPECT_EQ(utc.firstChildElement(QStringLiteral("time")).text(), QStringLiteral("2020-05-01T10:00:00Z"));

    // A time read from the compressed form names its zone when written as GPX.
    KyGPXTrackPoint::decodeKml(QStringLiteral("2,1,0,1588327200123")).toXml(root);
    EXPECT_EQ(root.lastChildElement().firstChildElement(QStringLiteral("time")).text(),
              QStringLiteral("2020-05-01T10:00:00Z"));
}

struct TrackPointReadCase
{
    const char *name;
    const char *xml;
    std::function<void(const KyGPXTrackPoint &)> check;
};

const std::vector<TrackPointReadCase> trackPointReadCases = {
    {"gpxPointWithExtras",
     "<trkpt lat='48.5' lon='9.25'><ele>12.7</ele><time>2020-05-01T10:00:00.123Z</time><desc>Gipfel</desc>"
     "<name>n</name><sym>Flag</sym><extensions><hr>120</hr></extensions></trkpt>",
     [](const KyGPXTrackPoint &p) {
         EXPECT_EQ(p.position(), KyGeoPosition(48.5, 9.25));
         EXPECT_EQ(p.elevation(), 12);
         EXPECT_EQ(p.timeStamp(), someInstant);
         EXPECT_EQ(p.description(), QStringLiteral("Gipfel"));
     }},
    {"missingCoordinatesReadAsOne", "<trkpt/>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.position(), KyGeoPosition(1.0, 1.0)); }},
    {"emptyCoordinateReadsAsOne", "<trkpt lat='' lon='7'/>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.position(), KyGeoPosition(1.0, 7.0)); }},
    {"decimalCommas", "<trkpt lat='48,5' lon=' 9,25 '><ele>12,7</ele></trkpt>",
     [](const KyGPXTrackPoint &p) {
         EXPECT_EQ(p.position(), KyGeoPosition(48.5, 9.25));
         EXPECT_EQ(p.elevation(), 12);
     }},
    {"elevationCutTowardZero", "<trkpt lat='1' lon='2'><ele>-3.9</ele></trkpt>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.elevation(), -3); }},
    {"elevationBeyondAnIntIsSeaLevel", "<trkpt lat='1' lon='2'><ele>1e20</ele></trkpt>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.elevation(), 0); }},
    {"elevationThatIsNoNumber", "<trkpt lat='1' lon='2'><ele>high</ele></trkpt>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.elevation(), 0); }},
    {"timeWithOffset", "<trkpt lat='1' lon='2'><time>2020-05-01T12:00:00.123+02:00</time></trkpt>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.timeStamp(), someInstant); }},
    {"timeThatIsNoTime", "<trkpt lat='1' lon='2'><time>yesterday</time></trkpt>",
     [](const KyGPXTrackPoint &p) { EXPECT_FALSE(p.timeStamp().isValid()); }},
    {"latitudeThatIsNoNumber", "<trkpt lat='north' lon='2'/>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.position().latitude().decimalDegrees(), 0.0); }},
    // Malformed coordinates take the reader's default of 1, as missing ones do.
    {"overflowingCoordinates", "<trkpt lat='1e309' lon='-1e309'/>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.position(), KyGeoPosition(1.0, 1.0)); }},
    {"overflowBeforeAUnitKeepsItsExponent", "<trkpt lat='1e309deg' lon='2'/>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.position().latitude().decimalDegrees(), 1.0); }},
    {"notFinite", "<trkpt lat='nan' lon='-inf'/>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.position(), KyGeoPosition(1.0, 1.0)); }},
    {"beyondAnyArc", "<trkpt lat='1e308' lon='360.5'/>",
     [](const KyGPXTrackPoint &p) { EXPECT_EQ(p.position(), KyGeoPosition(1.0, 1.0)); }},
    {"edgeOfTheArcRange", "<trkpt lat='-360' lon='360'/>",
     [](const KyGPXTrackPoint &p) {
         EXPECT_EQ(p.position().latitude().decimalDegrees(), -360.0);
         EXPECT_EQ(p.position().longitude().decimalDegrees(), 360.0);
     }},
};

class KyGPXTrackPointXmlReadTest : public testing::TestWithParam<TrackPointReadCase>
{
};

TEST_P(KyGPXTrackPointXmlReadTest, readsTheTrkptElement)
{
    const Xml xml(QString::fromUtf8(GetParam().xml));
    GetParam().check(KyGPXTrackPoint(xml.root()));
}

INSTANTIATE_TEST_SUITE_P(Elements, KyGPXTrackPointXmlReadTest, testing::ValuesIn(trackPointReadCases),
                         [](const testing::TestParamInfo<TrackPointReadCase> &info) { return info.param.name; });

TEST(KyGPXTrackPointXmlTest, pointSurvivesItsTrkptElementExceptForSubseconds)
{
    const KyGPXTrackPoint written = pointAt(-41.28646, 174.772996908, -7,
                                            QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC),
                                            QStringLiteral("Wellington"));
    Xml xml(QStringLiteral("<trkseg/>"));
    QDomElement root = xml.root();
    written.toXml(root);
    const KyGPXTrackPoint read(root.firstChildElement());
    EXPECT_EQ(read, written);
}

TEST(KyGPXTrackSegmentXmlTest, readsBothPointFormsInDocumentOrder)
{
    const Xml xml(QStringLiteral("<trkseg>"
                                 "<trkpt lat='1' lon='1'/>"
                                 "<compressedPoints>2,2\n3,3</compressedPoints>"
                                 "<extensions><trkpt lat='9' lon='9'/></extensions>"
                                 "<trkpt lat='4' lon='4'><desc>kept</desc></trkpt>"
                                 "<compressedPoints></compressedPoints>"
                                 "</trkseg>"));
    const KyGPXTrackSegment segment(xml.root());
    ASSERT_EQ(segment.count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(segment.trackPoints().at(i).position(), KyGeoPosition(i + 1, i + 1)) << i;
    EXPECT_EQ(segment.trackPoints().last().description(), QStringLiteral("kept"));

    const Xml empty(QStringLiteral("<trkseg><name>nothing here</name></trkseg>"));
    EXPECT_FALSE(KyGPXTrackSegment(empty.root()).isValid());
}

TEST(KyGPXTrackTextTest, trackFromCoordinatesDetectsItsShape)
{
    const KyGPXTrack point = KyGPXTrack::decodeKml(QStringLiteral("Ort"), QStringLiteral("Beschreibung"),
                                                   QStringLiteral("\n  11.575,48.137,519  \n"),
                                                   KyGPXTrackShape(TRACK_SHAPE_AUTO));
    EXPECT_EQ(point.shape().value(), TRACK_SHAPE_POINT);
    EXPECT_EQ(point.name(), QStringLiteral("Ort"));
    EXPECT_EQ(point.description(), QStringLiteral("Beschreibung"));
    EXPECT_EQ(point.segments().first().trackPoints().first().elevation(), 519);

    const KyGPXTrack ring = KyGPXTrack::decodeKml(QString(), QString(), QStringLiteral("0,1 1,1 1,2 0,1"),
                                                  KyGPXTrackShape(TRACK_SHAPE_AUTO));
    EXPECT_EQ(ring.shape().value(), TRACK_SHAPE_POLYGON);

    const KyGPXTrack kept = KyGPXTrack::decodeKml(QString(), QString(), QStringLiteral("0,1 1,1 1,2 0,1"),
                                                  KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    EXPECT_EQ(kept.shape().value(), TRACK_SHAPE_LINESTRING);

    const KyGPXTrack nothing = KyGPXTrack::decodeKml(QString(), QString(), QStringLiteral(" \n\t "),
                                                     KyGPXTrackShape(TRACK_SHAPE_AUTO));
    EXPECT_FALSE(nothing.isValid());
    EXPECT_EQ(nothing.shape().value(), TRACK_SHAPE_UNKNOWN);
}

KyGPXTrack sampleTrack()
{
    KyGPXTrack track(QStringLiteral("Runde"), QStringLiteral("not written"),
                     {KyGPXTrackSegment(KyGPXTest::generatedPoints(50, 48.0, 11.0, 0.001)),
                      KyGPXTrackSegment(QList<KyGPXTrackPoint>{pointAt(48.2, 11.2, 3, QDateTime(), QStringLiteral("x"))})},
                     KyGPXTrackShape(TRACK_SHAPE_POLYGON));
    KyGPXTrack hole(QStringLiteral("Loch"), QString(), {KyGPXTrackSegment::decodeKml(QStringLiteral("11.01,48.01 11.02,48.01 11.01,48.01"))},
                    KyGPXTrackShape(TRACK_SHAPE_AUTO));
    hole.addEnclave(KyGPXTrack(QStringLiteral("Insel"), QString(),
                               {KyGPXTrackSegment::decodeKml(QStringLiteral("11.011,48.011"))},
                               KyGPXTrackShape(TRACK_SHAPE_AUTO)));
    track.addEnclave(hole);
    return track;
}

void expectSameWrittenTrack(const KyGPXTrack &read, const KyGPXTrack &written)
{
    EXPECT_EQ(read.name(), written.name());
    EXPECT_EQ(read.shape(), written.shape());
    EXPECT_TRUE(read.description().isEmpty());
    ASSERT_EQ(read.segments().size(), written.segments().size());
    for (int i = 0; i < read.segments().size(); ++i) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        ASSERT_NO_FATAL_FAILURE(
            expectSameCompressedPoints(read.segments().at(i).trackPoints(), written.segments().at(i).trackPoints()));
        for (const KyGPXTrackPoint &point : read.segments().at(i).trackPoints())
            EXPECT_TRUE(point.description().isEmpty());
    }
    ASSERT_EQ(read.enclaves().size(), written.enclaves().size());
    for (int i = 0; i < read.enclaves().size(); ++i) {
        SCOPED_TRACE(testing::Message() << "enclave " << i);
        expectSameWrittenTrack(read.enclaves().at(i), written.enclaves().at(i));
    }
}

TEST(KyGPXTrackXmlTest, inlineTrackKeepsEverythingButDescriptions)
{
    const KyGPXTrack written = sampleTrack();
    for (const QDir &folder : {QDir(), QDir(QStringLiteral("/nonexistent/folder/for/tracks"))}) {
        SCOPED_TRACE(folder.path().toStdString());
        Xml xml(QStringLiteral("<area/>"));
        QDomElement root = xml.root();
        written.toXml(root, folder);

        const QDomElement trk = root.firstChildElement(QStringLiteral("trk"));
        QStringList tags;
        for (QDomElement child = trk.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            tags << child.tagName();
        EXPECT_EQ(tags, (QStringList{QStringLiteral("name"), QStringLiteral("shape"), QStringLiteral("trkseg"),
                                     QStringLiteral("trkseg"), QStringLiteral("enclaves")}));
        EXPECT_EQ(trk.firstChildElement(QStringLiteral("shape")).text(), QStringLiteral("polygon"));

        expectSameWrittenTrack(KyGPXTrack(trk, QDir()), written);
    }
}

TEST(KyGPXTrackXmlTest, readingSkipsEmptySegmentsAndDetectsAutoShapes)
{
    const Xml xml(QStringLiteral("<trk><name>A</name><desc>B</desc><trkseg/>"
                                 "<trkseg><compressedPoints>1,1 2,2 1,1</compressedPoints></trkseg>"
                                 "<shape>auto</shape><include>elsewhere.gps</include>"
                                 "<enclaves><trk/><anything><name>E</name></anything></enclaves></trk>"));
    const KyGPXTrack track(xml.root(), QDir());
    EXPECT_EQ(track.name(), QStringLiteral("A"));
    EXPECT_EQ(track.description(), QStringLiteral("B"));
    EXPECT_EQ(track.segments().size(), 1);
    EXPECT_EQ(track.shape().value(), TRACK_SHAPE_POLYGON);
    ASSERT_EQ(track.enclaves().size(), 2);
    EXPECT_EQ(track.enclaves().at(1).name(), QStringLiteral("E"));
    EXPECT_FALSE(track.enclaves().at(0).isValid());

    // Without "shape" a GPX track stays a line.
    const Xml gpx(QStringLiteral("<trk><trkseg><trkpt lat='1' lon='1'/><trkpt lat='1' lon='1'/></trkseg></trk>"));
    EXPECT_EQ(KyGPXTrack(gpx.root(), QDir()).shape().value(), TRACK_SHAPE_LINESTRING);
}

TEST(KyGPXTrackXmlTest, gpxFileHoldsTheTrackInline)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const KyGPXTrack written = sampleTrack();
    const QFileInfo file(dir.filePath(QStringLiteral("export.gpx")));
    written.saveAsGpxFile(file);

    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    EXPECT_EQ(root.tagName(), QStringLiteral("gpx"));
    EXPECT_FALSE(root.hasAttributes());
    const QDomElement trk = root.firstChildElement(QStringLiteral("trk"));
    EXPECT_TRUE(trk.firstChildElement(QStringLiteral("include")).isNull());
    expectSameWrittenTrack(KyGPXTrack(trk, QDir()), written);
}

TEST(KyGPXTrackXmlTest, trackWrittenToAFolderIsIncludedFromThereOnly)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir outside(root.path());
    ASSERT_TRUE(outside.mkdir(QStringLiteral("project")));
    const QDir project(outside.filePath(QStringLiteral("project")));

    const KyGPXTrack written = sampleTrack();
    Xml xml(QStringLiteral("<area/>"));
    QDomElement area = xml.root();
    written.toXml(area, project);
    const QDomElement trk = area.firstChildElement(QStringLiteral("trk"));
    const QString fileName = trk.firstChildElement(QStringLiteral("include")).text();
    ASSERT_FALSE(fileName.isEmpty());
    EXPECT_TRUE(trk.firstChildElement(QStringLiteral("trkseg")).isNull());
    EXPECT_TRUE(project.exists(fileName));
    expectSameWrittenTrack(KyGPXTrack(trk, project), written);

    // An include names a file of the given folder, never one beside it.
    ASSERT_TRUE(QFile::copy(project.filePath(fileName), outside.filePath(QStringLiteral("decoy.gps"))));
    const Xml escaping(QStringLiteral("<trk><name>kept</name><include>../decoy.gps</include></trk>"));
    KyTest::MessageCapture messages;
    const KyGPXTrack read(escaping.root(), project);
    EXPECT_EQ(read.name(), QStringLiteral("kept"));
    EXPECT_FALSE(read.isValid());
    EXPECT_TRUE(messages.all().join(QLatin1Char('\n')).contains(project.filePath(QStringLiteral("decoy.gps"))))
        << messages.all().join(QLatin1Char('\n')).toStdString();
}

} // namespace
