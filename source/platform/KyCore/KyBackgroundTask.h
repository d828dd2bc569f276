#pragma once

#include "kycore_export.h"

#include <QMetaType>
#include <QVariant>

#include <functional>
#include <memory>

class KyBackgroundJob;
class KyBackgroundJobManager;

// Handle of one scheduled background job. Copies refer to the same task: the
// caller and the worker thread running the job look at one shared state, so a
// cancel() through any copy is seen by the job, and progress and result set by
// the job are seen through every copy. Dropping all caller copies cancels
// nothing. A default-constructed handle is null and refers to no task.
class KYCORE_EXPORT KyBackgroundTask
{
public:
    KyBackgroundTask();
    KyBackgroundTask(const KyBackgroundTask &other);
    KyBackgroundTask(KyBackgroundTask &&other) noexcept;
    KyBackgroundTask &operator=(const KyBackgroundTask &other);
    KyBackgroundTask &operator=(KyBackgroundTask &&other) noexcept;
    ~KyBackgroundTask();

    bool isNull() const;

    // A task still waiting is dropped without running; a running job sees
    // isCancelled() and is expected to return early. No effect once finished.
    void cancel() const;
    bool isCancelled() const;

    bool isFinished() const;
    // What the job's doStuff answered; false when it never ran.
    bool succeeded() const;
    // Last value the job reported; its scale is the job's business.
    int progress() const;
    QVariant result() const;

    // Blocks until the task is finished or msecs have passed (negative: no
    // limit). True when finished. A null handle returns false at once.
    bool wait(int msecs = -1) const;

    bool operator==(const KyBackgroundTask &other) const;
    bool operator!=(const KyBackgroundTask &other) const;

private:
    friend class KyBackgroundJob;
    friend class KyBackgroundJobManager;
    friend KYCORE_EXPORT uint qHash(const KyBackgroundTask &task, uint seed) noexcept;

    struct State;

    // The manager hooks itself in to hear of cancels and progress; the hooks
    // must not keep the task alive, hence the task is passed in.
    using CancelHook = std::function<void(const KyBackgroundTask &)>;
    using ProgressHook = std::function<void(const KyBackgroundTask &, int)>;

    static KyBackgroundTask create(CancelHook onCancel, ProgressHook onProgress);

    // Sets the flag without telling the manager; false when already finished.
    bool markCancelled() const;
    void setProgress(int value) const;
    void setResult(const QVariant &value) const;
    void finish(bool succeeded) const;

    std::shared_ptr<State> d;
};

KYCORE_EXPORT uint qHash(const KyBackgroundTask &task, uint seed = 0) noexcept;

Q_DECLARE_METATYPE(KyBackgroundTask)
