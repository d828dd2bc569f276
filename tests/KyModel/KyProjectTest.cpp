#include "KyFoto.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainer.h"
#include "KyKeyAccount.h"
#include "KyModelLoadMode.h"
#include "KyProject.h"
#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records what the base class asks the pages about.
class RecordingProject : public KyProject
{
public:
    using KyProject::KyProject;
    using KyProject::safeFamilyMembers;

    qint64 diskSpaceUseInKB() const override { return 0; }

    mutable KyFotoList askedIsHere;
    mutable KyFotoList askedCount;
    mutable bool flagHandedOn = false;

protected:
    bool isHere(const KyFotoList &fotos) const override
    {
        askedIsHere = fotos;
        return !fotos.isEmpty();
    }
    int countFotoUsagesHere(const KyFotoList &fotos, bool flag) const override
    {
        askedCount = fotos;
        flagHandedOn = flag;
        return fotos.size();
    }
};

QStringList baseNames(const KyFotoList &fotos)
{
    QStringList names;
    for (const KyFoto &foto : fotos)
        names << QFileInfo(foto.localFilePath()).completeBaseName();
    return names;
}

KyFoto touchedFoto(const QDir &folder, const QString &name)
{
    const QString path = folder.absoluteFilePath(name + QStringLiteral(".jpg"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    return KyFoto(QFileInfo(path));
}

// An original outside the project, the project's safe copy of it, an edit of
// that copy inside the container and a sibling copy the user keeps elsewhere:
//   original -> copy -> edit
//   original -> elsewhere
class ProjectFamilyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outside.isValid());
        original = touchedFoto(QDir(outside.path()), QStringLiteral("original"));
        elsewhere = touchedFoto(QDir(outside.path()), QStringLiteral("elsewhere"));
        copy = touchedFoto(project.temporaryDir(), QStringLiteral("copy"));
        edit = touchedFoto(project.temporaryDir(), QStringLiteral("edit"));
        auto *registry = KyFotoParentChildRelationshipRegistry::instance();
        const KyFotoSafeContainer *container = project.safeContainer();
        ASSERT_TRUE(registry->addRelationship(original, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY),
                                              container));
        ASSERT_TRUE(registry->addRelationship(copy, edit, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY),
                                              container));
        ASSERT_TRUE(registry->addRelationship(original, elsewhere,
                                              KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), container));
    }

    QTemporaryDir outside;
    RecordingProject project;
    KyFoto original, elsewhere, copy, edit;
};

TEST_F(ProjectFamilyTest, ContainsAsksOnlyForSafeCopiesMadeFromThePhoto)
{
    EXPECT_TRUE(project.containsFoto(original));
    EXPECT_EQ(baseNames(project.askedIsHere), QStringList({"copy", "edit"}));

    // The copy is no descendant of itself: only the edit made from it counts.
    EXPECT_TRUE(project.containsFoto(copy));
    EXPECT_EQ(baseNames(project.askedIsHere), QStringList({"edit"}));

    EXPECT_FALSE(project.containsFoto(edit));
    EXPECT_TRUE(project.askedIsHere.isEmpty());
}

TEST_F(ProjectFamilyTest, CountingAddsEveryFamilyMemberOutsideTheContainer)
{
    // Family order: the source's children, newest first, each followed by
    // its own descendants, then the source itself, which lies outside.
    EXPECT_EQ(project.countFotoUsages(original, true), 4);
    EXPECT_TRUE(project.flagHandedOn);
    EXPECT_EQ(baseNames(project.askedCount), QStringList({"elsewhere", "copy", "edit", "original"}));

    // Asked for the edit: the copy lies inside but was not made from it.
    EXPECT_EQ(project.countFotoUsages(edit, false), 2);
    EXPECT_FALSE(project.flagHandedOn);
    EXPECT_EQ(baseNames(project.askedCount), QStringList({"elsewhere", "original"}));
}

TEST_F(ProjectFamilyTest, PreviousPersistentFolderCountsAsInsideOnlyWithOutsiders)
{
    QTemporaryDir earlier;
    QTemporaryDir current;
    ASSERT_TRUE(earlier.isValid() && current.isValid());
    project.safeContainer()->setPersistentDir(QDir(earlier.path()), nullptr);
    project.safeContainer()->setPersistentDir(QDir(current.path()), nullptr);
    // A copy of the original left in the folder of an earlier save.
    const KyFoto saved = touchedFoto(QDir(earlier.path()), QStringLiteral("saved"));
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        original, saved, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), project.safeContainer()));

    // Inside the container only while outsiders are asked for, and then
    // taken only when made from the photo: for the copy it is neither.
    EXPECT_FALSE(baseNames(project.safeFamilyMembers(copy, true)).contains("saved"));
    EXPECT_TRUE(baseNames(project.safeFamilyMembers(original, true)).contains("saved"));
    EXPECT_FALSE(baseNames(project.safeFamilyMembers(original, false)).contains("saved"));
}

TEST(KyProjectTest, PhotoWithoutRelativesIsNotContainedButCountedWhenOutside)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    RecordingProject project;
    const KyFoto alone = touchedFoto(QDir(outside.path()), QStringLiteral("alone"));

    EXPECT_FALSE(project.containsFoto(alone));
    EXPECT_TRUE(project.askedIsHere.isEmpty());
    EXPECT_EQ(project.countFotoUsages(alone, true), 1);
    EXPECT_EQ(project.askedCount, KyFotoList({alone}));
}

TEST(KyProjectTest, AutoRestoreKeepsPhotoCopiesBesideTheProjectFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QFileInfo file(QDir(folder.path()).absoluteFilePath(QStringLiteral("restored.pbd")));

    RecordingProject restored(file, KyModelLoadMode(KyModelLoadModeAutoRestore));
    EXPECT_EQ(restored.temporaryDir(), QDir(folder.path()));

    RecordingProject opened(file, KyModelLoadMode(KyModelLoadModeNormal));
    EXPECT_NE(opened.temporaryDir(), QDir(folder.path()));
    EXPECT_NE(opened.safeContainer(), restored.safeContainer());
}

TEST(KyProjectTest, NewProjectRecordsThisInstallationAndALoadedOneWhatItsFileSays)
{
    KyKeyAccount::instance()->setClientID(KyClientId(4711));
    const QDateTime before = QDateTime::currentDateTime();
    RecordingProject project;
    KyKeyAccount::instance()->setClientID(KyClientId());

    EXPECT_EQ(project.creationHistory().clientId(), KyClientId(4711));
    EXPECT_FALSE(project.creationHistory().clientVersion().isEmpty());
    EXPECT_GE(project.creationHistory().creationDate(), before);

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("fotobook"));
    document.appendChild(root);
    project.saveCreationHistory(root);
    ASSERT_FALSE(root.firstChildElement(QStringLiteral("creationHistory")).isNull());

    RecordingProject loaded;
    loaded.loadCreationHistory(root);
    EXPECT_EQ(loaded.creationHistory().clientId(), KyClientId(4711));
    EXPECT_EQ(loaded.creationHistory().clientVersion(), project.creationHistory().clientVersion());
    // Stored to the minute.
    EXPECT_EQ(loaded.creationHistory().creationDate().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
              project.creationHistory().creationDate().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    EXPECT_EQ(loaded.creationHistory().creationDate().time().second(), 0);
}

TEST(KyProjectTest, FileWithoutHistoryLeavesNoneToSave)
{
    KyKeyAccount::instance()->setClientID(KyClientId(12));
    RecordingProject project;
    KyKeyAccount::instance()->setClientID(KyClientId());
    ASSERT_TRUE(project.creationHistory().isValid());

    const QDomDocument withoutHistory = KyTest::parseXml(QStringLiteral("<fotobook version=\"4.0\"/>"));
    project.loadCreationHistory(withoutHistory.documentElement());
    EXPECT_FALSE(project.creationHistory().isValid());
    EXPECT_TRUE(project.creationHistory().clientVersion().isEmpty());
    EXPECT_FALSE(project.creationHistory().creationDate().isValid());

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("fotobook"));
    project.saveCreationHistory(root);
    EXPECT_FALSE(root.hasChildNodes());
}

} // namespace
