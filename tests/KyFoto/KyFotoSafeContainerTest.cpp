#include "KyBackgroundJobManager.h"
#include "KyCrashDetector.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoMetaData.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoStatusRegistry.h"
#include "KyImageOrientation.h"
#include "KyMediaFormat.h"
#include "KyPlatformIndependent.h"
#include "KyTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

namespace {

const KyFotoSafeContainerLocation safeTemporary(SAFE_CONTAINER_LOCATION_TEMPORARY);
const KyFotoSafeContainerLocation safePersistent(SAFE_CONTAINER_LOCATION_PERSISTENT);
const KyFotoSafeContainerLocation safeAny(SAFE_CONTAINER_LOCATION_ANY);
const KyFotoRelationshipNature safeOneToOne(RELATIONSHIP_ONE_TO_ONE_COPY);

QByteArray safeFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList safeFilesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

class SafeContainerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *folder : {"a", "b", "t", "p", "p2"})
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(QLatin1String(folder)));
        m_container = std::make_unique<KyFotoSafeContainer>(QDir(path("t")), QDir(path("p")));
    }
    void TearDown() override
    {
        KyBackgroundJobManager::instance()->waitForAll(20000);
        m_container.reset();
    }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // A photo file whose bytes tell it apart from others of the same name.
    KyFoto photo(const QString &relative, const QString &data = QStringLiteral("images/formats/quadrants.jpg"))
    {
        const QString to = path(relative);
        EXPECT_TRUE(QFile::copy(KyTest::dataFile(data), to)) << qPrintable(to);
        return KyFoto(QFileInfo(to));
    }
    static bool copiesDone() { return KyBackgroundJobManager::instance()->waitForAll(20000); }
    static int manifestation(const KyFoto &foto)
    {
        return KyFotoStatusRegistry::instance()->manifestationStatus(foto);
    }
    static KyFotoParentChildRelationshipRegistry *registry()
    {
        return KyFotoParentChildRelationshipRegistry::instance();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<KyFotoSafeContainer> m_container;
};

TEST(SafeContainerLocation, KeywordsReadAndWriteAsStoredFilesHaveThem)
{
    const struct {
        const char *keyword;
        KyFotoSafeContainerLocationEnum value;
    } rows[] = {{"unkown", SAFE_CONTAINER_LOCATION_UNKNOWN},
                {"temporary", SAFE_CONTAINER_LOCATION_TEMPORARY},
                {"persistent", SAFE_CONTAINER_LOCATION_PERSISTENT},
                {"any", SAFE_CONTAINER_LOCATION_ANY}};
    for (const auto &row : rows) {
        EXPECT_EQ(KyFotoSafeContainerLocation(QString::fromLatin1(row.keyword)).value(), row.value) << row.keyword;
        EXPECT_EQ(KyFotoSafeContainerLocation(row.value).encode(), QString::fromLatin1(row.keyword));
    }
    EXPECT_EQ(KyFotoSafeContainerLocation(QStringLiteral("elsewhere")).value(), KyFotoSafeContainerLocation().value());
}

TEST_F(SafeContainerFixture, APhotoInTheFolderStaysAndOthersGetOneCopyEach)
{
    const KyFoto inside = photo(QStringLiteral("t/inside.jpg"));
    const KyFoto outside = photo(QStringLiteral("a/outside.jpg"));

    EXPECT_EQ(m_container->safeChild(inside, safeTemporary, BACKGROUND_JOB_PRIORITY_LOW), inside);
    EXPECT_TRUE(registry()->allDescendants(inside, m_container.get(), safeOneToOne).isEmpty());

    // "any" copies into the temporary folder; asking again finds that copy.
    const KyFoto copy = m_container->safeChild(outside, safeAny, BACKGROUND_JOB_PRIORITY_LOW);
    EXPECT_EQ(copy.localFilePath(), path("t/outside.jpg"));
    EXPECT_EQ(registry()->parent(copy, safeOneToOne), outside);
    EXPECT_EQ(m_container->safeChild(outside, safeTemporary, BACKGROUND_JOB_PRIORITY_LOW), copy);

    // The photo in the temporary folder gets its own copy in the persistent one.
    const KyFoto kept = m_container->safeChild(inside, safePersistent, BACKGROUND_JOB_PRIORITY_LOW);
    EXPECT_EQ(kept.localFilePath(), path("p/inside.jpg"));

    const KyFotoList children = m_container->safeChildren({outside, inside, KyFoto()}, safePersistent);
    ASSERT_EQ(children.size(), 3);
    // Named apart from the copy in the temporary folder.
    EXPECT_EQ(QFileInfo(children[0].localFilePath()).absolutePath(), QDir(path("p")).absolutePath());
    EXPECT_NE(children[0].localFileInfo().fileName(), copy.localFileInfo().fileName());
    EXPECT_EQ(children[1], kept);
    EXPECT_FALSE(children[2].isValid());

    ASSERT_TRUE(copiesDone());
    for (const KyFoto &made : {copy, kept, children[0]}) {
        EXPECT_EQ(manifestation(made), MANIFESTATION_DONE) << qPrintable(made.localFilePath());
        EXPECT_EQ(safeFileBytes(made.localFilePath()), safeFileBytes(path("a/outside.jpg")))
            << qPrintable(made.localFilePath());
        EXPECT_TRUE(m_container->isSavedHere(made));
    }
}

// Two photos of one name used together once got one copy name, and the
// second copy overwrote the first.
TEST_F(SafeContainerFixture, PhotosOfOneNameCopiedTogetherKeepTheirOwnContent)
{
    const KyFoto first = photo(QStringLiteral("a/holiday.jpg"), QStringLiteral("images/formats/quadrants.jpg"));
    const KyFoto second = photo(QStringLiteral("b/holiday.jpg"), QStringLiteral("images/formats/cmyk.jpg"));
    ASSERT_NE(safeFileBytes(first.localFilePath()), safeFileBytes(second.localFilePath()));

    const KyFotoList copies = m_container->safeChildren({first, second}, safeTemporary);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_NE(copies[0].localFilePath(), copies[1].localFilePath());
    ASSERT_TRUE(copiesDone());
    EXPECT_EQ(safeFileBytes(copies[0].localFilePath()), safeFileBytes(first.localFilePath()));
    EXPECT_EQ(safeFileBytes(copies[1].localFilePath()), safeFileBytes(second.localFilePath()));
    EXPECT_EQ(manifestation(copies[0]), MANIFESTATION_DONE);
    EXPECT_EQ(manifestation(copies[1]), MANIFESTATION_DONE);

    // New files of one format asked for at once are two files as well.
    const KyFoto converted = m_container->saveChildInNewFormat(first, KyMediaFormat(MEDIA_FORMAT_PNG), safeTemporary,
                                                               KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
    const KyFoto again = m_container->saveChildInNewFormat(second, KyMediaFormat(MEDIA_FORMAT_PNG), safeTemporary,
                                                           KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
    EXPECT_NE(converted.localFilePath(), again.localFilePath());
    EXPECT_EQ(QFileInfo(converted.localFilePath()).absolutePath(), QDir(path("t")).absolutePath());
    EXPECT_EQ(registry()->relationshipNature(first, converted), KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
    ASSERT_TRUE(copiesDone());
    EXPECT_EQ(QImage(converted.localFilePath()).size(), QImage(first.localFilePath()).size());
    EXPECT_EQ(QImage(again.localFilePath()).size(), QImage(second.localFilePath()).size());

    // A name reserved for another container folder is not handed out again.
    const QFileInfo video = m_container->createSafeConvertedVideoFilename(QStringLiteral("clip.mp4"));
    EXPECT_EQ(video.absoluteFilePath(), QDir(path("t")).absoluteFilePath(QStringLiteral("clip.mp4")));
    EXPECT_FALSE(video.exists());
    EXPECT_NE(m_container->createSafeConvertedVideoFilename(QStringLiteral("clip.mp4")).fileName(), video.fileName());
}

TEST_F(SafeContainerFixture, AnInvalidPhotoPassesThroughWithoutACopy)
{
    EXPECT_FALSE(m_container->safeChild(KyFoto(), safeTemporary, BACKGROUND_JOB_PRIORITY_LOW).isValid());
    EXPECT_FALSE(m_container->saveChildInNewFormat(KyFoto(), KyMediaFormat(MEDIA_FORMAT_PNG), safeTemporary, safeOneToOne)
                     .isValid());
    EXPECT_TRUE(safeFilesIn(path("t")).isEmpty());
}

TEST_F(SafeContainerFixture, MembershipFollowsTheFoldersAndTheLocation)
{
    const KyFoto inTemporary = photo(QStringLiteral("t/one.jpg"));
    const KyFoto inPersistent = photo(QStringLiteral("p/two.jpg"));
    const KyFoto outside = photo(QStringLiteral("a/three.jpg"));
    const KyFoto missing(QFileInfo(path("t/gone.jpg")));
    const KyFoto below = KyFoto(QFileInfo(path("t/sub/four.jpg")));

    const struct {
        const char *name;
        KyFoto foto;
        bool temporary, persistent, any, savedHere;
    } rows[] = {{"temporary", inTemporary, true, false, true, true},
                {"persistent", inPersistent, false, true, true, true},
                {"outside", outside, false, false, false, false},
                {"missing file", missing, true, false, true, false},
                {"sub-folder", below, false, false, false, false},
                {"invalid", KyFoto(), false, false, false, false}};
    for (const auto &row : rows) {
        EXPECT_EQ(m_container->livesInMyDirectories(row.foto, safeTemporary), row.temporary) << row.name;
        EXPECT_EQ(m_container->livesInMyDirectories(row.foto, safePersistent), row.persistent) << row.name;
        EXPECT_EQ(m_container->livesInMyDirectories(row.foto, safeAny), row.any) << row.name;
        EXPECT_EQ(m_container->isSavedHere(row.foto), row.savedHere) << row.name;
    }

    // A photo whose copy lives here counts as kept, and lists split by it.
    const KyFoto copy = m_container->safeChild(outside, safePersistent, BACKGROUND_JOB_PRIORITY_LOW);
    EXPECT_TRUE(m_container->isSafedInLocation(outside, safePersistent));
    EXPECT_FALSE(m_container->isSafedInLocation(outside, safeTemporary));
    const KyFotoList all{outside, inTemporary, copy, inPersistent};
    EXPECT_EQ(m_container->excludeSafeChildren(all), KyFotoList({outside}));
    EXPECT_EQ(m_container->excludeNonSafeChildren(all), KyFotoList({inTemporary, copy, inPersistent}));
}

struct SafeSymbolRow
{
    const char *name;
    const char *file; // relative to the test folder
    bool encoded;
};

class SafeSymbolicPaths : public SafeContainerFixture, public ::testing::WithParamInterface<SafeSymbolRow>
{
};

// The prefix is a whole leading folder: "t" does not claim "t1", and a
// container URL inside another URL is left alone.
TEST_P(SafeSymbolicPaths, EncodeOnlyWholeLeadingFoldersAndDecodeBack)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("t1")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("p.old")));
    m_container->setPersistentDir(QDir(path("p.old")), nullptr);
    m_container->setPersistentDir(QDir(path("p")), nullptr);
    const KyFoto foto = photo(QString::fromLatin1(GetParam().file));
    const QString encoded = m_container->encodeSymbolicPaths(foto);
    if (!GetParam().encoded) {
        EXPECT_EQ(encoded, foto.url().toString());
        return;
    }
    EXPECT_EQ(encoded, QStringLiteral("safecontainer:/") + foto.localFileInfo().fileName());
    // Persistent first, then temporary, as the project loader decodes.
    const QString persistentUrl = m_container->decodeSymbolicPaths(encoded, safePersistent);
    const QString temporaryUrl = m_container->decodeSymbolicPaths(encoded, safeTemporary);
    const bool inPersistent = QUrl(persistentUrl).toLocalFile() == foto.localFilePath();
    const bool inTemporary = QUrl(temporaryUrl).toLocalFile() == foto.localFilePath();
    const bool inPrevious = QString::fromLatin1(GetParam().file).startsWith(QLatin1String("p.old/"));
    EXPECT_TRUE(inPersistent || inTemporary || inPrevious);
    if (!inPrevious)
        EXPECT_EQ(m_container->decodeFoto(encoded), foto);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SafeSymbolicPaths,
    ::testing::Values(SafeSymbolRow{"temporary", "t/a b.jpg", true}, SafeSymbolRow{"persistent", "p/c.jpg", true},
                      SafeSymbolRow{"previousPersistent", "p.old/d.jpg", true},
                      SafeSymbolRow{"namesakeFolder", "t1/e.jpg", false}, SafeSymbolRow{"outside", "a/f.jpg", false}),
    [](const ::testing::TestParamInfo<SafeSymbolRow> &info) { return std::string(info.param.name); });

TEST_F(SafeContainerFixture, StoredPathsNeverLeaveTheFolders)
{
    photo(QStringLiteral("a/secret.jpg"));
    photo(QStringLiteral("t/here.jpg"));
    const QString escaping[] = {QStringLiteral("safecontainer:/../a/secret.jpg"),
                                QStringLiteral("safecontainer:/%2E%2E%2Fa%2Fsecret.jpg"),
                                QStringLiteral("safecontainer:/..%2Fa/secret.jpg"),
                                QStringLiteral("$SAFECONTAINER/../a/secret.jpg"),
                                QStringLiteral("safecontainer:"),
                                QStringLiteral("safecontainer:/"),
                                QStringLiteral("safecontainer:here.jpg")};
    KyTest::MessageCapture messages;
    for (const QString &text : escaping)
        EXPECT_FALSE(m_container->decodeFoto(text).isValid()) << qPrintable(text);
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("Foto konnte Datei safecontainer: nicht finden.")));

    // Only a leading prefix is decoded.
    const QString inQuery = QStringLiteral("https://example.org/x?u=safecontainer:/here.jpg");
    EXPECT_EQ(m_container->decodeSymbolicPaths(inQuery, safeTemporary), inQuery);
    EXPECT_EQ(m_container->decodeSymbolicPathsV3(QStringLiteral("x$SAFECONTAINER/here.jpg")),
              QStringLiteral("x$SAFECONTAINER/here.jpg"));
    EXPECT_EQ(m_container->decodeSymbolicPathsV3(QStringLiteral("$SAFECONTAINER/here.jpg")),
              QDir(path("p")).absoluteFilePath(QStringLiteral("here.jpg")));
    EXPECT_EQ(m_container->decodeFoto(QStringLiteral("safecontainer:/here.jpg")).localFilePath(), path("t/here.jpg"));
}

TEST_F(SafeContainerFixture, APreviousPersistentCopyKeepsItsNameInTheNewFolder)
{
    const KyFoto original = photo(QStringLiteral("a/beach.jpg"));
    const KyFoto oldCopy = m_container->safeChild(original, safePersistent, BACKGROUND_JOB_PRIORITY_LOW);
    ASSERT_TRUE(copiesDone());
    ASSERT_EQ(oldCopy.localFilePath(), path("p/beach.jpg"));

    m_container->setPersistentDir(QDir(path("p2")), nullptr);
    EXPECT_TRUE(m_container->hasPreviousPersistentDir());
    EXPECT_TRUE(m_container->livesInMyPreviousPersistentDir(oldCopy));
    EXPECT_TRUE(m_container->saveContainerDirs().contains(QDir(path("p"))));
    EXPECT_TRUE(KyPlatformIndependent::instance()->isFolderInUse(
        QUrl::fromLocalFile(QFileInfo(path("p2")).canonicalFilePath())));

    m_container->reestablishRelationships({oldCopy});
    const KyFoto newCopy = m_container->safeChild(oldCopy, safePersistent, BACKGROUND_JOB_PRIORITY_LOW);
    EXPECT_EQ(newCopy.localFilePath(), path("p2/beach.jpg"));
    ASSERT_TRUE(copiesDone());
    EXPECT_EQ(manifestation(newCopy), MANIFESTATION_DONE);
    EXPECT_EQ(safeFileBytes(newCopy.localFilePath()), safeFileBytes(original.localFilePath()));
    // The new copy hangs below the original, with the nature it had.
    EXPECT_EQ(registry()->parent(newCopy, KyFotoRelationshipNature(RELATIONSHIP_ANY)), original);

    // Any other new copy gets a name that no container folder holds.
    const KyFoto namesake = photo(QStringLiteral("b/beach.jpg"));
    const KyFoto other = m_container->safeChild(namesake, safePersistent, BACKGROUND_JOB_PRIORITY_LOW);
    EXPECT_NE(other.localFileInfo().fileName(), QStringLiteral("beach.jpg"));
    EXPECT_EQ(QFileInfo(other.localFilePath()).absolutePath(), QDir(path("p2")).absolutePath());
}

TEST_F(SafeContainerFixture, AnEditedPictureBecomesAManifestedChild)
{
    const KyFoto original = photo(QStringLiteral("a/edit.jpg"));
    QImage edited(64, 48, QImage::Format_ARGB32);
    edited.fill(QColor(10, 200, 30, 128));

    const KyFoto child =
        m_container->saveChildWithNewBitmap(original, edited, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
    // JPEG keeps no transparency, so the child is a PNG in the temporary folder.
    EXPECT_EQ(child.mediaFormat(), KyMediaFormat(MEDIA_FORMAT_PNG));
    EXPECT_EQ(QFileInfo(child.localFilePath()).absolutePath(), QDir(path("t")).absolutePath());
    EXPECT_EQ(registry()->relationshipNature(original, child), KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
    EXPECT_EQ(manifestation(child), MANIFESTATION_DONE);
    EXPECT_TRUE(QFileInfo(child.localFilePath()).isFile());
    const KyFotoMetaData metaData = KyFotoAccess::metaData(child, BACKGROUND_JOB_PRIORITY_IMMEDIATE, true);
    EXPECT_EQ(metaData.preferredSize(), QSize(64, 48));
    EXPECT_EQ(metaData.orientation(), KyImageOrientation(IMAGE_ORIENTATION_UPRIGHT));
    ASSERT_TRUE(copiesDone());
    const QImage written(child.localFilePath());
    EXPECT_EQ(written.size(), QSize(64, 48));
    EXPECT_TRUE(written.hasAlphaChannel());

    // An opaque edit stays in the photo's own format.
    QImage opaque(32, 32, QImage::Format_RGB32);
    opaque.fill(Qt::blue);
    const KyFoto plain = m_container->saveChildWithNewBitmap(original, opaque, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
    EXPECT_EQ(plain.mediaFormat(), original.mediaFormat());
    EXPECT_NE(plain.localFilePath(), child.localFilePath());
}

TEST_F(SafeContainerFixture, AConvertedVideoIsTheSourcesCopyInTheFolders)
{
    const KyFoto source = photo(QStringLiteral("a/clip.jpg"));
    EXPECT_FALSE(m_container->findSafeConvertedVideo(source).isValid());
    const KyFoto copy = m_container->safeChild(source, safeTemporary, BACKGROUND_JOB_PRIORITY_LOW);
    EXPECT_EQ(m_container->findSafeConvertedVideo(copy), copy);
    EXPECT_EQ(m_container->findSafeConvertedVideo(source), copy);
    const KyFoto inside = photo(QStringLiteral("p/own.jpg"));
    EXPECT_EQ(m_container->findSafeConvertedVideo(inside), inside);
}

struct SafeDeleteRow
{
    const char *name;
    const char *folder;
    const char *file;
    bool used;
    bool deleted;
};

class SafeUnusedFiles : public ::testing::TestWithParam<SafeDeleteRow>
{
};

TEST_P(SafeUnusedFiles, OnlyUnusedCopiesOfProjectFoldersGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SafeDeleteRow &row = GetParam();
    const QString folder = dir.filePath(QString::fromLatin1(row.folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).absoluteFilePath(QString::fromLatin1(row.file));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    const QString other = QDir(folder).absoluteFilePath(QStringLiteral("other.jpg"));
    ASSERT_TRUE(QFile::copy(file, other));
    KyFotoSafeContainer container{QDir(dir.filePath(QStringLiteral("tmp")))};
    QList<QFileInfo> used{QFileInfo(other)};
    if (row.used)
        used.append(QFileInfo(file));
    container.deleteUnusedFiles(used, QDir(folder));
    EXPECT_EQ(QFileInfo::exists(file), !row.deleted);
    EXPECT_TRUE(QFileInfo::exists(other));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SafeUnusedFiles,
    ::testing::Values(SafeDeleteRow{"unusedCopy", "x_pbd-1", "a.jpg", false, true},
                      SafeDeleteRow{"usedCopy", "x_pbd-1", "a.jpg", true, false},
                      SafeDeleteRow{"bundle", "x.pbdx/Contents/fotos", "a.jpg", false, true},
                      SafeDeleteRow{"projectData", "x_pbd-1", "data.pbd", false, false},
                      SafeDeleteRow{"cover", "x_pbd-1", ".cover.png", false, false},
                      SafeDeleteRow{"map", "x_pbd-1", "route.map", false, false},
                      SafeDeleteRow{"xml", "x_pbd-1", "page.xml", false, false},
                      SafeDeleteRow{"track", "x_pbd-1", "walk.gps", false, false},
                      SafeDeleteRow{"userFolder", "pictures", "a.jpg", false, false},
                      SafeDeleteRow{"markerInFileNameOnly", "pictures", "x_pbd-.jpg", false, false}),
    [](const ::testing::TestParamInfo<SafeDeleteRow> &info) { return std::string(info.param.name); });

TEST_F(SafeContainerFixture, CleaningUpWithNoUsedPhotosDeletesNothing)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("album_pbd-1"));
    ASSERT_TRUE(QDir().mkpath(project));
    KyFotoSafeContainer container{QDir(project + QStringLiteral("/t")), QDir(project)};
    const KyFoto unused = photo(QStringLiteral("a/unused.jpg"));
    const KyFoto used = photo(QStringLiteral("a/used.jpg"));
    const KyFoto unusedCopy = container.safeChild(unused, safePersistent, BACKGROUND_JOB_PRIORITY_LOW);
    const KyFoto usedCopy = container.safeChild(used, safePersistent, BACKGROUND_JOB_PRIORITY_LOW);
    ASSERT_TRUE(copiesDone());

    container.cleanupSafeRegions(KyFotoList());
    container.cleanupSafeRegions(KyFotoList({KyFoto(QFileInfo(path("a/none.jpg")))}));
    EXPECT_TRUE(QFileInfo::exists(unusedCopy.localFilePath()));
    container.cleanupSafeRegions(KyFotoList({usedCopy}));
    EXPECT_FALSE(QFileInfo::exists(unusedCopy.localFilePath()));
    EXPECT_TRUE(QFileInfo::exists(usedCopy.localFilePath()));
}

class SafeTemporaryFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        m_environment = std::make_unique<KyTest::ScopedEnvironment>("KY_TEMP_DIR", QFile::encodeName(m_temp.path()));
    }
    QString region(const QString &suffix) const
    {
        return QDir(m_temp.path()).absoluteFilePath(KyCrashDetector::directoryPraefix() + QStringLiteral("SafeRegion")
                                                    + suffix);
    }
    static void fill(const QString &folder)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(QDir(folder).absoluteFilePath(QStringLiteral("left.jpg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The other program, holding a container until its input closes.
    std::unique_ptr<QProcess> startHolder(QString *folder)
    {
        auto holder = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KY_TEMP_DIR"), m_temp.path());
        holder->setProcessEnvironment(environment);
        holder->start(QCoreApplication::applicationDirPath() + QStringLiteral("/KySafeContainerHolder"), {});
        EXPECT_TRUE(holder->waitForStarted(10000));
        EXPECT_TRUE(KyTest::waitUntil([&] { return holder->canReadLine(); }, 20000));
        *folder = QString::fromLocal8Bit(holder->readLine()).trimmed();
        return holder;
    }

    QTemporaryDir m_temp;
    std::unique_ptr<KyTest::ScopedEnvironment> m_environment;
};

TEST_F(SafeTemporaryFolders, AContainerLocksItsFolderAndRemovesItOnlyWhenEmpty)
{
    QString firstFolder;
    {
        KyFotoSafeContainer first;
        KyFotoSafeContainer second;
        firstFolder = first.temporaryDir().absolutePath();
        EXPECT_EQ(firstFolder, region(QString()));
        EXPECT_NE(second.temporaryDir().absolutePath(), firstFolder);
        EXPECT_TRUE(QFileInfo::exists(firstFolder + QStringLiteral(".lock")));
        fill(second.temporaryDir().absolutePath());
        // Folders of living containers stay.
        KyFotoSafeContainer::cleanUpTemporaryFolders();
        EXPECT_TRUE(QFileInfo(firstFolder).isDir());
        EXPECT_TRUE(QFileInfo::exists(second.temporaryDir().absoluteFilePath(QStringLiteral("left.jpg"))));
    }
    EXPECT_FALSE(QFileInfo::exists(firstFolder));
    EXPECT_FALSE(QFileInfo::exists(firstFolder + QStringLiteral(".lock")));
    // The used folder stayed and is now stale.
    EXPECT_TRUE(QFileInfo::exists(region(QStringLiteral("2")) + QStringLiteral("/left.jpg")));
    KyFotoSafeContainer::cleanUpTemporaryFolders();
    EXPECT_FALSE(QFileInfo::exists(region(QStringLiteral("2"))));
}

// The photo-show program cleans up at its start while an editor runs.
TEST_F(SafeTemporaryFolders, TheCleanUpLeavesTheFolderOfAnotherRunningProgram)
{
    fill(region(QStringLiteral("Crashed")));
    const QString namesake = QDir(m_temp.path()).absoluteFilePath(QStringLiteral("OtherSafeRegion"));
    fill(namesake);

    QString living;
    std::unique_ptr<QProcess> holder = startHolder(&living);
    ASSERT_FALSE(living.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(living + QStringLiteral("/copy.jpg")));

    KyFotoSafeContainer::cleanUpTemporaryFolders();
    EXPECT_TRUE(QFileInfo::exists(living + QStringLiteral("/copy.jpg")));
    EXPECT_FALSE(QFileInfo::exists(region(QStringLiteral("Crashed"))));
    EXPECT_TRUE(QFileInfo::exists(namesake));

    // A program that was killed leaves its lock behind; its owner is gone.
    holder->kill();
    ASSERT_TRUE(holder->waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(living + QStringLiteral(".lock")));
    KyFotoSafeContainer::cleanUpTemporaryFolders();
    EXPECT_FALSE(QFileInfo::exists(living));
    EXPECT_FALSE(QFileInfo::exists(living + QStringLiteral(".lock")));
}

TEST_F(SafeTemporaryFolders, AFolderOfAProgramThatEndedIsCleanedUpLater)
{
    QString living;
    std::unique_ptr<QProcess> holder = startHolder(&living);
    ASSERT_FALSE(living.isEmpty());
    holder->closeWriteChannel();
    ASSERT_TRUE(holder->waitForFinished(10000));
    EXPECT_EQ(holder->exitCode(), 0);
    // It still held a copy, so its folder stayed, unlocked.
    EXPECT_TRUE(QFileInfo::exists(living + QStringLiteral("/copy.jpg")));
    EXPECT_FALSE(QFileInfo::exists(living + QStringLiteral(".lock")));
    KyFotoSafeContainer::cleanUpTemporaryFolders();
    EXPECT_FALSE(QFileInfo::exists(living));
}

TEST_F(SafeTemporaryFolders, FoldersAreMadeWhenAskedAndDescribedForTheLog)
{
    QTemporaryDir dir;
    const QString temporary = dir.filePath(QStringLiteral("deep/t"));
    const QString persistent = dir.filePath(QStringLiteral("deep/p"));
    KyFotoSafeContainer container{QDir(temporary)};
    EXPECT_FALSE(container.hasPersistentDir());
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_EQ(container.temporaryDir().absolutePath(), QDir(temporary).absolutePath());
    EXPECT_TRUE(QFileInfo(temporary).isDir());
    container.setPersistentDir(QDir(persistent), nullptr);
    EXPECT_TRUE(container.hasPersistentDir());
    EXPECT_TRUE(QFileInfo(persistent).isDir());
    EXPECT_EQ(container.toString(), QStringLiteral("\nTemporary Dir  = ") + QDir(temporary).absolutePath()
                                        + QStringLiteral("\nPersistent Dir = ") + QDir(persistent).absolutePath()
                                        + QStringLiteral(" (true)"));
}

} // namespace
