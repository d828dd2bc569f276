#include "KyBackgroundJobManager.h"
#include "KyErrorHistory.h"
#include "KyFoto.h"
#include "KyFotoCopier.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoStatusRegistry.h"
#include "KyProgressDialogController.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Reaches the steps of one save and its progress, as the dialog's user would.
class CopierProbe : public KyFotoCopier
{
public:
    using KyFotoCopier::KyFotoCopier;
    using KyFotoCopier::verifyCopiesExist;
    using KyFotoCopier::waitForCopies;
    KyProgressDialogController *progress() const { return progressController(); }
};

class KyFotoCopierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *folder : {"originals", "temporary", "persistent"})
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(QLatin1String(folder)));
        m_container.reset(new KyFotoSafeContainer(path("temporary"), path("persistent")));
    }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    KyFoto original(const QString &data, const QString &name)
    {
        const QString to = path(QStringLiteral("originals/") + name);
        EXPECT_TRUE(QFile::copy(KyTest::dataFile(data), to));
        return KyFoto(QFileInfo(to));
    }
    // Ends a wait that would otherwise hang the test binary: the copy
    // finishes after the deadline, and the test has failed by then.
    static bool finishesWithin(std::future<bool> &waiting, const KyFoto &stuck, int seconds)
    {
        if (waiting.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready)
            return true;
        KyFotoStatusRegistry::instance()->setManifestationStatus(stuck, MANIFESTATION_FAILED);
        waiting.wait();
        return false;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<KyFotoSafeContainer> m_container;
};

TEST_F(KyFotoCopierTest, EveryPhotoGetsOnePersistentCopyAndPhotosThereStayAsTheyAre)
{
    const KyFoto jpeg = original(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("photo.jpg"));
    const KyFoto png = original(QStringLiteral("images/formats/quadrants.png"), QStringLiteral("photo.png"));
    const QString keptPath = path("persistent/kept.jpg");
    ASSERT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("images/formats/quadrants.jpg")), keptPath));
    const KyFoto kept{QFileInfo(keptPath)};
    KyErrorHistory history;

    CopierProbe copier({jpeg, png, jpeg, kept, png}, m_container.get(), &history);
    EXPECT_TRUE(copier.copyImages()) << history.toString().toStdString();
    EXPECT_TRUE(history.isEmpty());
    EXPECT_EQ(copier.progress()->total(), 3);
    EXPECT_EQ(copier.progress()->title(), QStringLiteral("Fotos vorbereiten..."));

    QStringList made = QDir(path("persistent")).entryList(QDir::Files | QDir::Hidden);
    made.sort();
    EXPECT_EQ(made, QStringList({QStringLiteral("kept.jpg"), QStringLiteral("photo.jpg"), QStringLiteral("photo.png")}));

    // The copies are the originals' one-to-one children, and asking again
    // finds them rather than copying twice.
    const QList<KyFoto> again = m_container->safeChildren(
        {jpeg, kept, KyFoto()}, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_PERSISTENT));
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(again[0].localFilePath(), path("persistent/photo.jpg"));
    EXPECT_EQ(again[1], kept);
    EXPECT_FALSE(again[2].isValid());
    EXPECT_EQ(KyFotoParentChildRelationshipRegistry::instance()->parent(
                  again[0], KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)),
              jpeg);
}

TEST_F(KyFotoCopierTest, FailedCopyNamesBothFilesInTheErrorHistory)
{
    const KyFoto good = original(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("good.jpg"));
    const KyFoto gone{QFileInfo(path("originals/gone.jpg"))};
    KyErrorHistory history;

    CopierProbe copier({good, gone}, m_container.get(), &history);
    EXPECT_FALSE(copier.copyImages());
    ASSERT_EQ(history.events().size(), 1) << history.toString().toStdString();
    EXPECT_TRUE(history.events().first().text().contains(QStringLiteral("gone.jpg")));
    EXPECT_TRUE(history.events().first().text().contains(path("persistent")));
}

TEST_F(KyFotoCopierTest, CancelEndsTheWaitWithOrWithoutAnErrorHistory)
{
    for (const bool withHistory : {true, false}) {
        SCOPED_TRACE(withHistory ? "with an error history" : "without an error history");
        const KyFoto stuck{QFileInfo(path(withHistory ? "persistent/stuck1.jpg" : "persistent/stuck2.jpg"))};
        // A copy whose job never ends.
        KyFotoStatusRegistry::instance()->setManifestationStatus(stuck, MANIFESTATION_WAITING);
        KyErrorHistory history;
        CopierProbe copier({stuck}, m_container.get(), withHistory ? &history : nullptr);
        copier.progress()->openProgress(QStringLiteral("waiting"), 1);

        std::future<bool> waiting = std::async(std::launch::async, [&] { return copier.waitForCopies({stuck}); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        copier.progress()->cancel();
        const bool finished = finishesWithin(waiting, stuck, 10);
        EXPECT_TRUE(finished) << "the wait went on after the cancel";
        if (finished) {
            EXPECT_FALSE(waiting.get());
        }
        if (withHistory) {
            ASSERT_EQ(history.events().size(), 1);
            EXPECT_EQ(history.events().first().type(), KyErrorType::CancelledByUser);
        }
    }
}

TEST_F(KyFotoCopierTest, CancelAfterEveryCopyFinishedStillSucceeds)
{
    const KyFoto done{QFileInfo(path("persistent/done.jpg"))};
    KyErrorHistory history;
    CopierProbe copier({done}, m_container.get(), &history);
    copier.progress()->openProgress(QStringLiteral("waiting"), 1);
    copier.progress()->cancel();
    EXPECT_TRUE(copier.waitForCopies({done, KyFoto()}));
    EXPECT_TRUE(history.isEmpty());
}

TEST_F(KyFotoCopierTest, CheckReportsOnlyTheCopyMissingFromThePersistentFolder)
{
    const KyFoto origin = original(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("origin.jpg"));
    QList<KyFoto> copies;
    for (const char *name : {"persistent/a.jpg", "persistent/b.jpg", "persistent/c.jpg"}) {
        QFile file(path(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        copies.append(KyFoto(QFileInfo(file.fileName())));
    }
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        origin, copies[1], KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(QFile::remove(copies[1].localFilePath()));
    // A photo outside the persistent folder is no persistent copy either,
    // and the invalid photo is skipped.
    const KyFoto outside = origin;

    for (const bool includeOutside : {false, true}) {
        SCOPED_TRACE(includeOutside ? "with a photo outside" : "three copies");
        KyErrorHistory history;
        CopierProbe copier({}, m_container.get(), &history);
        QList<KyFoto> checked = copies;
        checked.append(KyFoto());
        if (includeOutside)
            checked.append(outside);
        KyTest::MessageCapture messages;
        EXPECT_FALSE(copier.verifyCopiesExist(checked));
        const int bad = includeOutside ? 2 : 1;
        EXPECT_EQ(messages.warnings().filter(QStringLiteral("File was not found in persistent directory: ")).size(), bad);
        ASSERT_EQ(history.events().size(), bad);
        // The entry names the file the copy chain started from.
        EXPECT_TRUE(history.events().first().text().contains(QStringLiteral("origin.jpg")));
        EXPECT_TRUE(history.events().first().text().contains(QStringLiteral("b.jpg")));
    }
    CopierProbe copier({}, m_container.get(), nullptr);
    EXPECT_TRUE(copier.verifyCopiesExist({copies[0], copies[2], KyFoto()}));
}

} // namespace
