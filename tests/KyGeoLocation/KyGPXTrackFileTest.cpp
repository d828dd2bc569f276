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
