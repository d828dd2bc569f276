#pragma once

#include "kycore_export.h"
#include "KyBackgroundTask.h"

#include <QSet>
#include <QString>
#include <QVariant>

// Something a job touches exclusively, such as a file path. Jobs whose
// resource sets intersect never run at the same time.
using KyResourceID = QString;
using KyResourceIDSet = QSet<KyResourceID>;

// Base of the work items that KyBackgroundJobManager runs on its worker
// threads. The manager keeps its own copy (clone()) and runs doStuff() on it;
// the caller's object is never touched by a worker.
//
// Equal jobs (operator== and hash()) waiting at the same time are run once:
// a job that can stand in for another says so through these two.
class KYCORE_EXPORT KyBackgroundJob
{
public:
    KyBackgroundJob();
    // A copy belongs to no task, even when made from a job that is running.
    KyBackgroundJob(const KyBackgroundJob &other);
    KyBackgroundJob &operator=(const KyBackgroundJob &other);
    virtual ~KyBackgroundJob();

    // A new copy on the heap, owned by the caller.
    virtual KyBackgroundJob *clone() const = 0;
    // Default: none, so the job may run beside any other.
    virtual KyResourceIDSet resources() const;
    // Runs on a worker thread (in the calling thread at the immediate
    // priority). Long jobs poll isCancelled() and return early.
    virtual bool doStuff() const = 0;
    // Default: only the object itself, so jobs that do not say otherwise are
    // never merged.
    virtual bool operator==(const KyBackgroundJob &other) const;
    // The negation of operator==; derived jobs leave it alone.
    virtual bool operator!=(const KyBackgroundJob &other) const;
    virtual uint hash() const;
    // A waiting job that answers false stays queued and is asked again a
    // little later, so a job can wait for data another job still produces
    // without holding a worker. Asked under the manager's lock: it must be
    // quick and must neither schedule nor wait for jobs. Default: true. The
    // immediate priority runs the job at once without asking.
    virtual bool isReady() const;

protected:
    // Only meaningful inside doStuff(); outside a run there is no task and
    // these do nothing (isCancelled() answers false).
    bool isCancelled() const;
    void setProgress(int value) const;
    void setResult(const QVariant &value) const;

private:
    friend class KyBackgroundJobManager;
    KyBackgroundTask m_task;
};
