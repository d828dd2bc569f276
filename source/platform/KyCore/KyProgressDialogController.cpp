#include "KyProgressDialogController.h"

#include <QApplication>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QThread>

#include <algorithm>

namespace {

bool mayShowWidgets()
{
    const auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    return application && QThread::currentThread() == application->thread();
}

} // namespace

KyProgressDialogController::KyProgressDialogController(QObject *parent)
    : QObject(parent)
{
}

KyProgressDialogController::~KyProgressDialogController()
{
    delete m_dialog.data();
}

void KyProgressDialogController::openProgress(const QString &title, int total, int minimumDurationMs,
                                              QWidget *parent)
{
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_cancelled = false;
        m_title = title;
        m_total = std::max(0, total);
        m_progress = 0;
    }
    if (!mayShowWidgets())
        return;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(parent);
        // The button only sets the flag: the operation decides when to stop.
        connect(m_dialog.data(), &QProgressDialog::canceled, this, &KyProgressDialogController::cancel);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
    } else if (m_dialog->parentWidget() != parent) {
        m_dialog->setParent(parent, m_dialog->windowFlags());
    }
    m_dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    m_dialog->setWindowTitle(title);
    m_dialog->setLabelText(title);
    m_dialog->setMinimumDuration(std::max(0, minimumDurationMs));
    m_dialog->setRange(0, std::max(0, total));
    m_dialog->setValue(0);
}

void KyProgressDialogController::setProgress(int value)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_open)
            return;
        m_progress = std::clamp(value, 0, m_total);
    }
    updateDialog();
}

void KyProgressDialogController::closeProgress()
{
    {
        QMutexLocker lock(&m_mutex);
        m_open = false;
    }
    if (m_dialog && mayShowWidgets())
        m_dialog->reset();
}

void KyProgressDialogController::cancel()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_open || m_cancelled)
            return;
        m_cancelled = true;
    }
    emit cancelled();
}

bool KyProgressDialogController::wasCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancelled;
}

bool KyProgressDialogController::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_open;
}

QString KyProgressDialogController::title() const
{
    QMutexLocker lock(&m_mutex);
    return m_title;
}

int KyProgressDialogController::total() const
{
    QMutexLocker lock(&m_mutex);
    return m_total;
}

int KyProgressDialogController::progress() const
{
    QMutexLocker lock(&m_mutex);
    return m_progress;
}

QProgressDialog *KyProgressDialogController::dialog() const
{
    return m_dialog && mayShowWidgets() && isOpen() ? m_dialog.data() : nullptr;
}

void KyProgressDialogController::updateDialog()
{
    // Widgets are touched only in their own thread; calls from elsewhere
    // leave the dialog to catch up with the next call from there.
    if (!m_dialog || !mayShowWidgets())
        return;
    // A modal dialog's setValue also lets the event loop run, which is how
    // the cancel button gets heard during a long operation.
    m_dialog->setValue(progress());
}
