#include "KyImageLoadingReporter.h"

#include "KyLogger.h"

#include <QCoreApplication>
#include <QThread>

KyImageLoadingReporter::KyImageLoadingReporter()
{
    // The first failure usually happens in a background job; the reporter
    // must not live in a worker thread that ends.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

KyImageLoadingReporter::~KyImageLoadingReporter() = default;

void KyImageLoadingReporter::reportHeicError()
{
    QWriteLocker locker(&m_lock);
    KyLogger::instance()->legacyLog(QStringLiteral("STATISTICS ACTION:reportHeicError"));
    if (m_reported)
        return;
    m_reported = true;
    emit heicErrorReported();
}

void KyImageLoadingReporter::reset()
{
    QWriteLocker locker(&m_lock);
    m_reported = false;
}
