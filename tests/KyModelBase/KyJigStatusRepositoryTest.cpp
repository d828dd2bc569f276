#include "KyJigRegistry.h"
#include "KyJigStatusRepository.h"
#include "KyJigTestSupport.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A store of its own per test instead of the process-wide one.
class Store : public KyJigStatusRepository
{
public:
    Store() = default;
    ~Store() override = default;
    using KyJigStatusRepository::deleteDirIfEmpty;
    using KyJigStatusRepository::isDirEmpty;
    using KyJigStatusRepository::keys;
};

KyJigKey clipartKey(int id, const QString &name = QString(), const QString &source = QString())
{
    return KyJigKey(source, name, KyJigType(KyJigTypeClipart), KyDesignElementID(id));
}

// The global registry must not keep pointers to a finished test's objects.
void parkRegistries()
{
    static KyFakeJigRegistry parked({KyJigType(KyJigTypeClipart), KyJigType(KyJigTypeBackground),
                                     KyJigType(KyJigTypeLayout)});
    KyJigRegistry::instance()->addRegistry(&parked);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class KyJigStatusRepositoryTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folders.isValid()); }

    QString currentFile() const { return folders.path(QStringLiteral("KY_CONFIG_DIR/resources/recycle_bin.xml")); }
    QString olderFile() const
    {
        return folders.path(QStringLiteral("KY_PROGRAMDATA_DIR/05.01.02/resources/recycle_bin.xml"));
    }
    void installFixture(const QString &name)
    {
        ASSERT_TRUE(writeFile(currentFile(), readFile(KyTest::dataFile(QStringLiteral("modelbase/jigs/") + name))));
    }

    KyJigFolders folders;
};

TEST_F(KyJigStatusRepositoryTest, ReadsEveryEntryLaterOnesWinning)
{
    ASSERT_NO_FATAL_FAILURE(installFixture(QStringLiteral("recycle_bin.xml")));
    const Store store;
    EXPECT_EQ(store.keys().size(), 4);
    // The second "star" entry replaces the first.
    EXPECT_EQ(store.status(clipartKey(123, QStringLiteral("star"))).value(), KyJigStatusHidden);
    EXPECT_EQ(store.status(KyJigKey(QString(), QStringLiteral("white"), KyJigType(KyJigTypeBackground), 201)).value(),
              KyJigStatusFavourite);
    // Read entries stay even with status none, an unknown one included.
    EXPECT_TRUE(store.keys().contains(clipartKey(0, QStringLiteral("nameless"))));
    EXPECT_EQ(store.status(clipartKey(77, QStringLiteral("moon"))).value(), KyJigStatusNone);
    EXPECT_EQ(store.status(clipartKey(999, QStringLiteral("never"))).value(), KyJigStatusNone);
}

TEST_F(KyJigStatusRepositoryTest, UnreadableFilesGiveAnEmptyTable)
{
    for (const char *name : {"recycle_bin-malformed.xml", "recycle_bin-wrong-root.xml", "recycle_bin-empty.xml"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(installFixture(QString::fromLatin1(name)));
        const Store store;
        EXPECT_TRUE(store.keys().isEmpty());
    }
    // Nested deeper than the parser's stack can follow.
    ASSERT_TRUE(writeFile(currentFile(), "<recycle_bin>" + QByteArray("<a>").repeated(100000)));
    EXPECT_TRUE(Store().keys().isEmpty());
    QFile::remove(currentFile());
    EXPECT_TRUE(Store().keys().isEmpty());
}

TEST_F(KyJigStatusRepositoryTest, SavesEveryChangeAndReadsItBack)
{
    {
        Store store;
        store.setStatus({clipartKey(1, QStringLiteral("a")), clipartKey(2, QStringLiteral("b"))},
                        KyJigStatus(KyJigStatusRecycleBin));
        store.setStatus(clipartKey(3, QStringLiteral("c")), KyJigStatus(KyJigStatusFavourite));
        store.setStatus(clipartKey(2, QStringLiteral("b")), KyJigStatus());
    }
    const QByteArray saved = readFile(currentFile());
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE(saved.contains("name=\"b\""));
    // Saved safely: the state before the last change is kept beside it.
    EXPECT_TRUE(readFile(currentFile() + QLatin1Char('~')).contains("name=\"b\""));

    const Store reread;
    EXPECT_EQ(reread.keys().size(), 2);
    EXPECT_EQ(reread.status(clipartKey(1, QStringLiteral("a"))).value(), KyJigStatusRecycleBin);
    EXPECT_EQ(reread.status(clipartKey(3, QStringLiteral("c"))).value(), KyJigStatusFavourite);
}

TEST_F(KyJigStatusRepositoryTest, ActivityOfAnId)
{
    Store store;
    store.setStatus(clipartKey(10, QStringLiteral("binned")), KyJigStatus(KyJigStatusRecycleBin));
    store.setStatus(clipartKey(11, QStringLiteral("liked")), KyJigStatus(KyJigStatusFavourite));
    EXPECT_FALSE(store.isActive(10));
    EXPECT_TRUE(store.isActive(11));
    EXPECT_TRUE(store.isActive(12));

    store.enableJig(clipartKey(10, QStringLiteral("binned")));
    EXPECT_TRUE(store.isActive(10));
    EXPECT_FALSE(store.keys().contains(clipartKey(10, QStringLiteral("binned"))));
    // Enabling a favourite leaves it a favourite.
    store.enableJig(clipartKey(11, QStringLiteral("liked")));
    EXPECT_EQ(store.status(clipartKey(11, QStringLiteral("liked"))).value(), KyJigStatusFavourite);
}

TEST_F(KyJigStatusRepositoryTest, RemembersTheLastFiftyNewlyInstalledPerKind)
{
    Store store;
    const KyJigKey first = clipartKey(1);
    EXPECT_FALSE(store.isNewInstalled(first));
    store.markNewInstalled(first);
    store.markNewInstalled(first);
    for (int id = 2; id <= 49; ++id)
        store.markNewInstalled(clipartKey(id));
    // Fifty entries, the first key twice: both copies still count.
    EXPECT_TRUE(store.isNewInstalled(first));
    store.markNewInstalled(clipartKey(50));
    EXPECT_TRUE(store.isNewInstalled(first));
    store.markNewInstalled(clipartKey(51));
    EXPECT_FALSE(store.isNewInstalled(first));
    EXPECT_TRUE(store.isNewInstalled(clipartKey(2)));
    // Kinds are counted apart.
    EXPECT_FALSE(store.isNewInstalled(KyJigKey(QString(), QString(), KyJigType(KyJigTypeBackground), 51)));
}

TEST_F(KyJigStatusRepositoryTest, DownloadedElementsBecomeActiveAndNew)
{
    Store store;
    const KyJigKey catalogue = clipartKey(40, QStringLiteral("catalogue"));
    const KyJigKey userMade = clipartKey(-40, QStringLiteral("mine"));
    store.setStatus({catalogue, userMade}, KyJigStatus(KyJigStatusRecycleBin));
    store.markDownloaded({catalogue, userMade});
    EXPECT_TRUE(store.status(catalogue).isActive());
    EXPECT_TRUE(store.status(userMade).isActive());
    EXPECT_TRUE(store.isNewInstalled(catalogue));
    EXPECT_FALSE(store.isNewInstalled(userMade));
}

TEST_F(KyJigStatusRepositoryTest, MovesTheOlderFileOnlyWhenItsContentIsSafe)
{
    const QByteArray older = readFile(KyTest::dataFile(QStringLiteral("modelbase/jigs/recycle_bin.xml")));
    const QByteArray current = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<recycle_bin/>\n";
    const struct
    {
        const char *name;
        bool currentExists;
        bool currentIsFolder;
        bool olderRemains;
        int entries;
    } cases[] = {
        {"olderOnly", false, false, false, 4},
        {"bothExist", true, false, false, 0},
        {"copyImpossible", false, true, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(currentFile());
        QDir(currentFile()).removeRecursively();
        ASSERT_TRUE(writeFile(olderFile(), older));
        if (c.currentExists) {
            ASSERT_TRUE(writeFile(currentFile(), current));
        }
        if (c.currentIsFolder) {
            ASSERT_TRUE(QDir().mkpath(currentFile()));
        }

        KyTest::MessageCapture capture;
        const Store store;
        EXPECT_EQ(QFileInfo::exists(olderFile()), c.olderRemains);
        EXPECT_EQ(store.keys().size(), c.entries);
        if (c.currentExists) {
            EXPECT_EQ(readFile(currentFile()), current);
        }
        if (c.olderRemains) {
            EXPECT_EQ(readFile(olderFile()), older);
        }
    }
}

class KyJigRecycleBinTest : public KyJigStatusRepositoryTest
{
protected:
    void SetUp() override
    {
        KyJigStatusRepositoryTest::SetUp();
        KyJigRegistry::instance()->addRegistry(&registry);
    }
    void TearDown() override { parkRegistries(); }

    // A jig with one file per relative path, all created on disk.
    KyFakeJig *makeJig(int id, const QStringList &relativeFiles)
    {
        auto *jig = new KyFakeJig(KyJigType(KyJigTypeClipart), id, QStringLiteral("jig%1").arg(id));
        jigs.emplace_back(jig);
        for (const QString &relative : relativeFiles) {
            const QString path = folders.path(relative);
            EXPECT_TRUE(writeFile(path, "x"));
            jig->files << QFileInfo(path);
        }
        registry.add(jig);
        return jig;
    }

    KyFakeJigRegistry registry{{KyJigType(KyJigTypeClipart), KyJigType(KyJigTypeBackground)}};
    std::vector<std::unique_ptr<KyFakeJig>> jigs;
};

TEST_F(KyJigRecycleBinTest, DeletesOnlyInsideDesignElementFolders)
{
    KyFakeJig *kept = makeJig(1, {QStringLiteral("KY_PRODUCTS_DIR/kept/a.svg")});
    KyFakeJig *deletable = makeJig(2, {QStringLiteral("KY_PRODUCTS_DIR/two/a.svg"),
                                       QStringLiteral("KY_PRODUCTS_DIR/two/b.png")});
    KyFakeJig *outside = makeJig(3, {QStringLiteral("outside/c.svg")});
    KyFakeJig *escaping = makeJig(4, {QStringLiteral("outside/d.svg")});
    escaping->files = {QFileInfo(folders.path(QStringLiteral("KY_PRODUCTS_DIR/../outside/d.svg")))};
    KyFakeJig *calendar = makeJig(5, {QStringLiteral("KY_PRODUCTS_DIR/SVGCalendars/five/e.svg")});
    writeFile(folders.path(QStringLiteral("KY_PRODUCTS_DIR/SVGCalendars/five/other.svg")), "y");
    const KyJigKey notLoaded = clipartKey(6, QStringLiteral("absent"));

    Store store;
    for (KyFakeJig *jig : {kept, deletable, outside, escaping})
        store.setStatus(jig->createKey(), KyJigStatus(KyJigStatusRecycleBin));
    store.setStatus(calendar->createKey(), KyJigStatus(KyJigStatusToBeDeleted));
    store.setStatus(notLoaded, KyJigStatus(KyJigStatusRecycleBin));

    KyTest::MessageCapture capture;
    EXPECT_EQ(store.clearRecycleBin({kept->createKey()}), 1);

    EXPECT_EQ(store.status(kept->createKey()).value(), KyJigStatusRecycleBin);
    EXPECT_TRUE(kept->files.first().exists());

    EXPECT_EQ(store.status(deletable->createKey()).value(), KyJigStatusDeleted);
    EXPECT_FALSE(QFileInfo::exists(folders.path(QStringLiteral("KY_PRODUCTS_DIR/two"))));
    EXPECT_TRUE(QFileInfo::exists(folders.path(QStringLiteral("KY_PRODUCTS_DIR"))));

    for (KyFakeJig *jig : {outside, escaping}) {
        EXPECT_EQ(store.status(jig->createKey()).value(), KyJigStatusHidden);
        EXPECT_TRUE(QFileInfo::exists(jig->files.first().absoluteFilePath()));
    }

    // The calendar folder is not empty, so removing it was tried and failed.
    EXPECT_EQ(store.status(calendar->createKey()).value(), KyJigStatusDeleted);
    EXPECT_FALSE(QFileInfo::exists(calendar->files.first().absoluteFilePath()));
    EXPECT_TRUE(QFileInfo::exists(folders.path(QStringLiteral("KY_PRODUCTS_DIR/SVGCalendars/five/other.svg"))));

    EXPECT_EQ(store.status(notLoaded).value(), KyJigStatusToBeDeleted);
    EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("(not loaded): 6 clipart")));
}

TEST_F(KyJigRecycleBinTest, FilesMustLieBesideTheElementsSourceFile)
{
    auto *jig = new KyFakeJig(KyJigType(KyJigTypeClipart), 7, QStringLiteral("seven"),
                              folders.path(QStringLiteral("KY_PRODUCTS_DIR/seven/seven.xml")));
    jigs.emplace_back(jig);
    const QString own = folders.path(QStringLiteral("KY_PRODUCTS_DIR/seven/seven.svg"));
    const QString foreign = folders.path(QStringLiteral("KY_PRODUCTS_DIR/other/shared.svg"));
    ASSERT_TRUE(writeFile(own, "x"));
    ASSERT_TRUE(writeFile(foreign, "x"));
    jig->files = {QFileInfo(own), QFileInfo(foreign)};
    registry.add(jig);

    Store store;
    store.setStatus(jig->createKey(), KyJigStatus(KyJigStatusRecycleBin));
    EXPECT_EQ(store.clearRecycleBin({}), 0);
    EXPECT_EQ(store.status(jig->createKey()).value(), KyJigStatusDeleted);
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

TEST_F(KyJigRecycleBinTest, FolderRemovalStaysInsideDesignElementFolders)
{
    const QString products = folders.path(QStringLiteral("KY_PRODUCTS_DIR"));
    const QString outsideCalendars = folders.path(QStringLiteral("SVGCalendars"));
    ASSERT_TRUE(QDir().mkpath(products + QStringLiteral("/empty")));
    ASSERT_TRUE(QDir().mkpath(outsideCalendars));
    EXPECT_TRUE(Store::isDirEmpty(QDir(outsideCalendars)));

    Store::deleteDirIfEmpty(QDir(outsideCalendars));
    EXPECT_TRUE(QFileInfo::exists(outsideCalendars));
    Store::deleteDirIfEmpty(QDir(products + QStringLiteral("/empty")));
    EXPECT_FALSE(QFileInfo::exists(products + QStringLiteral("/empty")));
}

TEST(KyJigRegistryTest, UnservedKindsFindNothing)
{
    KyFakeJigRegistry registry({KyJigType(KyJigTypeLayout)});
    KyFakeJig jig(KyJigType(KyJigTypeLayout), 88, QStringLiteral("layout"));
    registry.add(&jig);
    KyJigRegistry::instance()->addRegistry(&registry);

    EXPECT_EQ(KyJigRegistry::instance()->find(jig.createKey()), &jig);
    EXPECT_TRUE(KyJigRegistry::instance()->isInstalled(88));
    EXPECT_FALSE(KyJigRegistry::instance()->isInstalled(89));
    const KyJigType unserved(KyJigTypeStorybook);
    EXPECT_EQ(KyJigRegistry::instance()->find(KyJigKey(QString(), QStringLiteral("layout"), unserved, 88)), nullptr);
    EXPECT_EQ(KyJigRegistry::instance()->consumeLastAddedJig(unserved), nullptr);
    EXPECT_FALSE(KyJigRegistry::instance()->supportedJigs().contains(unserved));
    EXPECT_TRUE(KyJigRegistry::instance()->supportedJigs().contains(KyJigType(KyJigTypeLayout)));

    parkRegistries();
}

} // namespace
