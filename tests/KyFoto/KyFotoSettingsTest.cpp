#include "KyFotoListRegistry.h"
#include "KyFotoListRegistryEntry.h"
#include "KyFotoSettings.h"
#include "KyPlatformIndependent.h"
#include "KyTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The singleton lives for the whole run; each test points the settings at a
// fresh folder and reloads them from there.
class FotoSettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_configDir.emplace("KY_CONFIG_DIR", QFile::encodeName(m_dir.path()));
        settings()->loadSettings();
    }
    void TearDown() override
    {
        m_configDir.reset();
        settings()->loadSettings();
    }
    static KyFotoSettings *settings() { return KyFotoSettings::instance(); }
    QString iniPath() const { return m_dir.filePath(QStringLiteral("foto.ini")); }
    // What another process would read from the file now.
    QVariant stored(const QString &key) const
    {
        return QSettings(iniPath(), QSettings::IniFormat).value(key);
    }
    void store(const QString &key, const QVariant &value) const
    {
        QSettings file(iniPath(), QSettings::IniFormat);
        file.setValue(key, value);
        file.sync();
    }
    QString folder(const QString &name) const
    {
        EXPECT_TRUE(QDir(m_dir.path()).mkpath(name));
        return QDir(m_dir.path()).absoluteFilePath(name);
    }

    QTemporaryDir m_dir;
    std::optional<KyTest::ScopedEnvironment> m_configDir;
};

TEST_F(FotoSettingsFixture, AFreshStoreGivesTheDefaults)
{
    const QString pictures = KyPlatformIndependent::defaultPicturesFolder();
    EXPECT_EQ(settings()->downloadPicturesFromInternet(), pictures);
    EXPECT_EQ(settings()->lastUsedDirectoryInExplorer(), QUrl::fromLocalFile(pictures));
    EXPECT_TRUE(settings()->lastUsedOnlineDirectoryInExplorer().isEmpty());
    EXPECT_EQ(settings()->faceRecognitionSearchRootFolder(), QDir(pictures));
    EXPECT_TRUE(settings()->picturesHomeWasChosenByUser());
    EXPECT_FALSE(settings()->explorerStartsOnRoot());
    EXPECT_FALSE(settings()->showFilenamesInBrowser());
    EXPECT_TRUE(settings()->gotoToolBoxOnDoubleClick());
    EXPECT_TRUE(settings()->brannockExportPath().isEmpty());
    EXPECT_TRUE(settings()->preferExifThumbnail());
    EXPECT_TRUE(settings()->respectXmpRegionNames());
    EXPECT_FALSE(settings()->saveFaceCutouts());
    EXPECT_TRUE(settings()->startExplorerWithLastUsedDirectory());
    EXPECT_TRUE(settings()->userFolders().isEmpty());
    EXPECT_EQ(settings()->getSlideShowDuration(), 3000);
    EXPECT_TRUE(settings()->writeDateHintsOnUpload().isYes());
    // Only the maker's own service shows.
    EXPECT_EQ(settings()->visibleExternalServices(), KyFotoDatabaseType(FOTO_DATABASE_VEMOPIXFOTO));
}

TEST_F(FotoSettingsFixture, AnOldPicasaVisibilityBecomesGooglesAndOldKeysGo)
{
    store(QStringLiteral("PicasaServiceVisible"), true);
    store(QStringLiteral("FlickrServiceVisible"), true);
    store(QStringLiteral("VarnelleServiceVisible"), false);
    store(QStringLiteral("SlideShowDuration"), 5000);
    QList<QPair<int, bool>> announced;
    const QMetaObject::Connection connection = QObject::connect(
        settings(), &KyFotoSettings::serviceVisibilityChanged,
        [&](const KyFotoDatabaseType &service, bool visible) { announced.append({int(service.value()), visible}); });
    settings()->loadSettings();
    QObject::disconnect(connection);

    EXPECT_TRUE(settings()->serviceVisible(KyFotoDatabaseType(FOTO_DATABASE_GOOGLEPLUS)));
    EXPECT_FALSE(settings()->serviceVisible(KyFotoDatabaseType(FOTO_DATABASE_VEMOPIXFOTO)));
    EXPECT_FALSE(settings()->serviceVisible(KyFotoDatabaseType(FOTO_DATABASE_INSTAGRAM)));
    EXPECT_EQ(settings()->getSlideShowDuration(), 5000);
    EXPECT_EQ(announced, (QList<QPair<int, bool>>{{FOTO_DATABASE_GOOGLEPLUS, true},
                                                  {FOTO_DATABASE_INSTAGRAM, false},
                                                  {FOTO_DATABASE_VEMOPIXFOTO, false}}));
    EXPECT_FALSE(stored(QStringLiteral("PicasaServiceVisible")).isValid());
    EXPECT_FALSE(stored(QStringLiteral("FlickrServiceVisible")).isValid());

    settings()->setServiceVisible(KyFotoDatabaseType(FOTO_DATABASE_INSTAGRAM), true);
    settings()->saveSettings();
    EXPECT_EQ(stored(QStringLiteral("GoogleFotosServiceVisible")).toBool(), true);
    EXPECT_EQ(stored(QStringLiteral("InstagramServiceVisible")).toBool(), true);
    EXPECT_EQ(stored(QStringLiteral("VarnelleServiceVisible")).toBool(), false);
    EXPECT_FALSE(stored(QStringLiteral("PicasaServiceVisible")).isValid());

    // A stored Google key outweighs the old one.
    store(QStringLiteral("PicasaServiceVisible"), true);
    store(QStringLiteral("GoogleFotosServiceVisible"), false);
    settings()->loadSettings();
    EXPECT_FALSE(settings()->serviceVisible(KyFotoDatabaseType(FOTO_DATABASE_GOOGLEPLUS)));
}

struct FotoLastUsedRow
{
    const char *name;
    const char *url;
    bool local;
    bool online;
};

class FotoLastUsed : public FotoSettingsFixture, public ::testing::WithParamInterface<FotoLastUsedRow>
{
};

TEST_P(FotoLastUsed, OnlyKnownSchemesAreKeptAndSaved)
{
    const QUrl url(QString::fromLatin1(GetParam().url));
    const QUrl localBefore = settings()->lastUsedDirectoryInExplorer();
    const QUrl onlineBefore = settings()->lastUsedOnlineDirectoryInExplorer();
    settings()->trySetLastUsedDirectoryInExplorer(url);
    EXPECT_EQ(settings()->lastUsedDirectoryInExplorer(), GetParam().local ? url : localBefore);
    EXPECT_EQ(settings()->lastUsedOnlineDirectoryInExplorer(), GetParam().online ? url : onlineBefore);
    EXPECT_EQ(stored(QStringLiteral("LastUsedDirectoryUrlInExplorer")).isValid(), GetParam().local);
    EXPECT_EQ(stored(QStringLiteral("LastUsedOnlineUrlInExplorer")).isValid(), GetParam().online);
    if (GetParam().local)
        EXPECT_EQ(stored(QStringLiteral("LastUsedDirectoryUrlInExplorer")).toUrl(), url);
}

INSTANTIATE_TEST_SUITE_P(Rows, FotoLastUsed,
                         ::testing::Values(FotoLastUsedRow{"localFolder", "file:///srv/pictures", true, false},
                                           FotoLastUsedRow{"photoLibrary", "photokit://album/1", true, false},
                                           FotoLastUsedRow{"makersCloud", "vemopixfoto://albums/7", false, true},
                                           FotoLastUsedRow{"web", "https://example.org/pictures", false, false},
                                           FotoLastUsedRow{"noScheme", "pictures", false, false}),
                         [](const ::testing::TestParamInfo<FotoLastUsedRow> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(FotoSettingsFixture, ThePicturesHomeFallsBackWithoutLosingWhatIsStored)
{
    QSignalSpy changed(settings(), &KyFotoSettings::picturesHomeChanged);
    const QString mine = folder(QStringLiteral("mine"));
    settings()->setPicturesHome(mine);
    settings()->setPicturesHome(mine);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings()->picturesHome(), mine);
    EXPECT_EQ(settings()->picturesHomePath(), mine);
    EXPECT_EQ(settings()->fotoExplorerStart(), mine);
    // Not saved by the setter.
    EXPECT_FALSE(stored(QStringLiteral("picturesHome")).isValid());

    const QString gone = m_dir.filePath(QStringLiteral("gone"));
    settings()->setPicturesHome(gone);
    EXPECT_EQ(settings()->picturesHome(), KyPlatformIndependent::defaultPicturesFolder());
    settings()->saveSettings();
    EXPECT_EQ(stored(QStringLiteral("picturesHome")).toString(), gone);

    settings()->setPicturesHome(QStringLiteral("photokit:/library"));
    EXPECT_EQ(settings()->picturesHome(), QStringLiteral("photokit:/library"));
    EXPECT_EQ(settings()->picturesHomePath(), QDir::homePath() + QStringLiteral("/Pictures"));

    settings()->setBrowserStartsOnRoot(true);
    EXPECT_TRUE(settings()->fotoExplorerStart().isEmpty());
}

struct FotoSetterRow
{
    const char *name;
    const char *key;
    std::function<void(KyFotoSettings *)> change;
    bool saved;
};

class FotoSetters : public FotoSettingsFixture, public ::testing::WithParamInterface<FotoSetterRow>
{
};

TEST_P(FotoSetters, SaveAtOnceOnlyWhereTheyShould)
{
    GetParam().change(settings());
    EXPECT_EQ(stored(QString::fromLatin1(GetParam().key)).isValid(), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FotoSetters,
    ::testing::Values(
        FotoSetterRow{"download", "downloadPicturesFromInternet",
                      [](KyFotoSettings *s) { s->setDownloadPicturesFromInternet(s->downloadPicturesFromInternet()); },
                      true},
        FotoSetterRow{"fileNamesChanged", "showFilenamesInBrowser",
                      [](KyFotoSettings *s) { s->setShowFilenamesInBrowser(true); }, true},
        FotoSetterRow{"fileNamesSame", "showFilenamesInBrowser",
                      [](KyFotoSettings *s) { s->setShowFilenamesInBrowser(false); }, false},
        FotoSetterRow{"faceRootSame", "faceRecognitionSearchRootFolder",
                      [](KyFotoSettings *s) { s->setFaceRecognitionSearchRootFolder(s->faceRecognitionSearchRootFolder()); },
                      true},
        FotoSetterRow{"xmpRegionsChanged", "facegroupingRespectXmpRegionNames",
                      [](KyFotoSettings *s) { s->setRespectXmpRegionNames(false); }, true},
        FotoSetterRow{"cutoutsChanged", "facegroupingSaveFaceCutouts",
                      [](KyFotoSettings *s) { s->setSaveFaceCutouts(true); }, true},
        FotoSetterRow{"cutoutsSame", "facegroupingSaveFaceCutouts",
                      [](KyFotoSettings *s) { s->setSaveFaceCutouts(false); }, false},
        FotoSetterRow{"slideShow", "SlideShowDuration", [](KyFotoSettings *s) { s->setSlideShowDuration(3000); }, true},
        FotoSetterRow{"root", "browserStartsOnRoot", [](KyFotoSettings *s) { s->setBrowserStartsOnRoot(true); }, false},
        FotoSetterRow{"exchange", "BrannockExportDir", [](KyFotoSettings *s) { s->setBrannockExportPath("/x"); },
                      false},
        FotoSetterRow{"exifThumbnail", "preferExifThumbnail",
                      [](KyFotoSettings *s) { s->setPreferExifThumbnail(false); }, false}),
    [](const ::testing::TestParamInfo<FotoSetterRow> &info) { return std::string(info.param.name); });

TEST_F(FotoSettingsFixture, ChangesAnnounceThemselvesOnce)
{
    QSignalSpy names(settings(), &KyFotoSettings::showTextInBrowserChanged);
    QSignalSpy cutouts(settings(), &KyFotoSettings::saveFaceCutoutsChanged);
    QSignalSpy faces(settings(), &KyFotoSettings::faceRecognitionSearchRootFolderChanged);
    settings()->setShowFilenamesInBrowser(true);
    settings()->setShowFilenamesInBrowser(true);
    settings()->setSaveFaceCutouts(true);
    settings()->setSaveFaceCutouts(true);
    const QString root = folder(QStringLiteral("faces"));
    settings()->setFaceRecognitionSearchRootFolder(QDir(root));
    settings()->setFaceRecognitionSearchRootFolder(QDir(root));
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(cutouts.count(), 1);
    EXPECT_EQ(faces.count(), 1);
    EXPECT_EQ(settings()->faceRecognitionSearchRootFolder(), QDir(root));
}

TEST_F(FotoSettingsFixture, UserFoldersAreListedOnceAndTheirUseIsTold)
{
    const QString first = folder(QStringLiteral("first"));
    const QString second = folder(QStringLiteral("second"));
    auto *platform = KyPlatformIndependent::instance();
    settings()->addUserFolder(first);
    settings()->addUserFolder(second);
    settings()->addUserFolder(first);
    EXPECT_EQ(settings()->userFolders(), QStringList({second, first}));
    EXPECT_TRUE(platform->isFolderInUse(QUrl::fromLocalFile(second)));
    settings()->removeUserFolder(second);
    EXPECT_EQ(settings()->userFolders(), QStringList({first}));
    EXPECT_FALSE(platform->isFolderInUse(QUrl::fromLocalFile(second)));
    settings()->saveSettings();
    settings()->removeUserFolder(first);
    settings()->loadSettings();
    EXPECT_EQ(settings()->userFolders(), QStringList({first}));
    settings()->removeUserFolder(first);
}

TEST_F(FotoSettingsFixture, CacheSizesFollowTheMemory)
{
    const qint64 memory = qint64(KyPlatformIndependent::instance()->installedMemoryKiB() / 1024);
    EXPECT_EQ(KyFotoSettings::maxCacheSize(),
              KyFotoSettings::maxCacheSizeForMemory(KyPlatformIndependent::instance()->installedMemoryKiB()));
    const int optimal = settings()->optimalCacheSize();
    EXPECT_GE(optimal, 128);
    EXPECT_LE(optimal, 65536);
    EXPECT_EQ(optimal, std::max<qint64>(128, std::min<qint64>(memory - 2048, 65536)));
}

TEST_F(FotoSettingsFixture, ANewRequestedFolderDropsTheListOfTheOldOne)
{
    auto *lists = KyFotoListRegistry::instance();
    // The lists are named by the paths of their files, beside the folders.
    const QString old = m_dir.filePath(QStringLiteral("exchange-old.txt"));
    const QString next = m_dir.filePath(QStringLiteral("exchange-new.txt"));
    const KyFotoList fotos{KyFoto(QFileInfo(m_dir.filePath(QStringLiteral("a.jpg"))))};
    settings()->setbrannockExportRequestedPath(old);
    ASSERT_TRUE(lists->add(old, fotos));
    ASSERT_TRUE(lists->add(next, fotos));
    QPointer<KyFotoListRegistryEntry> oldEntry = lists->entry(old);
    QPointer<KyFotoListRegistryEntry> nextEntry = lists->entry(next);
    settings()->setbrannockExportRequestedPath(next);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(settings()->brannockExportRequestedPath(), next);
    EXPECT_TRUE(oldEntry.isNull());
    ASSERT_FALSE(nextEntry.isNull());
    EXPECT_EQ(lists->fotoList(next), fotos);
    // Forgetting leaves the file: the partner program may still read it.
    EXPECT_TRUE(QFileInfo::exists(old));
    settings()->setbrannockExportRequestedPath(QString());
}

TEST_F(FotoSettingsFixture, ThePhotoBrowserStartsWhereTheSettingsSay)
{
    const QString exchange = folder(QStringLiteral("exchange"));
    const QString last = folder(QStringLiteral("last"));
    const QString home = folder(QStringLiteral("home"));
    settings()->setPicturesHome(home);
    settings()->trySetLastUsedDirectoryInExplorer(QUrl::fromLocalFile(last));

    settings()->setbrannockExportRequestedPath(exchange);
    EXPECT_EQ(settings()->photoStartNode(true, false), KyFotoSourceNode(QDir(exchange)));
    settings()->setbrannockExportRequestedPath(QStringLiteral("vemopixfoto://albums/3"));
    EXPECT_EQ(settings()->photoStartNode(true, false).url(), QUrl(QStringLiteral("vemopixfoto://albums/3")));
    // A name that is no folder is a named list.
    settings()->setbrannockExportRequestedPath(QStringLiteral("holiday list"));
    const QUrl list = settings()->photoStartNode(true, false).url();
    EXPECT_EQ(list.scheme(), QStringLiteral("fotoset"));
    EXPECT_TRUE(list.path().endsWith(QStringLiteral("holiday list")));
    settings()->setbrannockExportRequestedPath(QString());

    EXPECT_EQ(settings()->photoStartNode(true, false), KyFotoSourceNode(QUrl::fromLocalFile(last)));
    EXPECT_EQ(settings()->photoStartNode(false, true), KyFotoSourceNode(QDir(home)));
    // A last folder that is gone is no start.
    ASSERT_TRUE(QDir(last).removeRecursively());
    EXPECT_EQ(settings()->photoStartNode(false, false), KyFotoSourceNode(QDir(home)));
    settings()->setStartExplorerWithLastUsedDirectory(false);
    settings()->setBrowserStartsOnRoot(true);
    EXPECT_FALSE(settings()->photoStartNode(false, false).isValid());

    EXPECT_FALSE(settings()->qorStartNode().isValid());
    settings()->trySetLastUsedDirectoryInExplorer(QUrl(QStringLiteral("vemopixfoto://albums/9")));
    EXPECT_FALSE(settings()->qorStartNode().isValid());
    settings()->setStartExplorerWithLastUsedDirectory(true);
    EXPECT_EQ(settings()->qorStartNode().url(), QUrl(QStringLiteral("vemopixfoto://albums/9")));
}

} // namespace
