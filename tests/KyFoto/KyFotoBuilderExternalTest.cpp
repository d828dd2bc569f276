#include "KyExternalDatabase.h"
#include "KyFoto.h"
#include "KyFotoBuilder.h"
#include "KyFotoBuilderExternal.h"
#include "KyFotoBuilderFileSet.h"
#include "KyFotoBuilderVideoStrip.h"
#include "KyFotoDatabaseRegistry.h"
#include "KyFotoListRegistry.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A store under the scheme "teststore": albums by path with their kind and
// photos; a photo id is the album URL with the photo's fragment. It records
// the ids it is asked to place, and which photo makers ran.
class AlbumStore : public KyExternalDatabase
{
public:
    struct Album
    {
        KyExternalAlbumTypeEnum type;
        QStringList photos;
    };

    void addAlbum(const QString &path, KyExternalAlbumTypeEnum type, const QStringList &photos)
    {
        m_albums.insert(path, Album{type, photos});
        m_order << path;
    }
    static QUrl albumUrl(const QString &path) { return QUrl("teststore:" + path); }
    static QUrl fotoUrl(const QString &path, const QString &photo)
    {
        QUrl url = albumUrl(path);
        url.setFragment(photo);
        return url;
    }

    KyExternalFoto findExternalFoto(const KyExternalId &id) const override { return KyExternalFoto(id.remoteId(), {}); }
    QString filenameHint(const KyExternalId &id, const QSize &) const override { return id.remoteId(); }
    KyMediaFormatList convertableFileFormats(const KyExternalId &) const override { return {}; }
    KyMediaFormat mediaFormat(const KyExternalId &) const override { return KyMediaFormat(MEDIA_FORMAT_JPEG); }
    KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &) const override { return nullptr; }

    bool canHandle(const QUrl &url) const override { return url.scheme() == QLatin1String("teststore"); }
    KyFoto createFoto(const KyExternalId &id) const override
    {
        makers << "foto";
        return KyExternalDatabase::createFoto(id);
    }
    KyFoto createProjectFoto(const KyExternalId &id) const override
    {
        makers << "projectFoto";
        return KyExternalDatabase::createFoto(id);
    }
    QList<KyFoto> fotosInAlbum(const KyExternalId &album) const override
    {
        QList<KyFoto> fotos;
        for (const QString &photo : m_albums.value(album.url().path()).photos)
            fotos << createFoto(KyExternalId(fotoUrl(album.url().path(), photo)));
        return fotos;
    }
    QString albumName(const KyExternalId &album) const override
    {
        return m_albums.contains(album.url().path()) ? "Album " + album.url().path() : QString();
    }
    QString albumSortName(const KyExternalId &album) const override { return "sort " + album.url().path(); }
    KyExternalId findMostImportantPlaceFor(const KyExternalIdList &fotos, const KyExternalAlbumType &types,
                                           int *count) const override
    {
        askedToPlace << fotos;
        QString best;
        int bestCount = 0;
        for (const QString &path : m_order) {
            const Album &album = m_albums[path];
            if (!types.matches(album.type))
                continue;
            int held = 0;
            for (const KyExternalId &id : fotos)
                held += album.photos.contains(id.remoteId()) ? 1 : 0;
            if (held > bestCount) {
                best = path;
                bestCount = held;
            }
        }
        *count = bestCount;
        return bestCount ? KyExternalId(albumUrl(best)) : KyExternalId();
    }
    KyExternalId findBiggestRegularAlbumWithFoto(const KyExternalId &foto) const override
    {
        QString biggest;
        for (const QString &path : m_order) {
            const Album &album = m_albums[path];
            if (album.photos.contains(foto.remoteId())
                && (biggest.isEmpty() || album.photos.size() > m_albums[biggest].photos.size()))
                biggest = path;
        }
        return biggest.isEmpty() ? KyExternalId() : KyExternalId(albumUrl(biggest));
    }
    bool existsForDatabase(const KyFoto &foto) const override
    {
        for (const Album &album : m_albums) {
            if (album.photos.contains(foto.url().fragment()))
                return true;
        }
        return false;
    }

    mutable QStringList makers;
    mutable QList<KyExternalIdList> askedToPlace;

private:
    QHash<QString, Album> m_albums;
    QStringList m_order;
};

QStringList fragments(const KyFotoList &fotos)
{
    QStringList result;
    for (const KyFoto &foto : fotos)
        result << foto.url().fragment();
    return result;
}

class KyFotoBuilderExternalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Album "trip" and the month "2021-05" share p1; "faces/ann" holds
        // p2; p3 lies in the year only.
        m_store.addAlbum("2021-05", EXTERNAL_ALBUM_TYPE_MONTH, {"p1", "p4"});
        m_store.addAlbum("trip", EXTERNAL_ALBUM_TYPE_ALBUM, {"p1", "p2", "p4"});
        m_store.addAlbum("2021", EXTERNAL_ALBUM_TYPE_YEAR, {"p1", "p2", "p3", "p4"});
        m_store.addAlbum("faces/ann", EXTERNAL_ALBUM_TYPE_FACE, {"p2"});
    }
    KyFoto storeFoto(const QString &photo) const
    {
        return m_store.createFoto(KyExternalId(AlbumStore::fotoUrl("2021", photo)));
    }

    AlbumStore m_store;
};

TEST_F(KyFotoBuilderExternalTest, PhotoProjectPhotoAndAlbumUrls)
{
    const KyFotoBuilderExternal builder(&m_store);

    const KyFotoList one = builder.buildFotos(AlbumStore::fotoUrl("trip", "p2"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().url(), AlbumStore::fotoUrl("trip", "p2"));
    EXPECT_EQ(m_store.makers, QStringList{"foto"});

    m_store.makers.clear();
    QUrl project = AlbumStore::fotoUrl("projects/7", "p9");
    project.setQuery("project=7");
    EXPECT_EQ(builder.buildFotos(project).size(), 1);
    EXPECT_EQ(m_store.makers, QStringList{"projectFoto"});

    EXPECT_EQ(fragments(builder.buildFotos(AlbumStore::albumUrl("trip"))), QStringList({"p1", "p2", "p4"}));
    EXPECT_EQ(builder.createAlbumName(AlbumStore::albumUrl("trip")), "Album trip");
    EXPECT_EQ(builder.createAlbumSortName(AlbumStore::albumUrl("trip")), "sort trip");
}

TEST_F(KyFotoBuilderExternalTest, UrlsTheStoreRejectsGiveNothing)
{
    const KyFotoBuilderExternal builder(&m_store);
    for (const QUrl &rejected : {QUrl("otherstore:trip#p1"), QUrl("otherstore:trip"), QUrl()}) {
        SCOPED_TRACE(rejected.toString().toStdString());
        EXPECT_FALSE(builder.canHandle(rejected));
        EXPECT_TRUE(builder.buildFotos(rejected).isEmpty());
        EXPECT_TRUE(builder.createAlbumName(rejected).isEmpty());
        EXPECT_TRUE(builder.createAlbumSortName(rejected).isEmpty());
    }
    EXPECT_TRUE(m_store.makers.isEmpty());
    // An album the store does not know is handled, and empty.
    EXPECT_TRUE(builder.buildFotos(AlbumStore::albumUrl("unknown")).isEmpty());
}

TEST_F(KyFotoBuilderExternalTest, BestSourcePrefersAlbumsToPeriods)
{
    const KyFotoBuilderExternal builder(&m_store);
    const KyFoto local(QFileInfo("/photos/local.jpg"));

    // p1 and p4 lie in the month and in the album: the album wins.
    EXPECT_EQ(builder.findBestMatchingSource(KyFotoList{storeFoto("p1"), local, storeFoto("p4")}).url(),
              AlbumStore::albumUrl("trip"));
    // Only the accepted photos were asked about, in list order.
    ASSERT_FALSE(m_store.askedToPlace.isEmpty());
    EXPECT_EQ(m_store.askedToPlace.first(),
              KyExternalIdList({KyExternalId(storeFoto("p1").url()), KyExternalId(storeFoto("p4").url())}));

    // p3 lies in no album, face or event, but in the year.
    EXPECT_EQ(builder.findBestMatchingSource(KyFotoList{storeFoto("p3")}).url(), AlbumStore::albumUrl("2021"));
    // Placed nowhere.
    EXPECT_FALSE(builder.findBestMatchingSource(KyFotoList{storeFoto("p8")}).isValid());
    EXPECT_FALSE(builder.findBestMatchingSource(KyFotoList{local}).isValid());
}

TEST_F(KyFotoBuilderExternalTest, BiggestAlbumAndAvailability)
{
    const KyFotoBuilderExternal builder(&m_store);
    EXPECT_EQ(builder.findBiggestMatchingSource(storeFoto("p2")).url(), AlbumStore::albumUrl("2021"));
    EXPECT_FALSE(builder.findBiggestMatchingSource(KyFoto(QFileInfo("/photos/local.jpg"))).isValid());
    EXPECT_TRUE(builder.isAvailable(storeFoto("p3")));
    EXPECT_FALSE(builder.isAvailable(storeFoto("gone")));
}

// A registry of its own, so that the store added here does not outlive it.
class ExternalRegistryProbe : public KyFotoBuilder
{
public:
    ExternalRegistryProbe() = default;
};

TEST_F(KyFotoBuilderExternalTest, RegistryBuildsAddedStoresAndItsOwn)
{
    ExternalRegistryProbe registry;
    EXPECT_FALSE(registry.canHandle(AlbumStore::albumUrl("trip")));
    registry.addBuilder(&m_store);
    EXPECT_EQ(fragments(registry.buildFotos(AlbumStore::albumUrl("trip"))), QStringList({"p1", "p2", "p4"}));
    EXPECT_EQ(registry.createAutoTitle(KyFotoList{storeFoto("p2")}), "Album trip");
    EXPECT_TRUE(registry.isAvailable(storeFoto("p1")));
    EXPECT_FALSE(registry.isAvailable(storeFoto("gone")));

    // The stores of the database registry got their builders at construction.
    EXPECT_TRUE(registry.canHandle(QUrl("instagram:albums/1")));
    EXPECT_TRUE(registry.canHandle(QUrl("googleplus:albums/1")));
    EXPECT_TRUE(registry.canHandle(QUrl("wpd:device/1")));
    EXPECT_EQ(registry.buildFotos(QUrl("instagram:albums/1#photo")).size(), 1);
}

// --- video strips ----------------------------------------------------------

struct StripSplitCase
{
    const char *name;
    const char *url;
    bool isStrip;
    const char *configuration;
    const char *video;
};

class VideoStripSplitTest : public ::testing::TestWithParam<StripSplitCase>
{
};

TEST_P(VideoStripSplitTest, ConfigurationBeforeTheFirstSlashVideoAfterIt)
{
    const StripSplitCase &row = GetParam();
    QString configuration = "untouched";
    QUrl video("untouched:");
    EXPECT_EQ(KyFotoBuilderVideoStrip::splitUrl(QUrl(row.url), &configuration, &video), row.isStrip);
    if (row.isStrip) {
        EXPECT_EQ(configuration, QString(row.configuration));
        EXPECT_EQ(video, QUrl(row.video));
    }
}

INSTANTIATE_TEST_SUITE_P(
    KyFotoBuilderExternalTest, VideoStripSplitTest,
    ::testing::Values(StripSplitCase{"LocalVideo", "videostrip:3,1,0/file:///videos/clip.mp4", true, "3,1,0",
                                     "file:///videos/clip.mp4"},
                      StripSplitCase{"NoSlashIsAllConfiguration", "videostrip:3,1,0", true, "3,1,0", ""},
                      StripSplitCase{"EncodedSlashSplitsAfterDecoding", "videostrip:3%2F1/file:///v.mp4", true, "3",
                                     "1/file:///v.mp4"},
                      StripSplitCase{"BlankInVideoPath", "videostrip:2/file:///my%20videos/a.mp4", true, "2",
                                     "file:///my videos/a.mp4"},
                      StripSplitCase{"EmptyPath", "videostrip:", true, "", ""},
                      StripSplitCase{"OtherScheme", "fotoset:3/file:///v.mp4", false, "", ""}),
    [](const ::testing::TestParamInfo<StripSplitCase> &info) { return info.param.name; });

class VideoStripProbe : public KyFotoBuilderVideoStrip
{
public:
    using KyFotoBuilderVideoStrip::videoFoto;
};

// Turns "striploop:" URLs into a strip whose video is that URL again, as a
// builder added by another library might.
class StripLoopBuilder : public KyFotoBuilderAbstract
{
public:
    KyFotoList buildFotos(const QUrl &url) const override
    {
        ++calls;
        return KyFotoBuilder::instance()->buildFotos(QUrl("videostrip:1/" + url.toString()));
    }
    bool canHandle(const QUrl &url) const override { return url.scheme() == QLatin1String("striploop"); }
    QString createAlbumName(const QUrl &) const override { return {}; }
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &) const override { return {}; }
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &) const override { return {}; }
    static int calls;
};
int StripLoopBuilder::calls = 0;

class KyFotoBuilderVideoStripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(Qt::darkRed);
        ASSERT_TRUE(frame.save(m_dir.filePath("frame.png")));
    }
    QString videoUrl() const { return QUrl::fromLocalFile(m_dir.filePath("frame.png")).toString(); }

    QTemporaryDir m_dir;
};

TEST_F(KyFotoBuilderVideoStripTest, TheVideoIsBuiltThroughTheRegistry)
{
    const VideoStripProbe builder;
    const KyFoto video = builder.videoFoto(QUrl("videostrip:3,1,0/" + videoUrl()));
    EXPECT_EQ(video, KyFoto(QFileInfo(m_dir.filePath("frame.png"))));
    // Nobody takes the video's URL.
    EXPECT_FALSE(builder.videoFoto(QUrl("videostrip:3,1,0/file:///nowhere/clip.mp4")).isValid());
    EXPECT_TRUE(builder.buildFotos(QUrl("videostrip:3,1,0/file:///nowhere/clip.mp4")).isEmpty());
    EXPECT_FALSE(builder.videoFoto(QUrl("videostrip:3,1,0")).isValid());
    EXPECT_TRUE(builder.buildFotos(QUrl("fotoset:Holiday")).isEmpty());
    EXPECT_TRUE(builder.canHandle(QUrl("videostrip:x")));
    EXPECT_FALSE(builder.canHandle(QUrl("fotoset:x")));
    EXPECT_TRUE(builder.isAvailable(video));
    EXPECT_TRUE(builder.createAlbumName(QUrl("videostrip:3,1,0/" + videoUrl())).isEmpty());
}

TEST_F(KyFotoBuilderVideoStripTest, NestedStripsAreRefused)
{
    const VideoStripProbe builder;
    KyTest::MessageCapture messages;
    // A strip of a strip of a real file, and drag data nesting strips
    // a hundred thousand levels deep, which used to build level by level.
    EXPECT_FALSE(builder.videoFoto(QUrl("videostrip:1/videostrip:1/" + videoUrl())).isValid());
    const QString deep = QStringLiteral("videostrip:1/").repeated(100000) + videoUrl();
    EXPECT_FALSE(builder.videoFoto(QUrl(deep)).isValid());
    EXPECT_TRUE(KyFotoBuilder::instance()->buildFotos(QUrl(deep)).isEmpty());

    // Back into a strip through another handler.
    KyFotoBuilder::instance()->addBuilder(new StripLoopBuilder);
    StripLoopBuilder::calls = 0;
    EXPECT_FALSE(builder.videoFoto(QUrl("videostrip:1/striploop:x")).isValid());
    EXPECT_EQ(StripLoopBuilder::calls, 1);
    EXPECT_GE(messages.warnings().size(), 3);
    // The guard is gone afterwards: the plain strip's video builds again.
    EXPECT_TRUE(builder.videoFoto(QUrl("videostrip:3,1,0/" + videoUrl())).isValid());
}

// --- named photo lists -----------------------------------------------------

struct ListNameCase
{
    const char *name;
    const char *storedName;
    const char *url;
};

// The named lists keep their files two folders deep in a folder of the
// test, so that the path-like names below stay inside it.
class FileSetNameTest : public ::testing::TestWithParam<ListNameCase>
{
protected:
    QString expand(const char *text) const
    {
        return QString::fromUtf8(text).replace(QStringLiteral("%T%"), m_dir.path());
    }

    QTemporaryDir m_dir;
    const KyTest::ScopedEnvironment m_programData{"KY_PROGRAMDATA_DIR",
                                                  QFile::encodeName(m_dir.filePath(QStringLiteral("a/data")))};
};

TEST_P(FileSetNameTest, NamesThatArePathsAreRefused)
{
    const ListNameCase &row = GetParam();
    // The list exists under the path-like name, so only the refusal keeps it out.
    const KyFotoList stored{KyFoto(QFileInfo("/photos/secret.jpg"))};
    KyFotoListRegistry *lists = KyFotoListRegistry::instance();
    const QString name = expand(row.storedName);
    QDir().mkpath(m_dir.filePath(QStringLiteral("a/data/lists")));
    ASSERT_TRUE(lists->add(name, stored));
    ASSERT_EQ(lists->fotoList(name), stored);
    const KyFotoBuilderFileSet builder;
    const QUrl url(expand(row.url));
    EXPECT_TRUE(builder.canHandle(url));
    EXPECT_TRUE(builder.buildFotos(url).isEmpty());
    lists->removeEntry(name);
}

INSTANTIATE_TEST_SUITE_P(KyFotoBuilderExternalTest, FileSetNameTest,
                         ::testing::Values(ListNameCase{"ParentFolder", "../secret", "fotoset:../secret"},
                                           ListNameCase{"EncodedParent", "../secret", "fotoset:%2E%2E%2Fsecret"},
                                           ListNameCase{"SubFolder", "lists/a", "fotoset:lists/a"},
                                           ListNameCase{"Absolute", "%T%/lists", "fotoset:%T%/lists"},
                                           ListNameCase{"Backslash", "..\\secret", "fotoset:..%5Csecret"},
                                           ListNameCase{"Drive", "C:secret", "fotoset:C:secret"},
                                           ListNameCase{"DotDot", "..", "fotoset:.."},
                                           ListNameCase{"Empty", "", "fotoset:"}),
                         [](const ::testing::TestParamInfo<ListNameCase> &info) { return info.param.name; });

TEST(KyFotoBuilderFileSet, PlainNamesWithBlanksAndDotsAreServed)
{
    QTemporaryDir data;
    const KyTest::ScopedEnvironment programData("KY_PROGRAMDATA_DIR", QFile::encodeName(data.path()));
    const KyFotoList trip{KyFoto(QFileInfo("/photos/rome.jpg"))};
    KyFotoListRegistry *lists = KyFotoListRegistry::instance();
    ASSERT_TRUE(lists->add("Trip 2.0 (final)", trip));
    EXPECT_EQ(KyFotoBuilderFileSet().buildFotos(QUrl("fotoset:Trip%202.0%20(final)")), trip);
    lists->removeEntry("Trip 2.0 (final)");
}

} // namespace

namespace {

// Threads build strips (nested ones refused), store photos and albums and
// named lists through the one registry while others ask the database
// registry for stores and display texts; every answer must be the one a
// single thread gets.
TEST_F(KyFotoBuilderVideoStripTest, BoundedStressOfBuildsAndStoresFromManyThreads)
{
    KyFotoBuilder *registry = KyFotoBuilder::instance();
    KyFotoDatabaseRegistry *databases = KyFotoDatabaseRegistry::instance();
    const QUrl strip("videostrip:3,1,0/" + videoUrl());
    const QUrl nested("videostrip:1/" + strip.toString());
    const KyFoto expectedVideo(QFileInfo(m_dir.filePath("frame.png")));
    KyExternalDatabase *instagram = databases->database(FOTO_DATABASE_INSTAGRAM);
    const VideoStripProbe builder;

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 150; ++round) {
                switch ((t + round) % 4) {
                case 0:
                    wrong += builder.videoFoto(strip) == expectedVideo ? 0 : 1;
                    wrong += builder.videoFoto(nested).isValid() ? 1 : 0;
                    break;
                case 1:
                    wrong += registry->buildFotos(QUrl("instagram:albums/1#p" + QString::number(round))).size() == 1
                                 ? 0
                                 : 1;
                    break;
                case 2:
                    wrong += databases->database(FOTO_DATABASE_INSTAGRAM) == instagram ? 0 : 1;
                    wrong += KyFotoDatabaseRegistry::humanReadable(QUrl("instagram:albums/1")) == "Instagram" ? 0 : 1;
                    break;
                default:
                    wrong += registry->buildFotos(QUrl("fotoset:../stress")).isEmpty() ? 0 : 1;
                    wrong += registry->canHandle(QUrl("googleplus:albums/2")) ? 0 : 1;
                    break;
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
