#include "KyBackgroundJob.h"
#include "KyBackgroundJobManager.h"
#include "KyFoto.h"
#include "KyFotoCacheManager.h"
#include "KyLoadExifController.h"
#include "KyProgressDialogController.h"

#include <QFileInfo>
#include <QImage>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Holds a worker until released or cancelled.
class ExifPreloadGate : public KyBackgroundJob
{
public:
    ExifPreloadGate(int id, QSemaphore *release) : m_id(id), m_release(release) {}
    KyBackgroundJob *clone() const override { return new ExifPreloadGate(*this); }
    bool doStuff() const override
    {
        for (int i = 0; i < 1000 && !isCancelled(); ++i) {
            if (m_release->tryAcquire(1, 10))
                return true;
        }
        return false;
    }

private:
    int m_id;
    QSemaphore *m_release;
};

// A controller of its own that records the groups it schedules and either
// loads them for real or holds them at a gate.
class ExifPreloadProbe : public KyLoadExifController
{
public:
    ExifPreloadProbe() = default;
    QList<int> groupSizes;
    QList<int> priorities;
    QList<KyBackgroundTask> tasks;
    QSemaphore *gate = nullptr;

protected:
    KyBackgroundTask scheduleGroup(const KyFotoList &group, int priority,
                                   const std::shared_ptr<std::atomic<int>> &done) override
    {
        groupSizes << group.size();
        priorities << priority;
        const KyBackgroundTask task = gate ? KyBackgroundJobManager::instance()->schedule(
                                                 ExifPreloadGate(tasks.size(), gate), priority)
                                           : KyLoadExifController::scheduleGroup(group, priority, done);
        tasks << task;
        return task;
    }
};

class KyLoadExifControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000));
    }
    void TearDown() override { ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000)); }

    KyFotoList photos(const QString &prefix, int count)
    {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        KyFotoList list;
        for (int i = 0; i < count; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("%1%2.jpg").arg(prefix).arg(i));
            EXPECT_TRUE(image.save(path, "JPEG"));
            list << KyFoto(QFileInfo(path));
        }
        return list;
    }
    static int cachedCount(const KyFotoList &list)
    {
        int count = 0;
        for (const KyFoto &foto : list)
            count += KyFotoCacheManager::instance()->containsMetaData(foto);
        return count;
    }
    static void forget(const KyFotoList &list)
    {
        for (const KyFoto &foto : list)
            KyFotoCacheManager::instance()->remove(foto);
    }

    QTemporaryDir m_dir;
};

TEST_F(KyLoadExifControllerTest, LoadsInGroupsOfFiftyBehindADialogAndAsksForEachPhotoOnce)
{
    ExifPreloadProbe controller;
    KyProgressDialogController progress;
    const KyFotoList list = photos(QStringLiteral("many"), 120);
    forget(list);
    controller.loadExifData(list, &progress, nullptr, QStringLiteral("Sortieren nach Datum"));
    EXPECT_EQ(controller.groupSizes, (QList<int>{50, 50, 20}));
    EXPECT_EQ(controller.priorities, (QList<int>{3, 3, 3}));
    EXPECT_TRUE(progress.isOpen());
    EXPECT_EQ(progress.title(), QStringLiteral("Sortieren nach Datum"));
    EXPECT_EQ(progress.total(), 120);
    EXPECT_EQ(progress.progress(), 120);
    EXPECT_EQ(cachedCount(list), 120);

    // Asked for already: nothing is scheduled again.
    controller.loadExifData(list, &progress, nullptr, QStringLiteral("Sortieren nach Datum"));
    EXPECT_EQ(controller.groupSizes.size(), 3);
    forget(list);
}

TEST_F(KyLoadExifControllerTest, AFewPhotosLoadWithoutADialog)
{
    ExifPreloadProbe controller;
    KyProgressDialogController progress;
    const KyFotoList list = photos(QStringLiteral("few"), 30);
    forget(list);
    controller.loadExifData(list, &progress, nullptr, QStringLiteral("Bewertung"));
    EXPECT_EQ(controller.groupSizes, QList<int>{30});
    EXPECT_FALSE(progress.isOpen());
    EXPECT_EQ(cachedCount(list), 30);
    forget(list);
}

TEST_F(KyLoadExifControllerTest, TheNewPhotosOfAListComeInOrderAndOnce)
{
    ExifPreloadProbe controller;
    const KyFoto a(QFileInfo(QStringLiteral("/nonexistent/exif/a.jpg")));
    const KyFoto b(QFileInfo(QStringLiteral("/nonexistent/exif/b.jpg")));
    const KyFoto c(QFileInfo(QStringLiteral("/nonexistent/exif/c.jpg")));
    EXPECT_EQ(controller.theseMustBeLoadedReally(KyFotoList{b, a, b}), (KyFotoList{b, a}));
    EXPECT_EQ(controller.theseMustBeLoadedReally(KyFotoList{a, c, b}), KyFotoList{c});
    EXPECT_TRUE(controller.theseMustBeLoadedReally(KyFotoList{c, a}).isEmpty());
}

TEST_F(KyLoadExifControllerTest, WithoutAProgressItReturnsOnceScheduled)
{
    ExifPreloadProbe controller;
    QSemaphore gate;
    controller.gate = &gate;
    const KyFotoList list = photos(QStringLiteral("unwatched"), 60);
    controller.loadExifData(list, nullptr, nullptr, QString());
    EXPECT_EQ(controller.groupSizes, (QList<int>{50, 10}));
    // Returned while the groups are still held.
    for (const KyBackgroundTask &task : controller.tasks)
        EXPECT_FALSE(task.isFinished());
    gate.release(2);
}

TEST_F(KyLoadExifControllerTest, CancellingStopsTheGroupsNotYetDone)
{
    ExifPreloadProbe controller;
    QSemaphore gate;
    controller.gate = &gate;
    KyProgressDialogController progress;
    const KyFotoList list = photos(QStringLiteral("cancelled"), 150);
    // The user cancels while the groups are held.
    QTimer::singleShot(50, &progress, [&] { progress.cancel(); });
    controller.loadExifData(list, &progress, nullptr, QStringLiteral("Laden"));
    EXPECT_TRUE(progress.wasCancelled());
    ASSERT_EQ(controller.tasks.size(), 3);
    for (const KyBackgroundTask &task : controller.tasks)
        EXPECT_TRUE(task.isCancelled());
    ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000));
    for (const KyBackgroundTask &task : controller.tasks)
        EXPECT_FALSE(task.succeeded());
}

// A worker thread that waited for other workers could wait for ever when
// all of them do the same: off the main thread the groups run in the caller.
TEST_F(KyLoadExifControllerTest, OffTheMainThreadTheCallerLoadsTheGroupsItself)
{
    ExifPreloadProbe controller;
    KyProgressDialogController progress;
    const KyFotoList list = photos(QStringLiteral("worker"), 70);
    forget(list);
    std::thread caller([&] { controller.loadExifData(list, &progress, nullptr, QStringLiteral("Laden")); });
    caller.join();
    EXPECT_EQ(controller.priorities, (QList<int>{4, 4}));
    EXPECT_EQ(cachedCount(list), 70);
    for (const KyBackgroundTask &task : controller.tasks)
        EXPECT_TRUE(task.succeeded());
    forget(list);
}

} // namespace
