#pragma once

#include <QReadWriteLock>

// Gives T one process-wide instance, created on first use of instance().
//
// T derives from KySingleton<T>, befriends it and keeps its constructor
// protected. Work that needs instance() to be reachable already goes into
// setupInstance(); it runs under the creation lock, so readers never see an
// instance whose setup has not finished. Neither the constructor nor
// setupInstance may call instance() of the same class: the lock is not
// recursive.
//
// The instance is never deleted by the template. A service that must be torn
// down at shutdown offers its own static operation for that.
//
// Shared libraries: the pointer is a static member of a class template, which
// the toolchain emits as one unique symbol per process as long as it stays
// visible, so every library that calls instance() reaches the same object.
template <class T>
class KySingleton
{
public:
    static T *instance()
    {
        QReadWriteLock &guard = lock();
        {
            QReadLocker reader(&guard);
            if (s_instance)
                return s_instance;
        }
        QWriteLocker writer(&guard);
        if (!s_instance) {
            // If the constructor throws, new frees the memory, the pointer
            // stays null and the locker releases the lock: a later call
            // simply tries again.
            T *created = new T;
            s_instance = created;
            static_cast<KySingleton<T> *>(created)->setupInstance();
        }
        return s_instance;
    }

protected:
    KySingleton() = default;
    // Not virtual on purpose: the instance is never deleted through this base.
    ~KySingleton() = default;

    virtual void setupInstance() {}

private:
    static QReadWriteLock &lock()
    {
        static QReadWriteLock guard(QReadWriteLock::NonRecursive);
        return guard;
    }

    static T *s_instance;
};

template <class T>
T *KySingleton<T>::s_instance = nullptr;
