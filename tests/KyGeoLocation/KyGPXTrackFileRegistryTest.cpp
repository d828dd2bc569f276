#include "KyGPXTrackFileRegistry.h"
#include "KyGPXTrackFileRegistryKey.h"

#include "KyGPXTrackTestSupport.h"
#include "KyTestSupport.h"
#include "KyXMLBuilder.h"
#include "KyXMLLoader.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

KyGPXTrack makeTrack(const QString &name, int points = 12, double latitude = 48.0)
{
    return KyGPXTrack(name, QString(), {KyGPXTrackSegment(KyGPXTest::generatedPoints(points, latitude, 11.0, 0.01))},
                      KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
}

// A closed ring around (latitude, longitude).
KyGPXTrack makeRing(const QString &name, double latitude, double longitude, double size)
{
    const QList<KyGPXTrackPoint> ring{
        KyGPXTrackPoint(KyGeoPosition(latitude, longitude), 0, QDateTime(), QString()),
        KyGPXTrackPoint(KyGeoPosition(latitude, longitude + size), 0, QDateTime(), QString()),
        KyGPXTrackPoint(KyGeoPosition(latitude + size, longitude + size), 0, QDateTime(), QString()),
        KyGPXTrackPoint(KyGeoPosition(latitude, longitude), 0, QDateTime(), QString()),
    };
    return KyGPXTrack(name, QString(), {KyGPXTrackSegment(ring)}, KyGPXTrackShape(TRACK_SHAPE_POLYGON));
}

// Writes the track as a project document would and keeps the document.
class Written
{
public:
    Written(const KyGPXTrack &track, const QDir &dir)
    {
        QDomElement root = KyXMLBuilder::buildRootElement(m_document, QStringLiteral("area"));
        track.toXml(root, dir);
        m_trk = root.firstChildElement(QStringLiteral("trk"));
    }
    QDomElement trk() const { return m_trk; }
    QString include() const { return m_trk.firstChildElement(QStringLiteral("include")).text(); }
    bool isInline() const
    {
        return m_trk.firstChildElement(QStringLiteral("include")).isNull()
            && !m_trk.firstChildElement(QStringLiteral("name")).isNull();
    }

private:
    QDomDocument m_document;
    QDomElement m_trk;
};

QStringList trackFiles(const QDir &dir)
{
    return dir.entryList({QStringLiteral("*.gps")}, QDir::Files, QDir::Name);
}

class KyGPXTrackFileRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_temporary.isValid()); }
    QDir folder() const { return QDir(m_temporary.path()); }

    QTemporaryDir m_temporary;
};

TEST_F(KyGPXTrackFileRegistryTest, withoutAnExistingFolderTheTrackStaysInline)
{
    const KyGPXTrack track = makeTrack(QStringLiteral("Inline"));
    const QDir cases[] = {QDir(), QDir(folder().filePath(QStringLiteral("not-there")))};
    for (const QDir &dir : cases) {
        SCOPED_TRACE(dir.path().toStdString());
        const Written written(track, dir);
        EXPECT_TRUE(written.isInline());
        EXPECT_EQ(KyGPXTrack(written.trk(), QDir()), track);
    }
    EXPECT_TRUE(trackFiles(folder()).isEmpty());
}

TEST_F(KyGPXTrackFileRegistryTest, anUnchangedTrackIsWrittenOncePerFolder)
{
    const KyGPXTrack track = makeTrack(QStringLiteral("Twice"));
    const Written first(track, folder());
    const Written second(track, folder());
    EXPECT_FALSE(first.include().isEmpty());
    EXPECT_TRUE(first.include().endsWith(QLatin1String(".gps")));
    EXPECT_EQ(second.include(), first.include());
    EXPECT_EQ(trackFiles(folder()), QStringList{first.include()});

    // Another folder is another key.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const Written elsewhere(track, QDir(other.path()));
    EXPECT_EQ(trackFiles(QDir(other.path())).size(), 1);
}

TEST_F(KyGPXTrackFileRegistryTest, aChangedTrackGetsASecondFileAndTheFirstStays)
{
    KyGPXTrack track = makeTrack(QStringLiteral("Before"));
    const Written before(track, folder());
    track.setName(QStringLiteral("After"));
    const Written after(track, folder());
    EXPECT_NE(after.include(), before.include());
    EXPECT_EQ(trackFiles(folder()).size(), 2);
    EXPECT_TRUE(folder().exists(before.include()));
}

TEST_F(KyGPXTrackFileRegistryTest, anIncludedTrackReadsBackAndIsNotWrittenAgain)
{
    KyGPXTrack track = makeRing(QStringLiteral("Lake"), 47.0, 11.0, 1.0);
    KyGPXTrack island = makeRing(QStringLiteral("Island"), 47.2, 11.2, 0.3);
    island.addEnclave(makeRing(QStringLiteral("Pond"), 47.3, 11.3, 0.05));
    track.addEnclave(island);
    const Written written(track, folder());
    ASSERT_FALSE(written.include().isEmpty());

    // The file holds the track inline, enclaves of enclaves included.
    const QDomElement root = KyXMLLoader::loadDocumentElement(QFileInfo(folder(), written.include()));
    EXPECT_EQ(root.tagName(), QStringLiteral("includedTrack"));
    EXPECT_TRUE(root.elementsByTagName(QStringLiteral("include")).isEmpty());

    const KyGPXTrack read(written.trk(), folder());
    EXPECT_EQ(read, track);
    ASSERT_EQ(read.enclaves().size(), 1);
    ASSERT_EQ(read.enclaves().first().enclaves().size(), 1);
    EXPECT_EQ(read.enclaves().first().enclaves().first().name(), QStringLiteral("Pond"));

    // The track as read is known to the registry: no second file.
    const Written again(read, folder());
    EXPECT_EQ(again.include(), written.include());
    EXPECT_EQ(trackFiles(folder()).size(), 1);
}

TEST_F(KyGPXTrackFileRegistryTest, aDeletedTrackFileIsWrittenAgainUnderItsName)
{
    const KyGPXTrack track = makeTrack(QStringLiteral("Deleted"));
    const Written first(track, folder());
    ASSERT_TRUE(QFile::remove(folder().filePath(first.include())));

    const Written second(track, folder());
    EXPECT_EQ(second.include(), first.include());
    ASSERT_TRUE(folder().exists(second.include()));
    EXPECT_EQ(KyGPXTrack(second.trk(), folder()), track);
}

TEST_F(KyGPXTrackFileRegistryTest, aTrackFileThatCannotBeWrittenLeavesTheTrackInline)
{
    // An existing folder nobody, not even root, can create files in.
    const QDir readOnly(QStringLiteral("/proc"));
    ASSERT_TRUE(readOnly.exists());
    const KyGPXTrack track = makeTrack(QStringLiteral("Unwritable"));

    KyTest::MessageCapture capture;
    const Written written(track, readOnly);
    EXPECT_TRUE(written.isInline());
    EXPECT_EQ(KyGPXTrack(written.trk(), QDir()), track);
    EXPECT_TRUE(KyGPXTrackFileRegistry::instance()->fileName(KyGPXTrackFileRegistryKey(track, readOnly)).isEmpty());
}

TEST_F(KyGPXTrackFileRegistryTest, anIncludeInsideATrackFileIsNotFollowed)
{
    const Written elsewhere(makeTrack(QStringLiteral("Elsewhere"), 30), folder());
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("includedTrack"));
    QDomElement trk = KyXMLBuilder::buildDomElement(root, QStringLiteral("trk"));
    KyXMLBuilder::buildDomElement(trk, QStringLiteral("include"), elsewhere.include());
    KyXMLBuilder::buildDomElement(trk, QStringLiteral("name"), QStringLiteral("Own"));
    ASSERT_TRUE(KyXMLBuilder::saveUTF8(document, QFileInfo(folder(), QStringLiteral("chained.gps")), nullptr));

    KyGPXTest::Xml area(QStringLiteral("<area><trk><include>chained.gps</include></trk></area>"));
    const KyGPXTrack read(area.root().firstChildElement(QStringLiteral("trk")), folder());
    EXPECT_EQ(read.name(), QStringLiteral("Own"));
    EXPECT_EQ(read.countPoints(), 0);
}

TEST_F(KyGPXTrackFileRegistryTest, concurrentWritersOfOneTrackShareOneFile)
{
    const KyGPXTrackFileRegistryKey key(makeTrack(QStringLiteral("Shared"), 200), folder());
    std::vector<QString> names(8);
    std::vector<std::thread> writers;
    for (size_t i = 0; i < names.size(); ++i)
        writers.emplace_back([&, i] { names[i] = KyGPXTrackFileRegistry::instance()->createAssignedFile(key); });
    for (std::thread &writer : writers)
        writer.join();
    for (const QString &name : names)
        EXPECT_EQ(name, names.front());
    EXPECT_EQ(trackFiles(folder()), QStringList{names.front()});
}

TEST(KyGPXTrackFileRegistryKey, equalityAndValidity)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir dir(temporary.path());
    const KyGPXTrack track = makeTrack(QStringLiteral("Key"));
    KyGPXTrack renamed = track;
    renamed.setName(QStringLiteral("Other"));

    const KyGPXTrackFileRegistryKey key(track, dir);
    EXPECT_TRUE(key == KyGPXTrackFileRegistryKey(track, dir));
    EXPECT_EQ(qHash(key), qHash(KyGPXTrackFileRegistryKey(track, dir)));
    EXPECT_EQ(key.hash(), 12u);
    EXPECT_FALSE(key == KyGPXTrackFileRegistryKey(renamed, dir));
    EXPECT_FALSE(key == KyGPXTrackFileRegistryKey(track, QDir()));

    EXPECT_TRUE(key.isValid());
    EXPECT_FALSE(KyGPXTrackFileRegistryKey(track, QDir()).isValid());
    EXPECT_FALSE(KyGPXTrackFileRegistryKey(KyGPXTrack(), dir).isValid());
    EXPECT_FALSE(KyGPXTrackFileRegistryKey().isValid());
}

} // namespace
