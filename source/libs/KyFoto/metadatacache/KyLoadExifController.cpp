#include "KyLoadExifController.h"

#include "KyBackgroundJob.h"
#include "KyBackgroundJobManager.h"
#include "KyFotoMetaDataLoadingJob.h"
#include "KyProgressDialogController.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {

// The job manager's tasks hold one job each; a group of loading jobs is
// therefore one job that runs them in turn. It counts the photos done in a
// counter the controller reads, not in progress announcements: those would
// queue one event per photo to the main thread.
class KyLoadExifGroupJob : public KyBackgroundJob
{
public:
    KyLoadExifGroupJob(const KyFotoList &fotos, std::shared_ptr<std::atomic<int>> done)
        : m_fotos(fotos)
        , m_done(std::move(done))
    {
    }
    KyBackgroundJob *clone() const override { return new KyLoadExifGroupJob(*this); }
    bool doStuff() const override
    {
        for (const KyFoto &foto : m_fotos) {
            if (isCancelled())
                return false;
            KyFotoMetaDataLoadingJob(foto).doStuff();
            ++*m_done;
        }
        return true;
    }

private:
    KyFotoList m_fotos;
    std::shared_ptr<std::atomic<int>> m_done;
};

bool kyLoadExifOnMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

KyLoadExifController::KyLoadExifController() = default;

KyLoadExifController::~KyLoadExifController() = default;

KyFotoList KyLoadExifController::theseMustBeLoadedReally(const KyFotoList &fotos)
{
    KyFotoList fresh;
    QMutexLocker locker(&m_lock);
    for (const KyFoto &foto : fotos) {
        if (m_requested.contains(foto))
            continue;
        m_requested.insert(foto);
        fresh.append(foto);
    }
    return fresh;
}

void KyLoadExifController::loadExifData(const KyFotoList &fotos, KyProgressDialogController *progress,
                                        QWidget *widget, const QString &label)
{
    const KyFotoList fresh = theseMustBeLoadedReally(fotos);
    const int total = fresh.size();
    if (total == 0)
        return;
    bool opened = false;
    if (progress && total > dialogThreshold && !progress->isOpen()) {
        progress->openProgress(label, total, 0, widget ? widget->window() : nullptr);
        opened = true;
    }
    const bool inline_ = progress && !kyLoadExifOnMainThread();
    const auto counter = std::make_shared<std::atomic<int>>(0);
    QList<KyBackgroundTask> tasks;
    for (int first = 0; first < total; first += groupSize) {
        if (inline_ && progress->wasCancelled())
            break;
        tasks << scheduleGroup(fresh.mid(first, groupSize),
                               inline_ ? BACKGROUND_JOB_PRIORITY_IMMEDIATE : BACKGROUND_JOB_PRIORITY_URGENT, counter);
    }
    if (!progress)
        return;

    auto done = [&] { return counter->load(); };
    QList<KyBackgroundTask> pending = tasks;
    while (!pending.isEmpty()) {
        if (opened)
            progress->setProgress(done());
        if (progress->wasCancelled() || done() >= total)
            break;
        // Sooner than the 200 ms between looks when a task ends.
        pending.first().wait(200);
        if (kyLoadExifOnMainThread())
            QCoreApplication::processEvents();
        for (int i = pending.size() - 1; i >= 0; --i) {
            if (pending[i].isNull() || pending[i].isFinished())
                pending.removeAt(i);
        }
    }
    if (opened)
        progress->setProgress(done());
    if (progress->wasCancelled()) {
        for (const KyBackgroundTask &task : pending)
            task.cancel();
    }
}

KyBackgroundTask KyLoadExifController::scheduleGroup(const KyFotoList &group, int priority,
                                                    const std::shared_ptr<std::atomic<int>> &done)
{
    return KyBackgroundJobManager::instance()->schedule(KyLoadExifGroupJob(group, done), priority);
}
