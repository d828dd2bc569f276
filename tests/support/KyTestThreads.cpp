#include "KyTestThreads.h"

#include <QThreadPool>

namespace KyTest {

namespace {
int busyThreads()
{
    return 3 * QThread::idealThreadCount();
}
} // namespace

SaturatedPool::SaturatedPool()
    : m_previousMaximum(QThreadPool::globalInstance()->maxThreadCount())
{
    const int busy = busyThreads();
    QThreadPool::globalInstance()->setMaxThreadCount(busy + 2);
    for (int i = 0; i < busy; ++i) {
        QThreadPool::globalInstance()->start([this] {
            m_started.release();
            m_release.acquire();
        });
    }
    m_started.acquire(busy);
}

SaturatedPool::~SaturatedPool()
{
    m_release.release(busyThreads());
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(m_previousMaximum);
}

} // namespace KyTest
