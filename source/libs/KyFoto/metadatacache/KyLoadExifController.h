#pragma once

#include "KyBackgroundTask.h"
#include "KyFoto.h"
#include "KyFotoList.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class KyProgressDialogController;
class QWidget;

// Loads the metadata of a list of photos into the metadata cache before a
// view sorts them by date or rating: in background jobs of 50 photos each,
// with the progress shown while it waits and a cancel that stops the jobs
// not yet done. Each photo is asked for at most once per process; the
// metadata cache still loads a photo on demand whose loading was cancelled.
class KYFOTO_EXPORT KyLoadExifController : public QObject, public KySingleton<KyLoadExifController>
{
    Q_OBJECT
    friend class KySingleton<KyLoadExifController>;

public:
    static constexpr int groupSize = 50;
    // Fewer photos load without a dialog of their own.
    static constexpr int dialogThreshold = 100;

    ~KyLoadExifController() override;

    // Without a progress controller it returns once the jobs are scheduled;
    // with one it returns when they are done or the user cancelled. A
    // dialog is opened for more than dialogThreshold photos when none is
    // open, labelled with the label and parented to the widget's window.
    // Off the main thread the jobs run in the calling thread, so a worker
    // never waits for jobs that only a free worker could run.
    void loadExifData(const KyFotoList &fotos, KyProgressDialogController *progress, QWidget *widget,
                      const QString &label);
    // The photos of the list not asked for before, in list order and each
    // once; from now on they count as asked for.
    KyFotoList theseMustBeLoadedReally(const KyFotoList &fotos);

protected:
    KyLoadExifController();

    // One task that loads the group's photos one after the other, adding
    // each photo done to the counter and stopping when cancelled.
    virtual KyBackgroundTask scheduleGroup(const KyFotoList &group, int priority,
                                           const std::shared_ptr<std::atomic<int>> &done);

private:
    QMutex m_lock;
    QSet<KyFoto> m_requested;
};
