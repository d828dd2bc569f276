#include "KySettingsLock.h"

#include <QDebug>
#include <QReadWriteLock>

namespace {
QReadWriteLock &settingsLock()
{
    static QReadWriteLock lock(QReadWriteLock::NonRecursive);
    return lock;
}

// QReadWriteLock's recursive mode cannot nest a read inside a write of the
// same thread, so the nesting is counted here instead.
thread_local int t_depth = 0;
thread_local KySettingsLock::Mode t_mode = KySettingsLock::Read;
} // namespace

KySettingsLock::KySettingsLock(Mode mode)
{
    if (t_depth++ > 0) {
        if (mode == Write && t_mode == Read)
            qWarning() << "KySettingsLock: a write inside a read lock is not exclusive";
        return;
    }
    t_mode = mode;
    if (mode == Write)
        settingsLock().lockForWrite();
    else
        settingsLock().lockForRead();
}

KySettingsLock::~KySettingsLock()
{
    if (--t_depth == 0)
        settingsLock().unlock();
}
