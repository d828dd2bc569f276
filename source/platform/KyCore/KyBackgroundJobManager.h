#pragma once

#include "kycore_export.h"
#include "KyBackgroundJobPriority.h"
#include "KyBackgroundTask.h"
#include "KySingleton.h"

#include <QObject>

#include <memory>

class KyBackgroundJob;

// Runs background jobs on a pool of worker threads.
//
// Waiting jobs run highest priority first, equal priorities in the order they
// were scheduled. A job equal to one still waiting (operator== and hash) is
// not queued again: schedule() hands out the waiting task, raised to the
// higher of the two priorities. Jobs with intersecting resources() never run
// at the same time, immediate ones included: an immediate job waits in the
// calling thread until the resources it needs are free, except those that a
// job running in the same thread already holds. Waiting jobs that are not
// isReady() are passed over until they are.
//
// jobFinished is emitted once for every scheduled task, cancelled ones
// included; it and jobProgress are emitted in the thread the manager lives
// in, the main thread.
class KYCORE_EXPORT KyBackgroundJobManager : public QObject, public KySingleton<KyBackgroundJobManager>
{
    Q_OBJECT
    friend class KySingleton<KyBackgroundJobManager>;

public:
    // Runs the job in the calling thread before schedule() returns. Callers
    // rely on this to load data synchronously through the same job classes.
    // An equal job still waiting is taken out of the queue and run this way
    // instead; its task is handed out.
    static constexpr int ImmediatePriority = BACKGROUND_JOB_PRIORITY_IMMEDIATE;

    // A pool of its own, for tests and for work that must not queue behind
    // the program's jobs. workerCount < 1 means the default size.
    explicit KyBackgroundJobManager(int workerCount);
    // Stops the workers (as shutdown()).
    ~KyBackgroundJobManager() override;

    // Runs a clone of the job. Never null. After shutdown() jobs below the
    // immediate priority are not run; their task is handed out cancelled.
    KyBackgroundTask schedule(const KyBackgroundJob &job, int priority);

    int workerCount() const;

    // Blocks until no job waits or runs, or msecs have passed (negative: no
    // limit). True when idle; a job that never becomes ready keeps it false. Jobs that wait for the main thread must not be
    // waited for from it.
    bool waitForAll(int msecs = -1);

    // Drops every waiting job, cancels the running ones and joins the worker
    // threads. Call it from the main thread, not from a job.
    void shutdown();

    // The program's last call: the instance is never deleted (its pointer
    // would dangle in every library), only stopped.
    static void shutdownInstance();

signals:
    void jobFinished(const KyBackgroundTask &task);
    void jobProgress(const KyBackgroundTask &task, int progress);

protected:
    KyBackgroundJobManager();
    // Emits the announcements posted by the worker threads.
    bool event(QEvent *event) override;

private:
    struct Private;
    // Shared, not unique: task handles outlive the manager and must find out
    // that it is gone when they are cancelled.
    std::shared_ptr<Private> const d;
};
