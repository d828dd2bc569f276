#pragma once

#include "kycore_export.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// Progress of one long operation, shown to the user in a dialog with a
// cancel button where there is a widget application and the call comes from
// its thread; elsewhere (services, tests, worker threads) it only keeps the
// state, so the operation runs the same way with or without a screen.
// cancel() is what the dialog's button does and may be called from any thread.
class KYCORE_EXPORT KyProgressDialogController : public QObject
{
    Q_OBJECT

public:
    explicit KyProgressDialogController(QObject *parent = nullptr);
    ~KyProgressDialogController() override;

    // Starts a progress of total steps at 0, forgetting an earlier cancel.
    // The dialog shows only when the operation lasts at least
    // minimumDurationMs (0: at once); it belongs to parent, or is
    // application-modal without one.
    void openProgress(const QString &title, int total, int minimumDurationMs = 0, QWidget *parent = nullptr);
    // Values are clamped to 0..total.
    void setProgress(int value);
    void closeProgress();

    void cancel();
    bool wasCancelled() const;

    bool isOpen() const;
    QString title() const;
    int total() const;
    int progress() const;
    // The dialog while one is shown, else null.
    QProgressDialog *dialog() const;

signals:
    // Emitted once per cancelled progress, in the thread that cancelled.
    void cancelled();

private:
    void updateDialog();

    mutable QMutex m_mutex;
    bool m_open = false;
    bool m_cancelled = false;
    QString m_title;
    int m_total = 0;
    int m_progress = 0;
    QPointer<QProgressDialog> m_dialog;
};
