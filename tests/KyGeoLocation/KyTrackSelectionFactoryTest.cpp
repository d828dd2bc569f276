#include "KyTrackSelectionFactory.h"
#include "KyTrackSelectionFactoryGPXFile.h"
#include "KyTrackSelectionFactoryKmlFile.h"

#include "KyGPXTrackConfiguration.h"
#include "KyGeoLocationSettings.h"
#include "KyLogger.h"
#include "KyTestSupport.h"
#include "KyZIP.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// The reading path behind the file dialog, and the parts of the KML reader.
class OpenFactory : public KyTrackSelectionFactory
{
public:
    using KyTrackSelectionFactory::readChosenFile;
};

class OpenKml : public KyTrackSelectionFactoryKmlFile
{
public:
    using KyTrackSelectionFactoryKmlFile::createConfiguredTrackList;
    using KyTrackSelectionFactoryKmlFile::findPlacemarks;
    using KyTrackSelectionFactoryKmlFile::readFile;
};

QUrl dataUrl(const QString &relative)
{
    return QUrl::fromLocalFile(KyTest::dataFile(relative));
}

QStringList namesOf(const KyGPXConfiguredTrackList &tracks)
{
    QStringList names;
    for (const KyGPXConfiguredTrack &track : tracks)
        names.append(track.name());
    return names;
}

struct Entry
{
    QString name;
    QByteArray content;
    int repeat = 1; // content written this many times, for large entries
};

// Entries in the given order.
void writeZip(const QString &path, const QList<Entry> &entries)
{
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const Entry &entry : entries) {
        QuaZipFile file(&zip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.name)));
        for (int i = 0; i < entry.repeat; ++i)
            ASSERT_EQ(file.write(entry.content), entry.content.size());
        file.close();
        ASSERT_EQ(file.getZipError(), ZIP_OK);
    }
    zip.close();
    ASSERT_EQ(zip.getZipError(), ZIP_OK);
}

// Makes the archive announce a smaller inflated size for its first entry
// than it has, in the local header and in the central directory.
void understateFirstEntrySize(const QString &path, quint32 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const auto patch = [&](const char *signature, int offset) {
        const int at = bytes.indexOf(QByteArray(signature, 4));
        ASSERT_GE(at, 0);
        for (int i = 0; i < 4; ++i)
            bytes[at + offset + i] = char((size >> (8 * i)) & 0xff);
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    file.seek(0);
    file.write(bytes);
}

const QByteArray kTourKml = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document>
  <Style id="red"><LineStyle><color>ff0000ff</color><width>2</width></LineStyle></Style>
  <Placemark><styleUrl>#red</styleUrl>
    <LineString><coordinates>11.0,48.0 11.5,48.2 12.0,48.1</coordinates></LineString></Placemark>
  <Placemark><name>Hotel</name><Point><coordinates>11.2,48.1</coordinates></Point></Placemark>
</Document></kml>)";

QByteArray namedKml(const char *name)
{
    return QByteArray("<kml><Document><Placemark><name>") + name
        + "</name><Point><coordinates>8.0,50.0</coordinates></Point></Placemark></Document></kml>";
}

class KyTrackSelectionFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_temporary.isValid()); }
    QString path(const QString &name) const { return m_temporary.filePath(name); }

    QTemporaryDir m_temporary;
};

TEST_F(KyTrackSelectionFactoryTest, formatsAndFileSupport)
{
    KyTrackSelectionFactory *factory = KyTrackSelectionFactory::instance();
    EXPECT_EQ(factory->supportedFileFormats(),
              (QStringList{QStringLiteral("*.gpx"), QStringLiteral("*.kml"), QStringLiteral("*.kmz")}));

    const struct
    {
        const char *url;
        bool gpx;
        bool kml;
    } cases[] = {
        {"file:///routes/ROUTE.GPX", true, false},
        {"file:///routes/Map.KMZ", false, true},
        {"file:///routes/lakes.kml", false, true},
        {"file:///routes/track.gps", false, false},
        {"file:///routes/gpx", false, false},
        // Not a local file: no local path, no suffix.
        {"https://example.invalid/route.gpx", false, false},
    };
    const KyTrackSelectionFactoryGPXFile gpx;
    const KyTrackSelectionFactoryKmlFile kml;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(gpx.supportsFile(url), c.gpx);
        EXPECT_EQ(kml.supportsFile(url), c.kml);
        EXPECT_EQ(factory->supportsFile(url), c.gpx || c.kml);
    }
}

TEST_F(KyTrackSelectionFactoryTest, gpxFilesGiveTheirTracksInTheDefaultLook)
{
    const KyGPXConfiguredTrackList tracks =
        KyTrackSelectionFactory::instance()->createConfiguredTrackList(dataUrl(QStringLiteral("geo/alps-1.1.gpx")));
    EXPECT_EQ(namesOf(tracks), (QStringList{QStringLiteral("Ascent"), QStringLiteral("alps-1 3")}));
    const KyGPXTrackConfiguration look = KyGeoLocationSettings::instance()->defaultTrackConfiguration();
    for (const KyGPXConfiguredTrack &track : tracks) {
        EXPECT_EQ(track.lineColor(), look.lineColor());
        EXPECT_EQ(track.lineWidth(), look.lineWidth());
        EXPECT_EQ(track.effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    }
}

TEST_F(KyTrackSelectionFactoryTest, kmlWithFoldersStylesAndNestedPlacemarks)
{
    const KyGPXConfiguredTrackList tracks =
        KyTrackSelectionFactory::instance()->createConfiguredTrackList(dataUrl(QStringLiteral("geo/lakes.kml")));
    // The placemark inside a placemark is not a track of its own.
    ASSERT_EQ(namesOf(tracks), (QStringList{QStringLiteral("Boat house"), QStringLiteral("Shore line"),
                                           QStringLiteral("lakes.kml"), QStringLiteral("Island")}));
    const KyGPXTrackConfiguration builtIn = KyGPXTrackConfiguration::defaultValue();

    const KyGPXConfiguredTrack boatHouse = tracks.at(0);
    EXPECT_EQ(boatHouse.description(), QStringLiteral("Rentals from May"));
    EXPECT_EQ(boatHouse.effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_POINT));
    ASSERT_EQ(boatHouse.track().segments().size(), 1);
    EXPECT_EQ(boatHouse.track().segments().first().trackPoints().first().elevation(), 596);
    EXPECT_EQ(boatHouse.firstPoint(), KyGeoPosition(47.9066, 11.3081));
    // A style map is not a style: the built-in look.
    EXPECT_EQ(boatHouse.lineColor(), builtIn.lineColor());

    // A polygon gives its outer ring; the style has a line and an area.
    const KyGPXConfiguredTrack shore = tracks.at(1);
    EXPECT_EQ(shore.effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_POLYGON));
    EXPECT_EQ(shore.allPoints().size(), 5);
    EXPECT_EQ(shore.lineColor(), QColor(255, 0, 0));
    EXPECT_EQ(shore.fillColor(), QColor(0, 0, 255, 0x7f));
    EXPECT_EQ(shore.lineWidth(), KyDistance(12));
    EXPECT_TRUE(shore.hasDrawOption(KyGPXTrackDisplayOptions(TRACK_DISPLAY_FILL)));

    // Without name or description both are the file name; of two styles
    // with one id the later counts.
    const KyGPXConfiguredTrack path = tracks.at(2);
    EXPECT_EQ(path.description(), QStringLiteral("lakes.kml"));
    EXPECT_EQ(path.effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    EXPECT_EQ(path.allPoints().size(), 3);
    EXPECT_EQ(path.lineColor(), QColor(255, 255, 0));
    EXPECT_EQ(path.lineWidth(), KyDistance(18));

    // Shape from the "shape" text, coordinates from deeper down, and a
    // style defined in a folder is not found.
    const KyGPXConfiguredTrack island = tracks.at(3);
    EXPECT_EQ(island.effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_POINT));
    EXPECT_EQ(island.firstPoint(), KyGeoPosition(47.925, 11.325));
    EXPECT_EQ(island.lineColor(), builtIn.lineColor());
    EXPECT_EQ(island.lineWidth(), builtIn.lineWidth());
}

TEST_F(KyTrackSelectionFactoryTest, kmlWrittenByAnotherProgram)
{
    // gpsbabel's conversion of alps-1.1.gpx: style maps, a schema, a track
    // as a multi-geometry.
    const KyGPXConfiguredTrackList tracks = KyTrackSelectionFactory::instance()->createConfiguredTrackList(
        dataUrl(QStringLiteral("geo/alps-gpsbabel.kml")));
    ASSERT_EQ(namesOf(tracks), (QStringList{QStringLiteral("Summit"), QStringLiteral("Path"), QStringLiteral("Path"),
                                           QStringLiteral("Path")}));
    EXPECT_EQ(tracks.at(0).effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_POINT));
    EXPECT_EQ(tracks.at(0).description(), QStringLiteral("alps-gpsbabel.kml"));
    // The first line of the multi-geometry; its altitudes carry decimals and
    // so read as 0.
    const KyGPXConfiguredTrack ascent = tracks.at(1);
    EXPECT_EQ(ascent.effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    ASSERT_EQ(ascent.allPoints().size(), 3);
    EXPECT_EQ(ascent.firstPoint(), KyGeoPosition(47.400012, 11.000034));
    EXPECT_EQ(ascent.track().segments().first().trackPoints().first().elevation(), 0);
    EXPECT_EQ(ascent.lineColor(), QColor(0x59, 0xac, 0xff, 0x99));
    EXPECT_EQ(ascent.lineWidth(), KyDistance(36));
    EXPECT_EQ(tracks.at(2).allPoints().size(), 2);
    EXPECT_EQ(tracks.at(3).allPoints().size(), 2);
}

TEST_F(KyTrackSelectionFactoryTest, kmzArchives)
{
    const struct
    {
        const char *name;
        QList<Entry> entries;
        QStringList tracks;
    } cases[] = {
        {"tour.kmz", {{QStringLiteral("doc.kml"), kTourKml}}, {QStringLiteral("tour.kmz"), QStringLiteral("Hotel")}},
        // Entry names are matched case-sensitively.
        {"upper.kmz", {{QStringLiteral("DOC.KML"), kTourKml}}, {}},
        {"two.kmz",
         {{QStringLiteral("images/icon.png"), QByteArray("\x89PNG")},
          {QStringLiteral("first.kml"), namedKml("first")},
          {QStringLiteral("second.kml"), namedKml("second")}},
         {QStringLiteral("first")}},
        {"Upper.KMZ", {{QStringLiteral("files/doc.kml"), namedKml("nested entry")}}, {QStringLiteral("nested entry")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromUtf8(c.name));
        ASSERT_NO_FATAL_FAILURE(writeZip(file, c.entries));
        EXPECT_EQ(namesOf(KyTrackSelectionFactory::instance()->createConfiguredTrackList(QUrl::fromLocalFile(file))),
                  c.tracks);
    }

    // The example of the tour: the red style on the line, the default on the
    // hotel, the archive's name as description of both.
    const KyGPXConfiguredTrackList tour =
        KyTrackSelectionFactory::instance()->createConfiguredTrackList(QUrl::fromLocalFile(path(QStringLiteral("tour.kmz"))));
    ASSERT_EQ(tour.size(), 2);
    EXPECT_EQ(tour.at(0).lineColor(), QColor(255, 0, 0));
    EXPECT_EQ(tour.at(0).effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    EXPECT_EQ(tour.at(1).lineColor(), KyGPXTrackConfiguration::defaultValue().lineColor());
    EXPECT_EQ(tour.at(1).effectiveShape(), KyGPXTrackShape(TRACK_SHAPE_POINT));
    EXPECT_EQ(tour.at(0).description(), QStringLiteral("tour.kmz"));
    EXPECT_EQ(tour.at(1).description(), QStringLiteral("tour.kmz"));
}

TEST_F(KyTrackSelectionFactoryTest, kmzThatInflatesBeyondTheCapFailsCleanly)
{
    // 65 MiB of the same byte pack into a few dozen kilobytes.
    constexpr int mebibyte = 1024 * 1024;
    const QByteArray filler(mebibyte, ' ');
    const int repeats = int(KyZIP::defaultMaxEntrySize / mebibyte) + 1;
    const QString honest = path(QStringLiteral("bomb.kmz"));
    ASSERT_NO_FATAL_FAILURE(writeZip(honest, {{QStringLiteral("doc.kml"), kTourKml + filler, repeats}}));
    ASSERT_LT(QFileInfo(honest).size(), 1024 * 1024);

    // The same archive, announcing 64 bytes: its entry is cut there and
    // then fails its checksum.
    const QString lying = path(QStringLiteral("lying.kmz"));
    ASSERT_TRUE(QFile::copy(honest, lying));
    ASSERT_NO_FATAL_FAILURE(understateFirstEntrySize(lying, 64));

    for (const QString &file : {honest, lying}) {
        SCOPED_TRACE(file.toStdString());
        KyTest::MessageCapture capture;
        OpenKml kml;
        EXPECT_TRUE(kml.readFile(QFileInfo(file)).isEmpty());
        EXPECT_TRUE(kml.createConfiguredTrackList(QUrl::fromLocalFile(file)).isEmpty());
    }
    {
        KyTest::MessageCapture capture;
        OpenKml().readFile(QFileInfo(honest));
        EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QLatin1String("doc.kml")));
    }
}

TEST_F(KyTrackSelectionFactoryTest, unreadableKmlGivesNothing)
{
    const struct
    {
        const char *name;
        QByteArray text;
    } cases[] = {
        {"broken.kml", "<kml><Document><Placemark><name>x</name>"},
        {"noDocument.kml", "<kml><Placemark><name>x</name><Point><coordinates>8,50</coordinates></Point></Placemark></kml>"},
        {"empty.kml", ""},
        // Deep enough to exhaust the stack inside Qt's DOM.
        {"deep.kml", "<kml><Document>" + QByteArray("<Folder>").repeated(200000) + "<Placemark/>"
                         + QByteArray("</Folder>").repeated(200000) + "</Document></kml>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path(QString::fromUtf8(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        KyTest::MessageCapture capture;
        EXPECT_TRUE(KyTrackSelectionFactory::instance()->createConfiguredTrackList(QUrl::fromLocalFile(file.fileName())).isEmpty());
    }
    // Within the limit, a deeply nested placemark is found.
    QFile deep(path(QStringLiteral("nested.kml")));
    ASSERT_TRUE(deep.open(QIODevice::WriteOnly));
    deep.write("<kml><Document>" + QByteArray("<Folder>").repeated(500)
               + "<Placemark><name>deep</name><Point><coordinates>8,50</coordinates></Point></Placemark>"
               + QByteArray("</Folder>").repeated(500) + "</Document></kml>");
    deep.close();
    EXPECT_EQ(namesOf(KyTrackSelectionFactory::instance()->createConfiguredTrackList(QUrl::fromLocalFile(deep.fileName()))),
              QStringList{QStringLiteral("deep")});
}

TEST_F(KyTrackSelectionFactoryTest, plainKmlIsReadAsUnicode)
{
    const QString name = QStringLiteral("Schloß Neuschwanstein – Fußweg");
    const QString kml = QStringLiteral("<kml><Document><Placemark><name>%1</name>"
                                       "<Point><coordinates>10.75,47.56</coordinates></Point></Placemark></Document></kml>")
                            .arg(name);
    const struct
    {
        const char *file;
        QByteArray bytes;
    } cases[] = {
        {"utf8.kml", kml.toUtf8()},
        {"utf8bom.kml", QByteArray("\xEF\xBB\xBF") + kml.toUtf8()},
        {"utf16.kml", QByteArray("\xFF\xFE")
                          + QByteArray(reinterpret_cast<const char *>(kml.utf16()), kml.size() * 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(path(QString::fromUtf8(c.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(namesOf(OpenKml().createConfiguredTrackList(QUrl::fromLocalFile(file.fileName()))),
                  QStringList{name});
    }
}

TEST_F(KyTrackSelectionFactoryTest, usageLineNamesTheChosenReader)
{
    const QString logFile = path(QStringLiteral("usage.log"));
    ASSERT_TRUE(KyLogger::instance()->setLogFile(logFile));
    OpenFactory factory;
    factory.createConfiguredTrackList(dataUrl(QStringLiteral("geo/lakes.kml")));
    // Written also when the reader then finds nothing.
    factory.createConfiguredTrackList(dataUrl(QStringLiteral("geo/nothing.gpx")));
    factory.createConfiguredTrackList(dataUrl(QStringLiteral("geo/notes.txt")));
    // The dialog was cancelled.
    EXPECT_TRUE(factory.readChosenFile(QString()).isEmpty());
    EXPECT_EQ(namesOf(factory.readChosenFile(KyTest::dataFile(QStringLiteral("geo/harbour-1.0.gpx")))),
              QStringList{QStringLiteral("Hafenrundfahrt")});
    KyLogger::instance()->close();

    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (!line.isEmpty())
            lines.append(QString::fromUtf8(line).section(QLatin1Char(' '), 1));
    }
    EXPECT_EQ(lines, (QStringList{QStringLiteral("OSM ACTION:useFactory VALUE:*.kml,*.kmz"),
                                  QStringLiteral("OSM ACTION:useFactory VALUE:*.gpx"),
                                  QStringLiteral("OSM ACTION:useFactory VALUE:*.gpx")}));
}

TEST_F(KyTrackSelectionFactoryTest, severalFilesSkipThoseThatGiveNothing)
{
    const KyGPXConfiguredTrackList tracks = KyTrackSelectionFactory::instance()->createConfiguredTrackList(
        QList<QUrl>{dataUrl(QStringLiteral("geo/harbour-1.0.gpx")), dataUrl(QStringLiteral("geo/nothing.gpx")),
                    QUrl(QStringLiteral("https://example.invalid/x.kml")), dataUrl(QStringLiteral("geo/alps-1.1.gpx"))});
    EXPECT_EQ(namesOf(tracks), (QStringList{QStringLiteral("Hafenrundfahrt"), QStringLiteral("Ascent"),
                                           QStringLiteral("alps-1 3")}));
}

TEST(KyTrackSelectionFactoryKmlFile, placemarksAreFoundInDocumentOrderButNotInsideEachOther)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<Document><Folder><Placemark id='1'><Placemark id='inner'/></Placemark>"
        "<Folder><Folder><Placemark id='2'/></Folder></Folder></Folder><Placemark id='3'/></Document>")));
    QStringList ids;
    for (const QDomElement &placemark : OpenKml().findPlacemarks(document.documentElement()))
        ids.append(placemark.attribute(QStringLiteral("id")));
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

} // namespace
