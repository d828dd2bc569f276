#include "KyExternalId.h"
#include "KyFoto.h"
#include "KyFotoBuilder.h"
#include "KyFotoBuilderLocalFile.h"
#include "KyFotoKeyExternalService.h"
#include "KyFotoListRegistry.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A registry of its own per test, so that added handlers do not outlive it.
class BuilderRegistryProbe : public KyFotoBuilder
{
public:
    BuilderRegistryProbe() = default;
    using KyFotoBuilder::bestMatchingHandler;
};

class LocalFileBuilderProbe : public KyFotoBuilderLocalFile
{
public:
    using KyFotoBuilderLocalFile::buildSourceNodesFromDir;
};

// Accepts the URLs of one host (or all URLs) and answers with its own marks,
// so that a test sees which handler answered.
class HostBuilder : public KyFotoBuilderAbstract
{
public:
    explicit HostBuilder(const QString &host)
        : m_host(host)
        , m_label(host == "*" ? QStringLiteral("catchall") : host)
    {
    }

    KyFotoList buildFotos(const QUrl &url) const override
    {
        return {KyFoto(KyFotoKeyExternalService(nullptr, KyExternalId(QUrl(url.toString() + "#built-by-" + m_label))))};
    }
    bool canHandle(const QUrl &url) const override { return m_host == "*" || url.host() == m_host; }
    QString createAlbumName(const QUrl &) const override { return "album of " + m_label; }
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &) const override
    {
        return KyFotoSourceNode(QUrl("https://" + m_label + "/best"));
    }
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &) const override
    {
        return KyFotoSourceNode(QUrl("https://" + m_label + "/biggest"));
    }
    bool isAvailable(const KyFoto &) const override { return false; }

private:
    QString m_host;
    QString m_label;
};

KyFoto remoteFoto(const QString &host, int number)
{
    return KyFoto(
        KyFotoKeyExternalService(nullptr, KyExternalId(QUrl(QString("https://%1/album#p%2").arg(host).arg(number)))));
}

// top/a.jpg, top/b.png, top/notes.txt, top/sub/c.jpg, top/sub/deeper/d.jpg
class KyFotoBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *file : {"top/a.jpg", "top/b.png", "top/sub/c.jpg", "top/sub/deeper/d.jpg"})
            writePicture(file);
        QFile notes(path("top/notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a photo");
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QUrl url(const QString &relative) const { return QUrl::fromLocalFile(path(relative)); }
    KyFoto foto(const QString &relative) const { return KyFoto(QFileInfo(path(relative))); }
    void makeFolder(const QString &relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }

    void writePicture(const QString &relative) const
    {
        makeFolder(QFileInfo(relative).path());
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path(relative)));
    }

    static QStringList paths(const KyFotoList &fotos)
    {
        QStringList result;
        for (const KyFoto &one : fotos)
            result << one.localFilePath();
        return result;
    }

    QStringList relativePaths(const QList<KyFotoSourceNode> &nodes) const
    {
        QStringList result;
        for (const KyFotoSourceNode &node : nodes)
            result << QDir(m_dir.path()).relativeFilePath(node.url().toLocalFile());
        return result;
    }

    QTemporaryDir m_dir;
};

// --- the registry --------------------------------------------------------

TEST_F(KyFotoBuilderTest, UrlsNoHandlerTakesGiveNothing)
{
    BuilderRegistryProbe registry;
    for (const QUrl &unhandled : {QUrl("unknown:thing"), QUrl("https://nowhere.example/album"), url("top/notes.txt"),
                                  url("top/missing.jpg")}) {
        SCOPED_TRACE(unhandled.toString().toStdString());
        EXPECT_FALSE(registry.canHandle(unhandled));
        EXPECT_TRUE(registry.buildFotos(unhandled).isEmpty());
        EXPECT_TRUE(registry.createAlbumName(unhandled).isEmpty());
        EXPECT_TRUE(registry.createAlbumSortName(unhandled).isEmpty());
        EXPECT_FALSE(registry.findBiggestMatchingSource(KyFoto(KyFotoKeyExternalService(nullptr, KyExternalId(unhandled))))
                         .isValid());
    }
    EXPECT_TRUE(registry.isAvailable(remoteFoto("nowhere.example", 1)));
    EXPECT_FALSE(registry.findBestMatchingSource(KyFotoList{}).isValid());
    EXPECT_FALSE(registry.findBestMatchingSource(KyFotoList{remoteFoto("nowhere.example", 1)}).isValid());
}

TEST_F(KyFotoBuilderTest, TheEarlierHandlerTakesAUrlTwoHandlersAccept)
{
    BuilderRegistryProbe registry;
    registry.addBuilder(new HostBuilder("*"));
    registry.addBuilder(new HostBuilder("store.example"));

    // The catch-all added later never takes over a local folder.
    EXPECT_EQ(paths(registry.buildFotos(url("top"))), QStringList({path("top/a.jpg"), path("top/b.png")}));
    EXPECT_EQ(registry.createAlbumName(url("top")), "top");
    EXPECT_TRUE(registry.isAvailable(foto("top/a.jpg")));

    // Of the two added ones the catch-all came first.
    const QUrl remote("https://store.example/album");
    EXPECT_EQ(registry.createAlbumName(remote), "album of catchall");
    EXPECT_EQ(registry.buildFotos(remote).value(0).url().fragment(), "built-by-catchall");
    EXPECT_EQ(registry.findBiggestMatchingSource(remoteFoto("store.example", 1)).url(), QUrl("https://catchall/biggest"));
    EXPECT_FALSE(registry.isAvailable(remoteFoto("store.example", 1)));
}

TEST_F(KyFotoBuilderTest, TheHandlerAcceptingMostPhotosOfAListAnswers)
{
    BuilderRegistryProbe registry;
    auto *store = new HostBuilder("store.example");
    auto *other = new HostBuilder("other.example");
    registry.addBuilder(store);
    registry.addBuilder(other);

    KyFotoList mixed{foto("top/a.jpg"), foto("top/b.png"), foto("top/sub/c.jpg")};
    for (int i = 0; i < 5; ++i)
        mixed << remoteFoto("store.example", i);
    EXPECT_EQ(registry.bestMatchingHandler(mixed), store);
    EXPECT_EQ(registry.findBestMatchingSource(mixed).url(), QUrl("https://store.example/best"));

    // Equal counts: the earlier handler.
    const KyFotoList tied{remoteFoto("other.example", 1), remoteFoto("store.example", 1)};
    EXPECT_EQ(registry.bestMatchingHandler(tied), store);

    // The local photos outnumber the store's.
    const KyFotoList mostlyLocal{foto("top/a.jpg"), foto("top/b.png"), remoteFoto("store.example", 1)};
    EXPECT_EQ(registry.findBestMatchingSource(mostlyLocal).url(), url("top"));
    EXPECT_EQ(registry.bestMatchingHandler(KyFotoList{}), nullptr);
}

TEST_F(KyFotoBuilderTest, SearchResultIsServedOnlyUnderFindSimilar)
{
    BuilderRegistryProbe registry;
    const KyFotoList found{foto("top/a.jpg"), foto("top/sub/c.jpg")};
    registry.setSearchResult(found);
    EXPECT_EQ(registry.buildFotos(QUrl("search:findSimilar")), found);
    EXPECT_TRUE(registry.canHandle(QUrl("search:other")));
    EXPECT_TRUE(registry.buildFotos(QUrl("search:other")).isEmpty());
    EXPECT_TRUE(registry.buildFotos(QUrl("search:")).isEmpty());
    EXPECT_TRUE(registry.createAlbumName(QUrl("search:findSimilar")).isEmpty());

    // The signal replaces the result too.
    const KyFotoList next{foto("top/b.png")};
    emit registry.changeSearchResult(next);
    EXPECT_EQ(registry.buildFotos(QUrl("search:findSimilar")), next);

    // The built futures deliver the same list.
    QFuture<KyFotoList> future = registry.buildFotosFuture(QUrl("search:findSimilar"));
    future.waitForFinished();
    EXPECT_EQ(future.result(), next);
}

TEST_F(KyFotoBuilderTest, NamedPhotoListsAreBuiltByTheirDecodedName)
{
    BuilderRegistryProbe registry;
    // The named lists keep their files in a data folder of this test.
    QTemporaryDir data;
    const KyTest::ScopedEnvironment programData("KY_PROGRAMDATA_DIR", QFile::encodeName(data.path()));
    KyFotoListRegistry *lists = KyFotoListRegistry::instance();
    const KyFotoList holiday{foto("top/a.jpg"), foto("top/b.png")};
    ASSERT_TRUE(lists->add("Holiday", holiday));
    ASSERT_TRUE(lists->add("Summer Trip", KyFotoList{foto("top/sub/c.jpg")}));

    // A named list keeps no order.
    EXPECT_EQ(registry.buildFotos(QUrl("fotoset:Holiday")).asSet(), holiday.asSet());
    EXPECT_EQ(paths(registry.buildFotos(QUrl("fotoset:Summer%20Trip"))), QStringList{path("top/sub/c.jpg")});
    EXPECT_TRUE(registry.buildFotos(QUrl("fotoset:Unknown")).isEmpty());
    EXPECT_FALSE(registry.findBiggestMatchingSource(KyFoto()).isValid());
    lists->removeEntry("Holiday");
    lists->removeEntry("Summer Trip");
}

TEST_F(KyFotoBuilderTest, AutoTitlesDropDatesUnlessNothingIsLeft)
{
    BuilderRegistryProbe registry;
    writePicture("Urlaub 2019/x.jpg");
    writePicture("2019/y.jpg");
    EXPECT_EQ(registry.createAutoTitle(KyFotoList{foto("Urlaub 2019/x.jpg")}), "Urlaub");
    EXPECT_EQ(registry.createAutoTitle(KyFotoList{foto("2019/y.jpg")}), "2019");
    EXPECT_EQ(registry.createAutoTitle(KyFotoSourceNode(QDir(path("top"))), KyFotoSourceNode(QDir(path("top/sub")))),
              "top - sub");
}

TEST_F(KyFotoBuilderTest, ANodeHoldingThePhotoIsItsBestSource)
{
    BuilderRegistryProbe registry;
    const KyFotoSourceNode top(QDir(path("top")));
    const KyFotoSourceNode sub(QDir(path("top/sub")));
    EXPECT_EQ(registry.findBestMatchingSource(top, foto("top/a.jpg")), top);
    EXPECT_EQ(registry.findBestMatchingSource(sub, foto("top/a.jpg")), top);
    EXPECT_EQ(registry.createAutoTitle(sub, foto("top/sub/c.jpg")), "sub");
    EXPECT_EQ(paths(registry.buildListOfComparableFotos(foto("top/sub/c.jpg"))), QStringList{path("top/sub/c.jpg")});
    EXPECT_EQ(paths(registry.buildListOfComparableFotos(path("top"))),
              QStringList({path("top/a.jpg"), path("top/b.png")}));
}

TEST_F(KyFotoBuilderTest, BackgroundBuildsSeeWholeSearchResultsWhileTheyChange)
{
    BuilderRegistryProbe registry;
    const KyFotoList first{foto("top/a.jpg")};
    const KyFotoList second{foto("top/b.png"), foto("top/sub/c.jpg"), foto("top/sub/deeper/d.jpg")};
    registry.setSearchResult(first);
    QList<QFuture<KyFotoList>> futures;
    for (int round = 0; round < 200; ++round) {
        futures << registry.buildFotosFuture(QUrl("search:findSimilar"));
        registry.setSearchResult(round % 2 ? first : second);
    }
    for (QFuture<KyFotoList> &future : futures) {
        future.waitForFinished();
        const KyFotoList built = future.result();
        EXPECT_TRUE(built == first || built == second);
    }
}

// --- local files ---------------------------------------------------------

struct HandledCase {
    const char *name;
    const char *relative;
    bool handled;
    const char *albumName;
};

class LocalFileHandledTest : public KyFotoBuilderTest, public ::testing::WithParamInterface<HandledCase>
{
};

TEST_P(LocalFileHandledTest, AcceptsSupportedFilesAndExistingFolders)
{
    const HandledCase &row = GetParam();
    const KyFotoBuilderLocalFile builder;
    const QUrl target = url(row.relative);
    EXPECT_EQ(builder.canHandle(target), row.handled);
    EXPECT_EQ(builder.createAlbumName(target), QString(row.albumName));
    EXPECT_EQ(builder.buildFotos(target).isEmpty(), !row.handled);
}

INSTANTIATE_TEST_SUITE_P(KyFotoBuilderTest, LocalFileHandledTest,
                         ::testing::Values(HandledCase{"Jpeg", "top/a.jpg", true, "a.jpg"},
                                           HandledCase{"Png", "top/b.png", true, "b.png"},
                                           HandledCase{"Folder", "top/sub", true, "sub"},
                                           HandledCase{"TextFile", "top/notes.txt", false, ""},
                                           HandledCase{"Missing", "top/gone.jpg", false, ""},
                                           HandledCase{"MissingFolder", "nowhere", false, ""}),
                         [](const ::testing::TestParamInfo<HandledCase> &info) { return info.param.name; });

TEST_F(KyFotoBuilderTest, LocalFileBuilderRefusesOtherUrls)
{
    const KyFotoBuilderLocalFile builder;
    EXPECT_FALSE(builder.canHandle(QUrl("https://store.example/a.jpg")));
    EXPECT_FALSE(builder.canHandle(QUrl()));
    EXPECT_TRUE(builder.buildFotos(QUrl("https://store.example/a.jpg")).isEmpty());
}

TEST_F(KyFotoBuilderTest, FolderBuildsItsOwnPhotosAndTheTreeBuildsAll)
{
    const KyFotoBuilderLocalFile builder;
    EXPECT_EQ(paths(builder.buildFotos(url("top"))), QStringList({path("top/a.jpg"), path("top/b.png")}));

    QStringList all = paths(builder.buildFotosRecursively(KyFotoSourceNode(QDir(path("top")))));
    all.sort();
    EXPECT_EQ(all, QStringList({path("top/a.jpg"), path("top/b.png"), path("top/sub/c.jpg"),
                                path("top/sub/deeper/d.jpg")}));

    // A node naming one file: no tree, but the file's URL is one photo.
    EXPECT_TRUE(builder.buildFotosRecursively(KyFotoSourceNode(url("top/a.jpg"))).isEmpty());
    const KyFotoList single = builder.buildFotos(url("top/a.jpg"));
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single.first(), foto("top/a.jpg"));
}

TEST_F(KyFotoBuilderTest, TrackedBuildStopsWhenTheValueChanges)
{
    const KyFotoBuilderLocalFile builder;
    const KyFotoSourceNode top(QDir(path("top")));
    QAtomicInt current(7);
    EXPECT_EQ(builder.buildFotosRecursivelyWithTracking(top, 7, &current).size(), 4);
    current.storeRelaxed(8);
    EXPECT_TRUE(builder.buildFotosRecursivelyWithTracking(top, 7, &current).isEmpty());
}

TEST_F(KyFotoBuilderTest, SubFoldersAreSortedIgnoringCaseWithoutHiddenOnes)
{
    makeFolder("tree/b");
    makeFolder("tree/A/inner");
    makeFolder("tree/.hidden/secret");
    makeFolder("tree/b/zeta");
    const KyFotoBuilderLocalFile builder;
    const KyFotoSourceNode tree(QDir(path("tree")));
    EXPECT_EQ(relativePaths(builder.buildSourceNodes(tree, false)), QStringList({"tree/A", "tree/b"}));
    EXPECT_EQ(relativePaths(builder.buildSourceNodes(tree, true)),
              QStringList({"tree/A", "tree/A/inner", "tree/b", "tree/b/zeta"}));
    // A file has no sub-sources.
    EXPECT_TRUE(builder.buildSourceNodes(KyFotoSourceNode(url("top/a.jpg")), true).isEmpty());
}

TEST_F(KyFotoBuilderTest, LinkCyclesEndAndEachFolderIsEnteredOnce)
{
    // top/loop leads back to top, top/sub/back to top as well, top/sub/deeper/up to top/sub.
    ASSERT_TRUE(QFile::link(path("top"), path("top/loop")));
    ASSERT_TRUE(QFile::link(path("top"), path("top/sub/back")));
    ASSERT_TRUE(QFile::link(path("top/sub"), path("top/sub/deeper/up")));
    const LocalFileBuilderProbe builder;

    EXPECT_EQ(relativePaths(builder.buildSourceNodes(KyFotoSourceNode(QDir(path("top"))), true)),
              QStringList({"top/loop", "top/sub", "top/sub/back", "top/sub/deeper", "top/sub/deeper/up"}));
    EXPECT_EQ(relativePaths(builder.buildSourceNodesFromDir(QDir(path("top/sub")), true)),
              QStringList({"top/sub/back", "top/sub/back/loop", "top/sub/back/sub", "top/sub/deeper",
                           "top/sub/deeper/up"}));

    QStringList names;
    for (const QString &file : paths(builder.buildFotosRecursively(KyFotoSourceNode(QDir(path("top"))))))
        names << QFileInfo(file).fileName();
    names.sort();
    EXPECT_EQ(names, QStringList({"a.jpg", "b.png", "c.jpg", "d.jpg"}));
}

TEST_F(KyFotoBuilderTest, NestedFolderNamesJoinBelowTheFirst)
{
    makeFolder("Photos/2020/Summer/Beach");
    makeFolder("Other");
    const KyFotoBuilderLocalFile builder;
    const QUrl year = url("Photos/2020");
    EXPECT_EQ(builder.createConcatenatedAlbumName(year, url("Photos/2020/Summer/Beach")), "2020 - Summer - Beach");
    EXPECT_EQ(builder.createConcatenatedAlbumName(year, year), "2020");
    QString elsewhere = path("Other");
    elsewhere.replace("/", " - ");
    EXPECT_EQ(builder.createConcatenatedAlbumName(year, url("Other")), "2020" + elsewhere);
    EXPECT_TRUE(builder.createConcatenatedAlbumName(year, url("Photos/missing")).isEmpty());
    EXPECT_TRUE(builder.createConcatenatedAlbumName(QUrl("https://store.example/x"), year).isEmpty());
}

TEST_F(KyFotoBuilderTest, BestFolderHoldsMostOfTheHandledPhotos)
{
    writePicture("X/one.jpg");
    writePicture("X/two.jpg");
    writePicture("Y/three.jpg");
    const KyFotoBuilderLocalFile builder;
    KyFotoList fotos{foto("Y/three.jpg"), foto("X/one.jpg"), foto("X/two.jpg")};
    for (int i = 0; i < 5; ++i)
        fotos << remoteFoto("store.example", i);
    EXPECT_EQ(builder.findBestMatchingSource(fotos).url(), url("X"));
    EXPECT_FALSE(builder.findBestMatchingSource(KyFotoList{remoteFoto("store.example", 1)}).isValid());
    EXPECT_EQ(builder.countHandleableFotos(fotos), 3);
}

TEST_F(KyFotoBuilderTest, DeletedPhotoIsNoLongerAvailable)
{
    const KyFotoBuilderLocalFile builder;
    const KyFoto photo = foto("top/sub/c.jpg");
    EXPECT_TRUE(builder.isAvailable(photo));
    EXPECT_EQ(builder.findBiggestMatchingSource(photo).url(), url("top/sub"));
    ASSERT_TRUE(QFile::remove(path("top/sub/c.jpg")));
    EXPECT_FALSE(builder.isAvailable(photo));
    EXPECT_FALSE(builder.canHandleFoto(photo));
}

} // namespace
