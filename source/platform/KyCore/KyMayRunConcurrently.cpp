#include "KyMayRunConcurrently.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace {
// Taken once when the library is loaded.
const int busyPoolThreads = 3 * QThread::idealThreadCount();
} // namespace

bool kyMayRunConcurrently()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        return true;
    return QThreadPool::globalInstance()->activeThreadCount() < busyPoolThreads;
}
