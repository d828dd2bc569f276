#include "KyBackgroundTask.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <atomic>

struct KyBackgroundTask::State
{
    // Set once at creation, read from any thread afterwards.
    CancelHook onCancel;
    ProgressHook onProgress;

    std::atomic<bool> cancelled{false};
    std::atomic<int> progress{0};

    mutable QMutex mutex;
    QWaitCondition finishedCondition;
    bool finished = false;
    bool succeeded = false;
    QVariant result;
};

KyBackgroundTask::KyBackgroundTask() = default;
KyBackgroundTask::KyBackgroundTask(const KyBackgroundTask &other) = default;
KyBackgroundTask::KyBackgroundTask(KyBackgroundTask &&other) noexcept = default;
KyBackgroundTask &KyBackgroundTask::operator=(const KyBackgroundTask &other) = default;
KyBackgroundTask &KyBackgroundTask::operator=(KyBackgroundTask &&other) noexcept = default;
KyBackgroundTask::~KyBackgroundTask() = default;

KyBackgroundTask KyBackgroundTask::create(CancelHook onCancel, ProgressHook onProgress)
{
    KyBackgroundTask task;
    task.d = std::make_shared<State>();
    task.d->onCancel = std::move(onCancel);
    task.d->onProgress = std::move(onProgress);
    return task;
}

bool KyBackgroundTask::isNull() const
{
    return !d;
}

void KyBackgroundTask::cancel() const
{
    // The hook takes the manager's lock, which in turn takes ours when it
    // finishes the task: call it without holding anything.
    if (markCancelled() && d->onCancel)
        d->onCancel(*this);
}

bool KyBackgroundTask::markCancelled() const
{
    if (!d)
        return false;
    QMutexLocker lock(&d->mutex);
    if (d->finished)
        return false;
    d->cancelled = true;
    return true;
}

bool KyBackgroundTask::isCancelled() const
{
    return d && d->cancelled;
}

bool KyBackgroundTask::isFinished() const
{
    if (!d)
        return false;
    QMutexLocker lock(&d->mutex);
    return d->finished;
}

bool KyBackgroundTask::succeeded() const
{
    if (!d)
        return false;
    QMutexLocker lock(&d->mutex);
    return d->succeeded;
}

int KyBackgroundTask::progress() const
{
    return d ? d->progress.load() : 0;
}

QVariant KyBackgroundTask::result() const
{
    if (!d)
        return {};
    QMutexLocker lock(&d->mutex);
    return d->result;
}

bool KyBackgroundTask::wait(int msecs) const
{
    if (!d)
        return false;
    QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(msecs));
    QMutexLocker lock(&d->mutex);
    while (!d->finished) {
        if (!d->finishedCondition.wait(&d->mutex, deadline))
            return d->finished;
    }
    return true;
}

void KyBackgroundTask::setProgress(int value) const
{
    if (!d)
        return;
    d->progress = value;
    if (d->onProgress)
        d->onProgress(*this, value);
}

void KyBackgroundTask::setResult(const QVariant &value) const
{
    if (!d)
        return;
    QMutexLocker lock(&d->mutex);
    d->result = value;
}

void KyBackgroundTask::finish(bool succeeded) const
{
    if (!d)
        return;
    QMutexLocker lock(&d->mutex);
    d->finished = true;
    d->succeeded = succeeded;
    d->finishedCondition.wakeAll();
}

bool KyBackgroundTask::operator==(const KyBackgroundTask &other) const
{
    return d == other.d;
}

bool KyBackgroundTask::operator!=(const KyBackgroundTask &other) const
{
    return d != other.d;
}

uint qHash(const KyBackgroundTask &task, uint seed) noexcept
{
    return ::qHash(task.d.get(), seed);
}
