#include "KyBackgroundJobManager.h"

#include "KyBackgroundJob.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct QueueKey
{
    int priority;
    quint64 sequence;
};

struct HigherPriorityThenOlder
{
    bool operator()(const QueueKey &a, const QueueKey &b) const
    {
        if (a.priority != b.priority)
            return a.priority > b.priority;
        return a.sequence < b.sequence;
    }
};

struct Entry
{
    QueueKey key;
    uint hash = 0;
    KyResourceIDSet resources;
    KyBackgroundTask task;
    std::unique_ptr<KyBackgroundJob> job;
};

int defaultWorkerCount()
{
    return std::max(2, QThread::idealThreadCount());
}

// How often waiting jobs that were not ready are asked again while nothing
// else wakes the workers.
constexpr int kReadinessPollMs = 20;

// The resources the jobs running in this thread hold, innermost last: a job
// that schedules an immediate job touching its own resources already owns
// them and must not wait for itself.
struct HeldResources
{
    const void *manager;
    KyResourceIDSet resources;
    const HeldResources *outer;
};
thread_local const HeldResources *tlsHeldResources = nullptr;

KyResourceIDSet heldInThisThread(const void *manager)
{
    KyResourceIDSet held;
    for (const HeldResources *level = tlsHeldResources; level; level = level->outer) {
        if (level->manager == manager)
            held.unite(level->resources);
    }
    return held;
}

class HeldResourcesScope
{
public:
    HeldResourcesScope(const void *manager, const KyResourceIDSet &resources)
        : m_level{manager, resources, tlsHeldResources}
    {
        tlsHeldResources = &m_level;
    }
    ~HeldResourcesScope() { tlsHeldResources = m_level.outer; }
    HeldResourcesScope(const HeldResourcesScope &) = delete;
    HeldResourcesScope &operator=(const HeldResourcesScope &) = delete;

private:
    HeldResources m_level;
};

// A signal to be emitted in the manager's thread. A posted event of our own
// carries the task and is freed by the receiving thread alone; Qt's queued
// functor calls leave the functor's holder to whichever thread lets go last.
class AnnouncementEvent : public QEvent
{
public:
    AnnouncementEvent(const KyBackgroundTask &task, bool finished, int progress)
        : QEvent(eventType())
        , task(task)
        , finished(finished)
        , progress(progress)
    {
    }

    static QEvent::Type eventType()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    const KyBackgroundTask task;
    const bool finished;
    const int progress;
};

} // namespace

struct KyBackgroundJobManager::Private : std::enable_shared_from_this<Private>
{
    Private(KyBackgroundJobManager *manager, int workers)
        : q(manager)
        , workerCount(workers)
    {
    }

    KyBackgroundTask newTask();
    void startWorkersLocked();
    void workerLoop();
    Entry *nextRunnableLocked(bool *someNotReady) const;
    KyBackgroundTask runImmediately(const KyBackgroundJob &job);
    std::unique_ptr<Entry> takeLocked(Entry *entry);
    void raisePriorityLocked(Entry *entry, int priority);
    void dropWaiting(const KyBackgroundTask &task);
    void announceFinishedLocked(const KyBackgroundTask &task);
    void announceProgress(const KyBackgroundTask &task, int value);

    // Null once the manager is destroyed; announcements then go nowhere.
    KyBackgroundJobManager *q;
    const int workerCount;

    QMutex mutex;
    QWaitCondition workAvailable;
    QWaitCondition idle;
    QWaitCondition resourcesFreed;
    bool stopping = false;
    quint64 nextSequence = 0;
    std::vector<std::unique_ptr<QThread>> workers;

    std::map<QueueKey, std::unique_ptr<Entry>, HigherPriorityThenOlder> queue;
    QMultiHash<uint, Entry *> waitingByHash;
    QHash<KyBackgroundTask, Entry *> waitingByTask;
    QList<KyBackgroundTask> running;
    KyResourceIDSet busyResources;
};

KyBackgroundTask KyBackgroundJobManager::Private::newTask()
{
    const std::weak_ptr<Private> self = weak_from_this();
    return KyBackgroundTask::create(
        [self](const KyBackgroundTask &task) {
            if (const auto p = self.lock())
                p->dropWaiting(task);
        },
        [self](const KyBackgroundTask &task, int value) {
            if (const auto p = self.lock())
                p->announceProgress(task, value);
        });
}

void KyBackgroundJobManager::Private::startWorkersLocked()
{
    for (int i = 0; i < workerCount; ++i) {
        std::unique_ptr<QThread> thread(QThread::create([this] { workerLoop(); }));
        thread->setObjectName(QStringLiteral("KyBackgroundJobThread"));
        thread->start();
        workers.push_back(std::move(thread));
    }
}

void KyBackgroundJobManager::Private::workerLoop()
{
    QMutexLocker lock(&mutex);
    while (!stopping) {
        bool someNotReady = false;
        Entry *next = nextRunnableLocked(&someNotReady);
        if (!next) {
            if (someNotReady)
                workAvailable.wait(&mutex, kReadinessPollMs);
            else
                workAvailable.wait(&mutex);
            continue;
        }
        std::unique_ptr<Entry> entry = takeLocked(next);
        running.append(entry->task);
        busyResources.unite(entry->resources);
        lock.unlock();

        {
            const HeldResourcesScope held(this, entry->resources);
            entry->task.finish(entry->job->doStuff());
        }

        lock.relock();
        running.removeOne(entry->task);
        busyResources.subtract(entry->resources);
        announceFinishedLocked(entry->task);
        if (!entry->resources.isEmpty()) {
            workAvailable.wakeAll();
            resourcesFreed.wakeAll();
        }
        idle.wakeAll();

        // The job's destructor is the job's code: not under our lock.
        lock.unlock();
        entry.reset();
        lock.relock();
    }
}

Entry *KyBackgroundJobManager::Private::nextRunnableLocked(bool *someNotReady) const
{
    for (const auto &waiting : queue) {
        if (waiting.second->resources.intersects(busyResources))
            continue;
        if (!waiting.second->job->isReady()) {
            *someNotReady = true;
            continue;
        }
        return waiting.second.get();
    }
    return nullptr;
}

KyBackgroundTask KyBackgroundJobManager::Private::runImmediately(const KyBackgroundJob &job)
{
    // An equal job still waiting is run now in its place, so that its task
    // finishes with this run and the work is not done twice.
    KyBackgroundTask task;
    std::unique_ptr<KyBackgroundJob> copy;
    std::unique_ptr<Entry> merged;
    const uint hash = job.hash();
    {
        QMutexLocker lock(&mutex);
        for (auto it = waitingByHash.constFind(hash); it != waitingByHash.cend() && it.key() == hash; ++it) {
            if (job == *it.value()->job) {
                merged = takeLocked(it.value());
                break;
            }
        }
    }
    if (merged) {
        task = merged->task;
        copy = std::move(merged->job);
        merged.reset();
    } else {
        task = newTask();
        copy.reset(job.clone());
        copy->m_task = task;
    }
    const KyResourceIDSet resources = copy->resources();

    // Only what no outer job of this thread holds is taken, and released again.
    KyResourceIDSet taken = resources;
    taken.subtract(heldInThisThread(this));
    {
        QMutexLocker lock(&mutex);
        while (taken.intersects(busyResources))
            resourcesFreed.wait(&mutex);
        busyResources.unite(taken);
        running.append(task);
    }
    {
        const HeldResourcesScope held(this, resources);
        task.finish(copy->doStuff());
    }
    QMutexLocker lock(&mutex);
    running.removeOne(task);
    busyResources.subtract(taken);
    announceFinishedLocked(task);
    if (!taken.isEmpty()) {
        workAvailable.wakeAll();
        resourcesFreed.wakeAll();
    }
    idle.wakeAll();
    return task;
}

std::unique_ptr<Entry> KyBackgroundJobManager::Private::takeLocked(Entry *entry)
{
    waitingByHash.remove(entry->hash, entry);
    waitingByTask.remove(entry->task);
    return std::move(queue.extract(entry->key).mapped());
}

void KyBackgroundJobManager::Private::raisePriorityLocked(Entry *entry, int priority)
{
    // The entry keeps its age, so among its new equals it runs by when it was
    // first asked for.
    auto node = queue.extract(entry->key);
    entry->key.priority = priority;
    node.key() = entry->key;
    queue.insert(std::move(node));
}

void KyBackgroundJobManager::Private::dropWaiting(const KyBackgroundTask &task)
{
    // Destroyed after the lock is released: the job's destructor is its code.
    std::unique_ptr<Entry> dropped;
    {
        QMutexLocker lock(&mutex);
        Entry *entry = waitingByTask.value(task);
        if (!entry)
            return; // running: the job sees the flag; finished: nothing to do
        dropped = takeLocked(entry);
        task.finish(false);
        announceFinishedLocked(task);
        idle.wakeAll();
    }
}

void KyBackgroundJobManager::Private::announceFinishedLocked(const KyBackgroundTask &task)
{
    if (q)
        QCoreApplication::postEvent(q, new AnnouncementEvent(task, true, 0));
}

void KyBackgroundJobManager::Private::announceProgress(const KyBackgroundTask &task, int value)
{
    QMutexLocker lock(&mutex);
    if (q)
        QCoreApplication::postEvent(q, new AnnouncementEvent(task, false, value));
}

KyBackgroundJobManager::KyBackgroundJobManager()
    : KyBackgroundJobManager(0)
{
}

KyBackgroundJobManager::KyBackgroundJobManager(int workerCount)
    : d(std::make_shared<Private>(this, workerCount < 1 ? defaultWorkerCount() : workerCount))
{
    qRegisterMetaType<KyBackgroundTask>();
    // Announcements are queued to this object's thread; listeners expect them
    // in the main thread whoever asked first.
    if (const QCoreApplication *app = QCoreApplication::instance())
        moveToThread(app->thread());
}

bool KyBackgroundJobManager::event(QEvent *event)
{
    if (event->type() != AnnouncementEvent::eventType())
        return QObject::event(event);
    const auto *announcement = static_cast<const AnnouncementEvent *>(event);
    if (announcement->finished)
        emit jobFinished(announcement->task);
    else
        emit jobProgress(announcement->task, announcement->progress);
    return true;
}

KyBackgroundJobManager::~KyBackgroundJobManager()
{
    shutdown();
    QMutexLocker lock(&d->mutex);
    d->q = nullptr;
}

KyBackgroundTask KyBackgroundJobManager::schedule(const KyBackgroundJob &job, int priority)
{
    if (priority >= ImmediatePriority)
        return d->runImmediately(job);

    const uint hash = job.hash();
    QMutexLocker lock(&d->mutex);
    if (d->stopping) {
        KyBackgroundTask task = d->newTask();
        task.markCancelled();
        task.finish(false);
        d->announceFinishedLocked(task);
        return task;
    }

    for (auto it = d->waitingByHash.constFind(hash); it != d->waitingByHash.cend() && it.key() == hash; ++it) {
        Entry *waiting = it.value();
        if (job == *waiting->job) {
            if (priority > waiting->key.priority)
                d->raisePriorityLocked(waiting, priority);
            return waiting->task;
        }
    }

    auto entry = std::make_unique<Entry>();
    entry->key = {priority, d->nextSequence++};
    entry->hash = hash;
    entry->job.reset(job.clone());
    entry->resources = entry->job->resources();
    entry->task = d->newTask();
    entry->job->m_task = entry->task;
    const KyBackgroundTask task = entry->task;

    d->waitingByHash.insert(hash, entry.get());
    d->waitingByTask.insert(task, entry.get());
    const QueueKey key = entry->key;
    d->queue.emplace(key, std::move(entry));

    if (d->workers.empty())
        d->startWorkersLocked();
    d->workAvailable.wakeOne();
    return task;
}

int KyBackgroundJobManager::workerCount() const
{
    return d->workerCount;
}

bool KyBackgroundJobManager::waitForAll(int msecs)
{
    QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(msecs));
    QMutexLocker lock(&d->mutex);
    while (!d->queue.empty() || !d->running.isEmpty()) {
        if (!d->idle.wait(&d->mutex, deadline))
            return d->queue.empty() && d->running.isEmpty();
    }
    return true;
}

void KyBackgroundJobManager::shutdown()
{
    std::vector<std::unique_ptr<Entry>> dropped;
    std::vector<std::unique_ptr<QThread>> workers;
    QList<KyBackgroundTask> running;
    {
        QMutexLocker lock(&d->mutex);
        d->stopping = true;
        while (!d->queue.empty()) {
            std::unique_ptr<Entry> entry = d->takeLocked(d->queue.begin()->second.get());
            entry->task.markCancelled();
            entry->task.finish(false);
            d->announceFinishedLocked(entry->task);
            dropped.push_back(std::move(entry));
        }
        running = d->running;
        workers.swap(d->workers);
        d->workAvailable.wakeAll();
        d->idle.wakeAll();
    }
    for (const KyBackgroundTask &task : qAsConst(running))
        task.cancel();
    for (const auto &worker : workers)
        worker->wait();
}

void KyBackgroundJobManager::shutdownInstance()
{
    instance()->shutdown();
}
