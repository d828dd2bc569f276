// Linked into the test programs of the ThreadSanitizer build only.
//
// Qt comes from the distribution, not instrumented: ThreadSanitizer does not
// see its mutexes, wait conditions, thread pool hand-overs or event queues,
// and so reports every access that Qt orders for us as a data race. The
// program defines the Qt entry points our code calls itself; each tells the
// sanitizer what ordering the call gives, then forwards to Qt's own function.
// A race in our own code stays visible: only orderings Qt really guarantees
// are added. Qt's calls among its own functions are bound inside Qt and pass
// by these definitions, which is fine because Qt's own data is not
// instrumented either.

#include "KyTsanQtBridge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFutureInterfaceBase>
#include <QMetaObject>
#include <QMutex>
#include <QReadWriteLock>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent/qtconcurrentiteratekernel.h>
#include <QtConcurrent/qtconcurrentthreadengine.h>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

void *nextDefinition(const char *symbol)
{
    void *found = dlsym(RTLD_NEXT, symbol);
    if (!found) {
        std::fprintf(stderr, "KyTsanQtBridge: Qt has no %s\n", symbol);
        std::abort();
    }
    return found;
}

// Sync addresses of hand-overs whose receiving side the bridge cannot key
// by object: what a queued signal carries, what a future's watcher is told,
// what a parallel map's workers and its caller exchange.
char queuedCallSync;
char futureCallOutSync;
char mapStartSync;
char mapEndSync;
char poolFunctionSync;

void acquire(const void *address)
{
    __tsan_acquire(const_cast<void *>(address));
}

void release(const void *address)
{
    __tsan_release(const_cast<void *>(address));
}

} // namespace

// Calls Qt's definition of the member function whose mangled name is given,
// with the member's own signature.
#define KY_FORWARD(Signature, symbol) \
    static const auto forward = reinterpret_cast<Signature>(nextDefinition(symbol))

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    KY_FORWARD(void (*)(QMutex *), "_ZN6QMutex4lockEv");
    forward(this);
    acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    KY_FORWARD(bool (*)(QMutex *, int), "_ZN6QMutex7tryLockEi");
    const bool locked = forward(this, timeout);
    if (locked)
        acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    KY_FORWARD(void (*)(QMutex *), "_ZN6QMutex6unlockEv");
    release(this);
    forward(this);
}

// The inline fast paths of QBasicMutex are atomics on its first word, which
// the sanitizer sees; only the contended paths run inside Qt.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    KY_FORWARD(void (*)(QBasicMutex *), "_ZN11QBasicMutex12lockInternalEv");
    forward(this);
    acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    KY_FORWARD(bool (*)(QBasicMutex *, int), "_ZN11QBasicMutex12lockInternalEi");
    const bool locked = forward(this, timeout);
    if (locked)
        acquire(this);
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    KY_FORWARD(void (*)(QBasicMutex *), "_ZN11QBasicMutex14unlockInternalEv");
    release(this);
    forward(this);
}

void QReadWriteLock::lockForRead()
{
    KY_FORWARD(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock11lockForReadEv");
    forward(this);
    acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    KY_FORWARD(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock12lockForWriteEv");
    forward(this);
    acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    KY_FORWARD(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = forward(this);
    if (locked)
        acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    KY_FORWARD(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = forward(this, timeout);
    if (locked)
        acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    KY_FORWARD(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = forward(this);
    if (locked)
        acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    KY_FORWARD(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = forward(this, timeout);
    if (locked)
        acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    KY_FORWARD(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock6unlockEv");
    release(this);
    forward(this);
}

// A wait releases the lock inside Qt and takes it again before returning;
// whoever woke the waiter did so after its own changes.
bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    KY_FORWARD(bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    release(lockedMutex);
    const bool woken = forward(this, lockedMutex, deadline);
    acquire(lockedMutex);
    acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    KY_FORWARD(bool (*)(QWaitCondition *, QMutex *, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    release(lockedMutex);
    const bool woken = forward(this, lockedMutex, time);
    acquire(lockedMutex);
    acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, QDeadlineTimer deadline)
{
    KY_FORWARD(bool (*)(QWaitCondition *, QReadWriteLock *, QDeadlineTimer),
               "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    release(lockedReadWriteLock);
    const bool woken = forward(this, lockedReadWriteLock, deadline);
    acquire(lockedReadWriteLock);
    acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, unsigned long time)
{
    KY_FORWARD(bool (*)(QWaitCondition *, QReadWriteLock *, unsigned long), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    release(lockedReadWriteLock);
    const bool woken = forward(this, lockedReadWriteLock, time);
    acquire(lockedReadWriteLock);
    acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    KY_FORWARD(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeOneEv");
    release(this);
    forward(this);
}

void QWaitCondition::wakeAll()
{
    KY_FORWARD(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeAllEv");
    release(this);
    forward(this);
}

void QSemaphore::acquire(int n)
{
    KY_FORWARD(void (*)(QSemaphore *, int), "_ZN10QSemaphore7acquireEi");
    forward(this, n);
    ::acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    KY_FORWARD(bool (*)(QSemaphore *, int), "_ZN10QSemaphore10tryAcquireEi");
    const bool taken = forward(this, n);
    if (taken)
        ::acquire(this);
    return taken;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    KY_FORWARD(bool (*)(QSemaphore *, int, int), "_ZN10QSemaphore10tryAcquireEii");
    const bool taken = forward(this, n, timeout);
    if (taken)
        ::acquire(this);
    return taken;
}

void QSemaphore::release(int n)
{
    KY_FORWARD(void (*)(QSemaphore *, int), "_ZN10QSemaphore7releaseEi");
    ::release(this);
    forward(this, n);
}

// A pool task starts with asking its future whether it was cancelled; that
// question is where the worker takes over what the starter prepared.
void QThreadPool::start(QRunnable *runnable, int priority)
{
    KY_FORWARD(void (*)(QThreadPool *, QRunnable *, int), "_ZN11QThreadPool5startEP9QRunnablei");
    release(&mapStartSync);
    forward(this, runnable, priority);
}

bool QThreadPool::tryStart(QRunnable *runnable)
{
    KY_FORWARD(bool (*)(QThreadPool *, QRunnable *), "_ZN11QThreadPool8tryStartEP9QRunnable");
    release(&mapStartSync);
    return forward(this, runnable);
}

// A function handed to the pool runs in a runnable of ours, built whole before
// the hand-over, so the worker takes over what the starter prepared before
// the function's first line.
namespace {
class KyBridgedRunnable : public QRunnable
{
public:
    explicit KyBridgedRunnable(std::function<void()> function)
        : m_function(std::move(function))
    {
    }
    void run() override
    {
        acquire(&poolFunctionSync);
        m_function();
    }

private:
    std::function<void()> m_function;
};

void startRunnable(QThreadPool *pool, QRunnable *runnable, int priority)
{
    KY_FORWARD(void (*)(QThreadPool *, QRunnable *, int), "_ZN11QThreadPool5startEP9QRunnablei");
    forward(pool, runnable, priority);
}

bool tryStartRunnable(QThreadPool *pool, QRunnable *runnable)
{
    KY_FORWARD(bool (*)(QThreadPool *, QRunnable *), "_ZN11QThreadPool8tryStartEP9QRunnable");
    return forward(pool, runnable);
}
} // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    if (!functionToRun)
        return;
    QRunnable *runnable = new KyBridgedRunnable(std::move(functionToRun));
    release(&poolFunctionSync);
    release(&mapStartSync);
    startRunnable(this, runnable, priority);
}

bool QThreadPool::tryStart(std::function<void()> functionToRun)
{
    if (!functionToRun)
        return false;
    auto *runnable = new KyBridgedRunnable(std::move(functionToRun));
    release(&poolFunctionSync);
    release(&mapStartSync);
    if (tryStartRunnable(this, runnable))
        return true;
    delete runnable;
    return false;
}

bool QFutureInterfaceBase::isCanceled() const
{
    KY_FORWARD(bool (*)(const QFutureInterfaceBase *), "_ZNK20QFutureInterfaceBase10isCanceledEv");
    acquire(&mapStartSync);
    return forward(this);
}

void QFutureInterfaceBase::reportFinished()
{
    KY_FORWARD(void (*)(QFutureInterfaceBase *), "_ZN20QFutureInterfaceBase14reportFinishedEv");
    release(&futureCallOutSync);
    release(mutex());
    forward(this);
}

void QFutureInterfaceBase::reportResultsReady(int beginIndex, int endIndex)
{
    KY_FORWARD(void (*)(QFutureInterfaceBase *, int, int), "_ZN20QFutureInterfaceBase18reportResultsReadyEii");
    release(&futureCallOutSync);
    forward(this, beginIndex, endIndex);
}

void QFutureInterfaceBase::waitForFinished()
{
    KY_FORWARD(void (*)(QFutureInterfaceBase *), "_ZN20QFutureInterfaceBase15waitForFinishedEv");
    forward(this);
    acquire(mutex());
    acquire(&mapEndSync);
}

void QFutureInterfaceBase::waitForResult(int resultIndex)
{
    KY_FORWARD(void (*)(QFutureInterfaceBase *, int), "_ZN20QFutureInterfaceBase13waitForResultEi");
    forward(this, resultIndex);
    acquire(mutex());
    acquire(&mapEndSync);
}

// A blocking map: the caller hands the sequence to the workers, and gets back
// everything they did once the call returns.
void QtConcurrent::ThreadEngineBase::startBlocking()
{
    KY_FORWARD(void (*)(ThreadEngineBase *), "_ZN12QtConcurrent16ThreadEngineBase13startBlockingEv");
    release(&mapStartSync);
    forward(this);
    acquire(&mapEndSync);
}

void QtConcurrent::BlockSizeManagerV2::timeBeforeUser()
{
    KY_FORWARD(void (*)(BlockSizeManagerV2 *), "_ZN12QtConcurrent18BlockSizeManagerV214timeBeforeUserEv");
    acquire(&mapStartSync);
    forward(this);
}

void QtConcurrent::BlockSizeManagerV2::timeAfterUser()
{
    KY_FORWARD(void (*)(BlockSizeManagerV2 *), "_ZN12QtConcurrent18BlockSizeManagerV213timeAfterUserEv");
    release(&mapEndSync);
    forward(this);
}

// Queued deliveries: the event is posted inside Qt and later handed to the
// receiver through QCoreApplication::notify, where kyTsanEventDelivered takes
// over what the sender did before.
void QMetaObject::activate(QObject *sender, const QMetaObject *meta, int localSignalIndex, void **argv)
{
    KY_FORWARD(void (*)(QObject *, const QMetaObject *, int, void **), "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    release(&queuedCallSync);
    forward(sender, meta, localSignalIndex, argv);
}

void QMetaObject::activate(QObject *sender, int signalOffset, int localSignalIndex, void **argv)
{
    KY_FORWARD(void (*)(QObject *, int, int, void **), "_ZN11QMetaObject8activateEP7QObjectiiPPv");
    release(&queuedCallSync);
    forward(sender, signalOffset, localSignalIndex, argv);
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    KY_FORWARD(bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *),
               "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    release(&queuedCallSync);
    return forward(object, slot, type, ret);
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    KY_FORWARD(void (*)(QObject *, QEvent *, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    release(receiver);
    forward(receiver, event, priority);
}

void kyTsanEventDelivered(QObject *receiver, QEvent *event)
{
    acquire(receiver);
    if (event->type() == QEvent::MetaCall)
        acquire(&queuedCallSync);
    else if (event->type() == QEvent::FutureCallOut)
        acquire(&futureCallOutSync);
}
