#include "KyBackgroundJob.h"
#include "KyBackgroundJobManager.h"
#include "KyBackgroundTask.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kPatienceMs = 5000;

// What the jobs did, written from the worker threads.
class Journal
{
public:
    void begin(const QString &name)
    {
        QMutexLocker lock(&m_mutex);
        m_runs << name;
        m_threads.insert(name, QThread::currentThread());
        ++m_concurrent;
        m_maxConcurrent = std::max(m_maxConcurrent, m_concurrent);
        m_changed.wakeAll();
    }

    void end(const QString &note = QString())
    {
        QMutexLocker lock(&m_mutex);
        --m_concurrent;
        if (!note.isEmpty())
            m_notes << note;
        m_changed.wakeAll();
    }

    bool waitForStart(const QString &name, int msecs = kPatienceMs)
    {
        QDeadlineTimer deadline(msecs);
        QMutexLocker lock(&m_mutex);
        while (!m_runs.contains(name)) {
            if (!m_changed.wait(&m_mutex, deadline))
                return m_runs.contains(name);
        }
        return true;
    }

    bool waitForConcurrency(int count, int msecs)
    {
        QDeadlineTimer deadline(msecs);
        QMutexLocker lock(&m_mutex);
        while (m_concurrent < count) {
            if (!m_changed.wait(&m_mutex, deadline))
                return m_concurrent >= count;
        }
        return true;
    }

    QStringList runs() const
    {
        QMutexLocker lock(&m_mutex);
        return m_runs;
    }
    QStringList notes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_notes;
    }
    QThread *threadOf(const QString &name) const
    {
        QMutexLocker lock(&m_mutex);
        return m_threads.value(name);
    }
    int maxConcurrent() const
    {
        QMutexLocker lock(&m_mutex);
        return m_maxConcurrent;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    QStringList m_runs;
    QStringList m_notes;
    QHash<QString, QThread *> m_threads;
    int m_concurrent = 0;
    int m_maxConcurrent = 0;
};

// Holds a job until the test opens it.
class Gate
{
public:
    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_opened.wakeAll();
    }

    // Short slices, so that a cancelled job does not stay stuck at a gate.
    bool waitOpen(int msecs)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_open)
            m_opened.wait(&m_mutex, msecs);
        return m_open;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_open = false;
};

class TestJob : public KyBackgroundJob
{
public:
    TestJob(const QString &name, std::shared_ptr<Journal> journal)
        : m_name(name)
        , m_journal(std::move(journal))
    {
    }

    // Jobs with the same key are equal; without a key the base's equality
    // holds. hash() is set apart so that collisions can be tested.
    TestJob &key(int key, uint hash)
    {
        m_key = key;
        m_hash = hash;
        return *this;
    }
    TestJob &heldBy(std::shared_ptr<Gate> gate)
    {
        m_gate = std::move(gate);
        return *this;
    }
    TestJob &untilCancelled()
    {
        m_untilCancelled = true;
        return *this;
    }
    TestJob &touching(const KyResourceIDSet &resources)
    {
        m_resources = resources;
        return *this;
    }
    TestJob &waitingForCompany()
    {
        m_waitForCompany = true;
        return *this;
    }
    TestJob &reporting(const QVector<int> &steps, const QVariant &result)
    {
        m_steps = steps;
        m_result = result;
        return *this;
    }
    TestJob &readyWhen(std::shared_ptr<std::atomic<bool>> ready)
    {
        m_ready = std::move(ready);
        return *this;
    }
    // Runs inside doStuff, after the job is journalled as begun.
    TestJob &doing(std::function<void()> work)
    {
        m_work = std::move(work);
        return *this;
    }

    KyBackgroundJob *clone() const override { return new TestJob(*this); }
    KyResourceIDSet resources() const override { return m_resources; }
    uint hash() const override { return m_hash; }
    bool isReady() const override { return !m_ready || m_ready->load(); }

    bool operator==(const KyBackgroundJob &other) const override
    {
        if (m_key < 0)
            return KyBackgroundJob::operator==(other);
        const auto *job = dynamic_cast<const TestJob *>(&other);
        return job && job->m_key == m_key;
    }

    bool doStuff() const override
    {
        m_journal->begin(m_name);
        for (int step : m_steps)
            setProgress(step);
        if (m_work)
            m_work();
        QString note;
        if (m_gate) {
            QDeadlineTimer deadline(kPatienceMs);
            while (!m_gate->waitOpen(20) && !isCancelled() && !deadline.hasExpired()) {
            }
        }
        if (m_untilCancelled) {
            QDeadlineTimer deadline(kPatienceMs);
            while (!isCancelled() && !deadline.hasExpired())
                QThread::msleep(2);
            note = m_name + (isCancelled() ? QStringLiteral(":stopped") : QStringLiteral(":never cancelled"));
        }
        if (m_waitForCompany)
            m_journal->waitForConcurrency(2, 300);
        if (m_result.isValid())
            setResult(m_result);
        m_journal->end(note);
        return !isCancelled();
    }

private:
    QString m_name;
    std::shared_ptr<Journal> m_journal;
    int m_key = -1;
    uint m_hash = 0;
    std::shared_ptr<Gate> m_gate;
    bool m_untilCancelled = false;
    bool m_waitForCompany = false;
    KyResourceIDSet m_resources;
    QVector<int> m_steps;
    QVariant m_result;
    std::shared_ptr<std::atomic<bool>> m_ready;
    std::function<void()> m_work;
};

class KyBackgroundJobManagerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        gate->open();
        manager.reset();
    }

    void makeManager(int workers) { manager = std::make_unique<KyBackgroundJobManager>(workers); }

    TestJob job(const QString &name) { return TestJob(name, journal); }

    // Occupies the single worker until the gate opens, so that what is
    // scheduled next waits in the queue.
    ::testing::AssertionResult occupyWorker()
    {
        manager->schedule(job(QStringLiteral("blocker")).heldBy(gate), 0);
        if (!journal->waitForStart(QStringLiteral("blocker")))
            return ::testing::AssertionFailure() << "the blocker never started";
        return ::testing::AssertionSuccess();
    }

    QStringList runsAfterBlocker() const
    {
        QStringList runs = journal->runs();
        runs.removeAll(QStringLiteral("blocker"));
        return runs;
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::unique_ptr<KyBackgroundJobManager> manager;
};

TEST_F(KyBackgroundJobManagerTest, runsHigherPriorityFirstAndEqualPrioritiesInOrder)
{
    makeManager(1);
    ASSERT_TRUE(occupyWorker());

    const QVector<QPair<QString, int>> scheduled = {
        {"a1", 1}, {"b3", 3}, {"c2", 2}, {"d3", 3}, {"e0", 0}, {"f2", 2}, {"g1", 1},
    };
    for (const auto &entry : scheduled)
        manager->schedule(job(entry.first), entry.second);

    gate->open();
    ASSERT_TRUE(manager->waitForAll(kPatienceMs));
    EXPECT_EQ(runsAfterBlocker(), QStringList({"b3", "d3", "c2", "f2", "a1", "g1", "e0"}));
}

struct DuplicateStep
{
    const char *name;
    int key;
    uint hash;
    int priority;
};

struct DuplicateCase
{
    const char *rowName;
    QVector<DuplicateStep> steps;
    QStringList expectedRuns;
    // Indexes of steps that must hand out the same task; all others differ.
    QVector<QPair<int, int>> sameTask;
};

void PrintTo(const DuplicateCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const DuplicateCase kDuplicateCases[] = {
    {"equalWaitingJobRunsOnce",
     {{"a", 1, 1, 1}, {"a2", 1, 1, 1}},
     {"a"},
     {{0, 1}}},
    {"equalHashButUnequalJobsBothRun",
     {{"a", 1, 7, 1}, {"b", 2, 7, 1}},
     {"a", "b"},
     {}},
    {"higherPriorityDuplicateMovesTheWaitingJobAhead",
     {{"a", 1, 1, 1}, {"b", 2, 2, 2}, {"a2", 1, 1, 3}},
     {"a", "b"},
     {{0, 2}}},
    {"lowerPriorityDuplicateKeepsThePriority",
     {{"a", 1, 1, 3}, {"b", 2, 2, 2}, {"a2", 1, 1, 0}},
     {"a", "b"},
     {{0, 2}}},
    {"raisedJobKeepsItsAgeAmongItsNewEquals",
     {{"a", 1, 1, 1}, {"c", 3, 3, 2}, {"a2", 1, 1, 2}},
     {"a", "c"},
     {{0, 2}}},
    {"jobsWithoutEqualityAreNeverMerged",
     {{"a", -1, 0, 1}, {"a2", -1, 0, 1}},
     {"a", "a2"},
     {}},
};

class KyBackgroundJobManagerDuplicateTest : public KyBackgroundJobManagerTest,
                                            public ::testing::WithParamInterface<DuplicateCase>
{
};

TEST_P(KyBackgroundJobManagerDuplicateTest, queuesAnEqualWaitingJobOnlyOnce)
{
    const DuplicateCase &row = GetParam();
    makeManager(1);
    ASSERT_TRUE(occupyWorker());

    QVector<KyBackgroundTask> tasks;
    for (const DuplicateStep &step : row.steps)
        tasks << manager->schedule(job(QString::fromLatin1(step.name)).key(step.key, step.hash), step.priority);

    for (int i = 0; i < tasks.size(); ++i) {
        for (int j = i + 1; j < tasks.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "steps " << i << " and " << j);
            EXPECT_EQ(tasks[i] == tasks[j], row.sameTask.contains({i, j}));
        }
    }

    gate->open();
    ASSERT_TRUE(manager->waitForAll(kPatienceMs));
    EXPECT_EQ(runsAfterBlocker(), row.expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(KyBackgroundJobManager, KyBackgroundJobManagerDuplicateTest,
                         ::testing::ValuesIn(kDuplicateCases),
                         [](const ::testing::TestParamInfo<DuplicateCase> &info) { return std::string(info.param.rowName); });

TEST_F(KyBackgroundJobManagerTest, equalJobIsQueuedAgainWhileTheFirstRuns)
{
    makeManager(1);
    const KyBackgroundTask first = manager->schedule(job("a").key(1, 1).heldBy(gate), 1);
    ASSERT_TRUE(journal->waitForStart("a"));

    const KyBackgroundTask second = manager->schedule(job("a2").key(1, 1), 1);
    EXPECT_NE(first, second);

    gate->open();
    ASSERT_TRUE(manager->waitForAll(kPatienceMs));
    EXPECT_EQ(journal->runs(), QStringList({"a", "a2"}));
}

TEST_F(KyBackgroundJobManagerTest, cancelledWaitingTaskIsDroppedWithoutRunning)
{
    makeManager(1);
    QSignalSpy finished(manager.get(), &KyBackgroundJobManager::jobFinished);
    ASSERT_TRUE(occupyWorker());

    const KyBackgroundTask dropped = manager->schedule(job("dropped").key(1, 1), 1);
    const KyBackgroundTask kept = manager->schedule(job("kept").key(2, 2), 1);
    EXPECT_FALSE(dropped.wait(30));

    dropped.cancel();
    // Finished at once, although the only worker is still busy.
    EXPECT_TRUE(dropped.isFinished());
    EXPECT_TRUE(dropped.isCancelled());
    EXPECT_FALSE(dropped.succeeded());
    EXPECT_FALSE(kept.isFinished());

    // The cancelled task no longer stands for its job.
    const KyBackgroundTask again = manager->schedule(job("again").key(1, 1), 1);
    EXPECT_NE(again, dropped);

    gate->open();
    ASSERT_TRUE(manager->waitForAll(kPatienceMs));
    EXPECT_EQ(runsAfterBlocker(), QStringList({"kept", "again"}));
    EXPECT_TRUE(kept.succeeded());

    ASSERT_TRUE(KyTest::waitUntil([&] { return finished.count() == 4; }, kPatienceMs)) << finished.count();
    QList<KyBackgroundTask> announced;
    for (const QList<QVariant> &arguments : qAsConst(finished))
        announced << arguments.at(0).value<KyBackgroundTask>();
    EXPECT_EQ(announced.count(dropped), 1);
}

TEST_F(KyBackgroundJobManagerTest, cancelledRunningJobSeesTheFlagAndStops)
{
    makeManager(1);
    const KyBackgroundTask task = manager->schedule(job("long").untilCancelled(), 1);
    ASSERT_TRUE(journal->waitForStart("long"));
    EXPECT_FALSE(task.isFinished());

    task.cancel();
    ASSERT_TRUE(task.wait(kPatienceMs));
    EXPECT_TRUE(task.isCancelled());
    EXPECT_FALSE(task.succeeded());
    EXPECT_EQ(journal->notes(), QStringList({"long:stopped"}));
}

TEST_F(KyBackgroundJobManagerTest, signalsArriveInTheMainThreadWithTheTask)
{
    makeManager(2);
    QThread *const mainThread = QCoreApplication::instance()->thread();
    QVector<int> progressSeen;
    QVector<QThread *> deliveringThreads;
    QList<KyBackgroundTask> progressTasks;
    QList<KyBackgroundTask> finishedTasks;
    QObject receiver;
    // Direct connections: the slots run in whatever thread emits.
    QObject::connect(
        manager.get(), &KyBackgroundJobManager::jobProgress, &receiver,
        [&](const KyBackgroundTask &task, int value) {
            deliveringThreads << QThread::currentThread();
            progressTasks << task;
            progressSeen << value;
        },
        Qt::DirectConnection);
    QObject::connect(
        manager.get(), &KyBackgroundJobManager::jobFinished, &receiver,
        [&](const KyBackgroundTask &task) {
            deliveringThreads << QThread::currentThread();
            finishedTasks << task;
        },
        Qt::DirectConnection);

    const KyBackgroundTask task =
        manager->schedule(job("reporter").reporting({10, 50, 100}, QStringLiteral("done")), 1);
    ASSERT_TRUE(KyTest::waitUntil([&] { return !finishedTasks.isEmpty(); }, kPatienceMs));

    EXPECT_NE(journal->threadOf("reporter"), mainThread);
    EXPECT_EQ(deliveringThreads, QVector<QThread *>(4, mainThread));
    EXPECT_EQ(progressSeen, QVector<int>({10, 50, 100}));
    EXPECT_EQ(progressTasks, QList<KyBackgroundTask>({task, task, task}));
    EXPECT_EQ(finishedTasks, QList<KyBackgroundTask>({task}));
    EXPECT_TRUE(task.isFinished());
    EXPECT_TRUE(task.succeeded());
    EXPECT_EQ(task.progress(), 100);
    EXPECT_EQ(task.result(), QVariant(QStringLiteral("done")));
}

TEST_F(KyBackgroundJobManagerTest, immediatePriorityRunsInTheCallingThreadBeforeReturning)
{
    makeManager(1);
    QSignalSpy finished(manager.get(), &KyBackgroundJobManager::jobFinished);
    ASSERT_TRUE(occupyWorker());

    const KyBackgroundTask task = manager->schedule(job("now").reporting({}, 42), KyBackgroundJobManager::ImmediatePriority);

    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(task.result(), QVariant(42));
    EXPECT_EQ(journal->threadOf("now"), QThread::currentThread());
    ASSERT_TRUE(KyTest::waitUntil([&] { return finished.count() == 1; }, kPatienceMs));
    EXPECT_EQ(finished.at(0).at(0).value<KyBackgroundTask>(), task);
}

struct ResourceCase
{
    const char *rowName;
    KyResourceIDSet first;
    KyResourceIDSet second;
    int expectedMaxConcurrent;
};

void PrintTo(const ResourceCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const ResourceCase kResourceCases[] = {
    {"sharedResourceSerialises", {"photo.jpg", "a.xml"}, {"photo.jpg"}, 1},
    {"disjointResourcesRunTogether", {"photo.jpg"}, {"other.jpg"}, 2},
    {"noResourcesRunTogether", {}, {}, 2},
};

class KyBackgroundJobManagerResourceTest : public KyBackgroundJobManagerTest,
                                           public ::testing::WithParamInterface<ResourceCase>
{
};

TEST_P(KyBackgroundJobManagerResourceTest, jobsSharingAResourceNeverOverlap)
{
    const ResourceCase &row = GetParam();
    makeManager(2);
    // Each job waits a moment for a partner to run beside it.
    manager->schedule(job("first").touching(row.first).waitingForCompany(), 1);
    manager->schedule(job("second").touching(row.second).waitingForCompany(), 1);
    ASSERT_TRUE(manager->waitForAll(kPatienceMs));
    EXPECT_EQ(journal->runs().size(), 2);
    EXPECT_EQ(journal->maxConcurrent(), row.expectedMaxConcurrent);
}

INSTANTIATE_TEST_SUITE_P(KyBackgroundJobManager, KyBackgroundJobManagerResourceTest, ::testing::ValuesIn(kResourceCases),
                         [](const ::testing::TestParamInfo<ResourceCase> &info) { return std::string(info.param.rowName); });

TEST_F(KyBackgroundJobManagerTest, jobThatIsNotReadyWaitsWithoutHoldingAWorker)
{
    makeManager(1);
    const auto ready = std::make_shared<std::atomic<bool>>(false);
    const KyBackgroundTask waiting = manager->schedule(job("later").readyWhen(ready), 2);
    const KyBackgroundTask other = manager->schedule(job("other"), 1);

    ASSERT_TRUE(other.wait(kPatienceMs));
    EXPECT_FALSE(waiting.wait(100));
    EXPECT_EQ(journal->runs(), QStringList({"other"}));

    // Nothing else is scheduled: the manager asks again by itself.
    *ready = true;
    ASSERT_TRUE(waiting.wait(kPatienceMs));
    EXPECT_TRUE(waiting.succeeded());
    EXPECT_EQ(journal->runs(), QStringList({"other", "later"}));
}

struct ImmediateResourceCase
{
    const char *rowName;
    KyResourceIDSet held;
    KyResourceIDSet immediate;
    bool waitsForTheHolder;
};

void PrintTo(const ImmediateResourceCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const ImmediateResourceCase kImmediateResourceCases[] = {
    {"overlappingResourceWaits", {"photo.jpg", "a.xml"}, {"photo.jpg"}, true},
    {"disjointResourceRunsAtOnce", {"photo.jpg"}, {"other.jpg"}, false},
    {"noResourceRunsAtOnce", {"photo.jpg"}, {}, false},
};

class KyBackgroundJobManagerImmediateTest : public KyBackgroundJobManagerTest,
                                            public ::testing::WithParamInterface<ImmediateResourceCase>
{
};

TEST_P(KyBackgroundJobManagerImmediateTest, immediateJobRespectsTheResourcesOfRunningJobs)
{
    const ImmediateResourceCase &row = GetParam();
    makeManager(1);
    manager->schedule(job("holder").touching(row.held).heldBy(gate), 1);
    ASSERT_TRUE(journal->waitForStart("holder"));

    std::atomic<bool> returned{false};
    std::thread caller([&] {
        manager->schedule(job("now").touching(row.immediate), KyBackgroundJobManager::ImmediatePriority);
        returned = true;
    });
    if (row.waitsForTheHolder) {
        EXPECT_FALSE(journal->waitForStart("now", 150));
        EXPECT_FALSE(returned);
        gate->open();
    } else {
        EXPECT_TRUE(journal->waitForStart("now"));
        EXPECT_TRUE(KyTest::waitUntil([&] { return returned.load(); }, kPatienceMs));
        gate->open();
    }
    caller.join();
    ASSERT_TRUE(manager->waitForAll(kPatienceMs));
    EXPECT_EQ(journal->maxConcurrent(), row.waitsForTheHolder ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(KyBackgroundJobManager, KyBackgroundJobManagerImmediateTest,
                         ::testing::ValuesIn(kImmediateResourceCases),
                         [](const ::testing::TestParamInfo<ImmediateResourceCase> &info) {
                             return std::string(info.param.rowName);
                         });

TEST_F(KyBackgroundJobManagerTest, immediateJobTakesOverAnEqualWaitingJob)
{
    makeManager(1);
    ASSERT_TRUE(occupyWorker());
    const KyBackgroundTask waiting = manager->schedule(job("queued").key(1, 1), 1);
    const KyBackgroundTask other = manager->schedule(job("other").key(2, 1), 1);

    const KyBackgroundTask now = manager->schedule(job("now").key(1, 1), KyBackgroundJobManager::ImmediatePriority);

    EXPECT_EQ(now, waiting);
    EXPECT_TRUE(waiting.isFinished());
    EXPECT_TRUE(waiting.succeeded());
    // The queued copy ran here, in the calling thread, and only once.
    EXPECT_EQ(journal->threadOf("queued"), QThread::currentThread());
    EXPECT_FALSE(other.isFinished());
    gate->open();
    ASSERT_TRUE(manager->waitForAll(kPatienceMs));
    EXPECT_EQ(runsAfterBlocker(), QStringList({"queued", "other"}));
}

TEST_F(KyBackgroundJobManagerTest, immediateJobInsideAJobMayUseThatJobsResources)
{
    makeManager(1);
    KyBackgroundJobManager *const jobs = manager.get();
    const std::shared_ptr<Journal> log = journal;
    KyBackgroundTask inner;
    const KyBackgroundTask outer = manager->schedule(
        job("outer").touching({"photo.jpg"}).doing([jobs, log, &inner] {
            inner = jobs->schedule(TestJob("inner", log).touching({"photo.jpg", "photo.xmp"}),
                                   KyBackgroundJobManager::ImmediatePriority);
        }),
        1);

    ASSERT_TRUE(outer.wait(kPatienceMs)) << "the inner job waited for its own outer job";
    EXPECT_TRUE(inner.isFinished());
    EXPECT_EQ(journal->runs(), QStringList({"outer", "inner"}));

    // What the inner job took besides is free again for others.
    const KyBackgroundTask after = manager->schedule(job("after").touching({"photo.xmp"}), 1);
    EXPECT_TRUE(after.wait(kPatienceMs));
}

// Counts, per resource, how many jobs hold it; more than one is a fault.
class ResourceOccupancy
{
public:
    void enter(const KyResourceIDSet &resources)
    {
        QMutexLocker lock(&m_mutex);
        for (const KyResourceID &id : resources) {
            if (++m_holders[id] > 1)
                ++m_violations;
        }
    }
    void leave(const KyResourceIDSet &resources)
    {
        QMutexLocker lock(&m_mutex);
        for (const KyResourceID &id : resources)
            --m_holders[id];
    }
    int violations() const
    {
        QMutexLocker lock(&m_mutex);
        return m_violations;
    }

private:
    mutable QMutex m_mutex;
    QHash<KyResourceID, int> m_holders;
    int m_violations = 0;
};

class StressJob : public KyBackgroundJob
{
public:
    StressJob(int key, KyResourceIDSet resources, std::shared_ptr<ResourceOccupancy> occupancy,
              std::shared_ptr<std::atomic<int>> runs)
        : m_key(key)
        , m_resources(std::move(resources))
        , m_occupancy(std::move(occupancy))
        , m_runs(std::move(runs))
    {
    }

    KyBackgroundJob *clone() const override { return new StressJob(*this); }
    KyResourceIDSet resources() const override { return m_resources; }
    uint hash() const override { return uint(m_key); }
    bool operator==(const KyBackgroundJob &other) const override
    {
        const auto *job = dynamic_cast<const StressJob *>(&other);
        return job && job->m_key == m_key && job->m_resources == m_resources;
    }
    bool doStuff() const override
    {
        ++*m_runs;
        m_occupancy->enter(m_resources);
        for (int i = 0; i < 3 && !isCancelled(); ++i) {
            setProgress(i);
            QThread::usleep(50);
        }
        m_occupancy->leave(m_resources);
        return !isCancelled();
    }

private:
    int m_key;
    KyResourceIDSet m_resources;
    std::shared_ptr<ResourceOccupancy> m_occupancy;
    std::shared_ptr<std::atomic<int>> m_runs;
};

TEST_F(KyBackgroundJobManagerTest, manyThreadsSchedulingEqualAndOverlappingJobsKeepEveryRule)
{
    makeManager(4);
    const auto occupancy = std::make_shared<ResourceOccupancy>();
    const auto runs = std::make_shared<std::atomic<int>>(0);
    QHash<KyBackgroundTask, int> announced;
    QObject receiver;
    QObject::connect(manager.get(), &KyBackgroundJobManager::jobFinished, &receiver,
                     [&announced](const KyBackgroundTask &task) { ++announced[task]; });

    const KyResourceIDSet pools[] = {{}, {"a"}, {"b"}, {"a", "b"}, {"c"}, {"b", "c", "d"}};
    constexpr int kThreads = 8;
    constexpr int kPerThread = 150;
    std::vector<std::vector<KyBackgroundTask>> handedOut(kThreads);
    std::vector<std::thread> schedulers;
    for (int t = 0; t < kThreads; ++t) {
        schedulers.emplace_back([&, t] {
            std::mt19937 random(1234u + unsigned(t));
            for (int i = 0; i < kPerThread; ++i) {
                const int key = int(random() % 12);
                const int priority = random() % 10 == 0 ? KyBackgroundJobManager::ImmediatePriority
                                                        : int(random() % 3);
                const KyBackgroundTask task =
                    manager->schedule(StressJob(key, pools[key % 6], occupancy, runs), priority);
                handedOut[t].push_back(task);
                if (random() % 4 == 0)
                    task.cancel();
            }
        });
    }
    for (std::thread &scheduler : schedulers)
        scheduler.join();
    ASSERT_TRUE(manager->waitForAll(60000));

    QSet<KyBackgroundTask> distinct;
    int merged = 0;
    for (const auto &tasks : handedOut) {
        for (const KyBackgroundTask &task : tasks) {
            if (distinct.contains(task))
                ++merged;
            distinct.insert(task);
        }
    }
    EXPECT_EQ(occupancy->violations(), 0);
    EXPECT_GT(merged, 0) << "no equal jobs were merged: the test does not exercise merging";
    EXPECT_LE(runs->load(), distinct.size());

    int cancelled = 0;
    for (const KyBackgroundTask &task : qAsConst(distinct)) {
        ASSERT_TRUE(task.isFinished());
        // A task nobody cancelled ran to success. (A cancel that lands after
        // the job's last look at the flag may still end in success.)
        if (!task.isCancelled()) {
            EXPECT_TRUE(task.succeeded());
        }
        cancelled += task.isCancelled() ? 1 : 0;
    }
    EXPECT_GT(cancelled, 0);
    EXPECT_GE(runs->load(), distinct.size() - cancelled);

    ASSERT_TRUE(KyTest::waitUntil([&] { return announced.size() == distinct.size(); }, 20000))
        << announced.size() << " of " << distinct.size();
    for (auto it = announced.cbegin(); it != announced.cend(); ++it) {
        EXPECT_TRUE(distinct.contains(it.key()));
        EXPECT_EQ(it.value(), 1);
    }
}

TEST_F(KyBackgroundJobManagerTest, shutdownDropsWaitingJobsAndStopsTheRunningOne)
{
    makeManager(1);
    QSignalSpy finished(manager.get(), &KyBackgroundJobManager::jobFinished);
    const KyBackgroundTask running = manager->schedule(job("running").untilCancelled(), 1);
    ASSERT_TRUE(journal->waitForStart("running"));
    QList<KyBackgroundTask> waiting;
    for (const char *name : {"w1", "w2", "w3"})
        waiting << manager->schedule(job(name), 2);

    manager->shutdown();

    EXPECT_TRUE(running.isFinished());
    EXPECT_TRUE(running.isCancelled());
    EXPECT_EQ(journal->notes(), QStringList({"running:stopped"}));
    for (const KyBackgroundTask &task : qAsConst(waiting)) {
        EXPECT_TRUE(task.isFinished());
        EXPECT_TRUE(task.isCancelled());
    }
    EXPECT_EQ(journal->runs(), QStringList({"running"}));

    const KyBackgroundTask late = manager->schedule(job("late"), 1);
    EXPECT_TRUE(late.isFinished());
    EXPECT_TRUE(late.isCancelled());
    EXPECT_TRUE(manager->waitForAll(0));
    EXPECT_EQ(journal->runs(), QStringList({"running"}));

    ASSERT_TRUE(KyTest::waitUntil([&] { return finished.count() == 5; }, kPatienceMs)) << finished.count();

    // Handles may outlive their manager.
    manager.reset();
    running.cancel();
    waiting.first().cancel();
    EXPECT_TRUE(waiting.first().isFinished());
}

TEST(KyBackgroundJobManagerInstanceTest, instanceLivesInTheMainThreadWhoeverAsksFirst)
{
    KyBackgroundJobManager *fromWorker = nullptr;
    std::thread asker([&] { fromWorker = KyBackgroundJobManager::instance(); });
    asker.join();

    ASSERT_NE(fromWorker, nullptr);
    EXPECT_EQ(fromWorker, KyBackgroundJobManager::instance());
    EXPECT_EQ(fromWorker->thread(), QCoreApplication::instance()->thread());
    EXPECT_GE(fromWorker->workerCount(), 2);
}

} // namespace
