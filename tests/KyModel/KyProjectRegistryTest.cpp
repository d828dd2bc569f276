#include "KyProjectRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

bool touchProjectFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The registry lives for the whole process: every test uses identities of
// its own and removes them again.
class ProjectRegistryTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        registry()->removeEntry(book);
        registry()->removeEntry(slipcase);
    }
    static KyProjectRegistry *registry() { return KyProjectRegistry::instance(); }

    const KyProjectIdentifier book = KyProjectIdentifier::create();
    const KyProjectIdentifier slipcase = KyProjectIdentifier::create();
};

TEST_F(ProjectRegistryTest, RemembersSaveTimesAndIgnoresNonTimes)
{
    EXPECT_EQ(registry()->savedEpoch(book), 0);
    registry()->setSavedEpoch(book, 1700000000);
    registry()->setSavedEpoch(book, 0);
    registry()->setSavedEpoch(book, -5);
    EXPECT_EQ(registry()->savedEpoch(book), 1700000000);
    EXPECT_EQ(registry()->savedEpoch(slipcase), 0);

    // The null identity names no project and is never stored.
    const int before = registry()->count();
    registry()->setSavedEpoch(KyProjectIdentifier(), 1700000000);
    registry()->setPath(KyProjectIdentifier(), QStringLiteral("/x.pbd"));
    EXPECT_EQ(registry()->count(), before);
    EXPECT_EQ(registry()->savedEpoch(KyProjectIdentifier()), 0);
}

TEST_F(ProjectRegistryTest, FileExistsOnlyForARegisteredFileOnDisk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).absoluteFilePath(QStringLiteral("book.pbd"));

    EXPECT_FALSE(registry()->projectFileExists(book));
    registry()->setPath(book, file);
    EXPECT_FALSE(registry()->projectFileExists(book));
    ASSERT_TRUE(touchProjectFile(file));
    EXPECT_TRUE(registry()->projectFileExists(book));
    // An empty path is no file, not the current folder.
    registry()->setPath(book, QString());
    EXPECT_FALSE(registry()->projectFileExists(book));
}

TEST_F(ProjectRegistryTest, BundlePartnerIsFoundWhereRegisteredElseBesideTheFile)
{
    QTemporaryDir moved;
    QTemporaryDir original;
    ASSERT_TRUE(moved.isValid() && original.isValid());
    const QFileInfo slipcaseFile(QDir(moved.path()).absoluteFilePath(QStringLiteral("slipcase.pbd")));
    ASSERT_TRUE(touchProjectFile(slipcaseFile.absoluteFilePath()));
    const QString registeredBook = QDir(original.path()).absoluteFilePath(QStringLiteral("book.pbd"));
    registry()->setPath(book, registeredBook);

    // Registered file gone, a file of that name beside the slipcase: found.
    const QString movedBook = QDir(moved.path()).absoluteFilePath(QStringLiteral("book.pbd"));
    ASSERT_TRUE(touchProjectFile(movedBook));
    EXPECT_EQ(registry()->searchBundledProject(book, slipcaseFile).absoluteFilePath(), movedBook);

    // The registered file wins while it exists.
    ASSERT_TRUE(touchProjectFile(registeredBook));
    EXPECT_EQ(registry()->searchBundledProject(book, slipcaseFile).absoluteFilePath(), registeredBook);

    // A folder is no project file.
    registry()->setPath(book, original.path());
    EXPECT_TRUE(registry()->searchBundledProject(book, slipcaseFile).filePath().isEmpty());

    // Nowhere to be found: a file that does not exist, for the caller to test.
    QFile::remove(movedBook);
    registry()->setPath(book, QDir(original.path()).absoluteFilePath(QStringLiteral("gone.pbd")));
    EXPECT_FALSE(registry()->searchBundledProject(book, slipcaseFile).exists());
    EXPECT_FALSE(registry()->searchBundledProject(slipcase, slipcaseFile).exists());
}

// The project search registers files from worker threads while the editor
// asks about its projects; a bounded run of both at once.
TEST(KyProjectRegistryStressTest, WritersAndReadersOnSeveralThreadsKeepEveryEntryWhole)
{
    constexpr int threadCount = 4;
    constexpr int projectsPerThread = 50;
    constexpr int rounds = 20;
    KyProjectRegistry *registry = KyProjectRegistry::instance();
    std::vector<std::vector<KyProjectIdentifier>> projects(threadCount);
    for (auto &own : projects) {
        for (int i = 0; i < projectsPerThread; ++i)
            own.push_back(KyProjectIdentifier::create());
    }

    std::atomic<int> torn{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(QThread::create([&, t] {
            const std::vector<KyProjectIdentifier> &own = projects[size_t(t)];
            const std::vector<KyProjectIdentifier> &other = projects[size_t((t + 1) % threadCount)];
            for (int round = 1; round <= rounds; ++round) {
                for (int i = 0; i < projectsPerThread; ++i) {
                    // The save time is written before the path and read
                    // after it: a path seen is never newer than the time.
                    const int epoch = 1000 * round + i;
                    registry->setSavedEpoch(own[size_t(i)], epoch);
                    registry->setPath(own[size_t(i)], QStringLiteral("/p/%1.pbd").arg(epoch));
                    const QString seen = registry->path(other[size_t(i)]);
                    const int seenEpoch = registry->savedEpoch(other[size_t(i)]);
                    if (!seen.isEmpty() && QFileInfo(seen).completeBaseName().toInt() > seenEpoch)
                        ++torn;
                    registry->projectFileExists(other[size_t(i)]);
                }
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        ASSERT_TRUE(thread->wait(60000));

    EXPECT_EQ(torn.load(), 0);
    for (const auto &own : projects) {
        for (int i = 0; i < projectsPerThread; ++i) {
            const int last = 1000 * rounds + i;
            EXPECT_EQ(registry->savedEpoch(own[size_t(i)]), last);
            EXPECT_EQ(registry->path(own[size_t(i)]), QStringLiteral("/p/%1.pbd").arg(last));
            registry->removeEntry(own[size_t(i)]);
        }
    }
}

} // namespace
