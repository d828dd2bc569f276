#include "KyLoadExifController.h"

#include "KyBackgroundJob.h"
#include "KyBackgroundJobManager.h"
#include "KyFotoMetaDataLoadingJob.h"
#include "KyProgressDialogController.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QWidget>

namespace {

// The job manager's tasks hold one job each; a group of loading jobs is
// therefore one job that runs them in turn.
class KyLoadExifGroupJob : public KyBackgroundJob
{
public:
    explicit KyLoadExifGroupJob(const KyFotoList &fotos)
        : m_fotos(fotos)
    {
    }
    KyBackgroundJob *clone() const override { return new KyLoadExifGroupJob(*this); }
    bool doStuff() const override
    {
        for (int i = 0; i < m_fotos.size(); ++i) {
            if (isCancelled())
                return false;
            KyFotoMetaDataLoadingJob(m_fotos.at(i)).doStuff();
            setProgress(i + 1);
        }
        return true;
    }

private:
    KyFotoList m_fotos;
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
    QList<KyBackgroundTask> tasks;
    QList<int> sizes;
    for (int first = 0; first < total; first += groupSize) {
        if (inline_ && progress->wasCancelled())
            break;
        const KyFotoList group = fresh.mid(first, groupSize);
        tasks << scheduleGroup(group, inline_ ? BACKGROUND_JOB_PRIORITY_IMMEDIATE : BACKGROUND_JOB_PRIORITY_URGENT);
        sizes << group.size();
    }
    if (!progress)
        return;

    auto done = [&] {
        int count = 0;
        for (int i = 0; i < tasks.size(); ++i)
            count += tasks[i].isFinished() && tasks[i].succeeded() ? sizes[i] : tasks[i].progress();
        return count;
    };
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

KyBackgroundTask KyLoadExifController::scheduleGroup(const KyFotoList &group, int priority)
{
    return KyBackgroundJobManager::instance()->schedule(KyLoadExifGroupJob(group), priority);
}
