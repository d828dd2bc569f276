#include "KyGPXTrackFile.h"

#include "KyGPXTrackTestSupport.h"
#include "KyTestSupport.h"
#include "KyXMLLoader.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QDateTime utc(int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(2021, 6, 5), QTime(hour, minute, second, msec), Qt::UTC);
}

struct FileCase
{
    const char *name;
    const char *file;
    QStringList trackNames;
    QList<int> pointCounts;
};

class KyGPXTrackFileFiles : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(KyGPXTrackFileFiles, readsTheTracksWithPointsInFileOrder)
{
    const FileCase &c = GetParam();
    const KyGPXTrackFile file(QFileInfo(KyTest::dataFile(QString::fromUtf8(c.file))));
    EXPECT_EQ(file.isValid(), !c.trackNames.isEmpty());
    QStringList names;
    QList<int> counts;
    for (const KyGPXTrack &track : file.tracks()) {
        names.append(track.name());
        counts.append(track.countPoints());
    }
    EXPECT_EQ(names, c.trackNames);
    EXPECT_EQ(counts, c.pointCounts);
}

const FileCase kFiles[] = {
    // A track without points is dropped but keeps its number, so the
    // unnamed third track is called after the file's base name (up to the
    // first ".") and 3. The track nested in extensions is not read.
    {"gpx11", "geo/alps-1.1.gpx", {QStringLiteral("Ascent"), QStringLiteral("alps-1 3")}, {5, 2}},
    {"gpx10", "geo/harbour-1.0.gpx", {QStringLiteral("Hafenrundfahrt")}, {4}},
    {"waypointsAndRoutesOnly", "geo/nothing.gpx", {}, {}},
    {"missingFile", "geo/no-such-file.gpx", {}, {}},
    {"otherXmlWithoutTrk", "geo/lakes.kml", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(GPX, KyGPXTrackFileFiles, ::testing::ValuesIn(kFiles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KyGPXTrackFile, readsPointsWithElevationsTimesAndOffsets)
{
    const KyGPXTrackFile file(QFileInfo(KyTest::dataFile(QStringLiteral("geo/alps-1.1.gpx"))));
    ASSERT_EQ(file.tracks().size(), 2);
    const KyGPXTrack ascent = file.tracks().first();
    EXPECT_EQ(ascent.description(), QStringLiteral("Morning ascent"));
    // No "shape" element: a GPX track is a line.
    EXPECT_EQ(ascent.shape(), KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    ASSERT_EQ(ascent.segments().size(), 2);

    const QList<KyGPXTrackPoint> first = ascent.segments().at(0).trackPoints();
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].position(), KyGeoPosition(47.400012, 11.000034));
    EXPECT_EQ(first[0].elevation(), 1710);
    // Milliseconds, and offsets from UTC, all mean one instant each.
    EXPECT_EQ(first[0].timeStamp(), utc(6, 15, 30, 250));
    EXPECT_EQ(first[1].timeStamp(), utc(6, 25, 31));
    EXPECT_EQ(first[2].timeStamp(), utc(6, 10, 2, 500));
    EXPECT_EQ(first[2].description(), QStringLiteral("Hut"));

    const QList<KyGPXTrackPoint> second = ascent.segments().at(1).trackPoints();
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[1].position(), KyGeoPosition(47.4210, 10.9850));
    EXPECT_EQ(second[1].elevation(), 2962);
    EXPECT_FALSE(second[1].timeStamp().isValid());
}

TEST(KyGPXTrackFile, brokenXmlGivesNoTracks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cut.gpx"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<gpx><trk><name>Cut</name><trkseg><trkpt lat=\"1\" lon=\"2\"/>");
    out.close();

    KyTest::MessageCapture capture;
    EXPECT_FALSE(KyGPXTrackFile(QFileInfo(path)).isValid());
}

// The file is read without a DOM; every track must come out as the track's
// own element reader makes it from the parsed document.
TEST(KyGPXTrackFile, tracksAreThoseTheElementReaderMakes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tricky = dir.filePath(QStringLiteral("tricky.gpx"));
    QFile out(tricky);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- before -->\n"
              "<g:gpx xmlns:g='urn:gpx' xmlns:x='urn:x'><metadata><name>not a track</name></metadata>\n"
              "<trk><name>  <![CDATA[Z\xfcrich]]> <b>by</b> lake </name><desc>  </desc><number>3</number>\n"
              " <trkseg><trkpt lat='47,37' lon=' 8.54 ' x:extra='1'><ele>408.9</ele><ele>999</ele>"
              "<time>2021-06-05T06:15:30.250Z</time><desc>Start &amp; <i>go</i></desc>"
              "<extensions><ele>1</ele></extensions></trkpt>\n"
              "  <compressedPoints>8.55,47.38,410 8.56,47.39</compressedPoints>"
              "<trkpt lat='1e309' lon='nan'/><trkpt lat='47.4' lon='8.57'><ele/><time>later</time></trkpt></trkseg>\n"
              " <trkseg/><shape>auto</shape>"
              " <enclaves><trk><name>hole</name><trkseg><trkpt lat='47.385' lon='8.555'/></trkseg>"
              "<enclaves><x><trkseg><compressedPoints>8.556,47.386</compressedPoints></trkseg></x></enclaves></trk>"
              "</enclaves><include>elsewhere.gpx</include></trk>\n"
              "<trk><name>Shaped</name><shape>polygon</shape><trkseg><compressedPoints>1,1 2,1 2,2 1,1</compressedPoints>"
              "</trkseg></trk><trk/><extensions><trk><name>inside</name></trk></extensions>"
              "<x:trk><name>prefixed</name></x:trk></g:gpx>\n<?after?>");
    out.close();

    for (const QString &path : {tricky, KyTest::dataFile(QStringLiteral("geo/alps-1.1.gpx")),
                                KyTest::dataFile(QStringLiteral("geo/harbour-1.0.gpx"))}) {
        SCOPED_TRACE(path.toStdString());
        const QFileInfo file(path);
        QList<KyGPXTrack> expected;
        int number = 0;
        const QDomElement root = KyXMLLoader::loadDocumentElement(file);
        for (QDomElement trk = root.firstChildElement(QStringLiteral("trk")); !trk.isNull();
             trk = trk.nextSiblingElement(QStringLiteral("trk"))) {
            ++number;
            KyGPXTrack track(trk, QDir());
            if (!track.isValid())
                continue;
            if (track.name().isEmpty())
                track.setName(QStringLiteral("%1 %2").arg(file.baseName()).arg(number));
            expected.append(track);
        }
        ASSERT_FALSE(expected.isEmpty());
        const QList<KyGPXTrack> read = KyGPXTrackFile(file).tracks();
        ASSERT_EQ(read.size(), expected.size());
        for (int i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(read[i].name(), expected[i].name());
            EXPECT_EQ(read[i].description(), expected[i].description());
            EXPECT_EQ(read[i].shape(), expected[i].shape());
            EXPECT_TRUE(read[i] == expected[i]);
            ASSERT_EQ(read[i].enclaves().size(), expected[i].enclaves().size());
            for (int e = 0; e < read[i].enclaves().size(); ++e) {
                EXPECT_TRUE(read[i].enclaves()[e] == expected[i].enclaves()[e]);
                EXPECT_EQ(read[i].enclaves()[e].enclaves().size(), expected[i].enclaves()[e].enclaves().size());
            }
            const QList<KyGPXTrackSegment> segments = read[i].segments();
            ASSERT_EQ(segments.size(), expected[i].segments().size());
            for (int s = 0; s < segments.size(); ++s) {
                const QList<KyGPXTrackPoint> points = segments[s].trackPoints();
                const QList<KyGPXTrackPoint> wanted = expected[i].segments()[s].trackPoints();
                ASSERT_EQ(points.size(), wanted.size());
                for (int p = 0; p < points.size(); ++p) {
                    EXPECT_TRUE(points[p] == wanted[p]) << "point " << p;
                    EXPECT_EQ(points[p].description(), wanted[p].description());
                }
            }
        }
    }
}

// Nested far deeper than Qt's DOM parser has stack for; built here rather
// than kept as a file of several hundred kilobytes.
TEST(KyGPXTrackFile, hostileNestingIsRefusedWithAWarningInsteadOfACrash)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("deep.gpx"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\"?><gpx><trk><name>Deep</name><trkseg><trkpt lat=\"47\" lon=\"8\">"
              + QByteArray("<extensions>").repeated(100000) + QByteArray("</extensions>").repeated(100000)
              + "</trkpt></trkseg></trk></gpx>");
    out.close();

    KyTest::MessageCapture capture;
    const KyGPXTrackFile file{QFileInfo(path)};
    EXPECT_FALSE(file.isValid());
    EXPECT_TRUE(file.tracks().isEmpty());
    const QStringList warnings = capture.warnings();
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.first().contains(path + QLatin1String(":1:")));
    EXPECT_TRUE(warnings.first().contains(QLatin1String("nest deeper than")));
}

TEST(KyGPXTrackFile, savedGpxFileReadsBackAsTheSameTrack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<KyGPXTrackPoint> run = KyGPXTest::generatedPoints(50, 47.0, 179.9, 0.01);
    KyGPXTrack track(QStringLiteral("Across"), QString(),
                     {KyGPXTrackSegment(run.mid(0, 20)), KyGPXTrackSegment(run.mid(20))},
                     KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    const QFileInfo file(dir.filePath(QStringLiteral("across.gpx")));
    track.saveAsGpxFile(file);

    const KyGPXTrackFile read(file);
    ASSERT_EQ(read.tracks().size(), 1);
    EXPECT_TRUE(read.tracks().first() == track);

    // The system's own compact form, not "trkpt" elements.
    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    EXPECT_EQ(root.tagName(), QStringLiteral("gpx"));
    EXPECT_FALSE(root.hasAttributes());
    const QDomElement trk = root.firstChildElement(QStringLiteral("trk"));
    const QDomElement segment = trk.firstChildElement(QStringLiteral("trkseg"));
    EXPECT_FALSE(segment.firstChildElement(QStringLiteral("compressedPoints")).isNull());
    EXPECT_TRUE(root.elementsByTagName(QStringLiteral("trkpt")).isEmpty());
}

} // namespace
