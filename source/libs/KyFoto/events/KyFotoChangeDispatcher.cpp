#include "KyFotoChangeDispatcher.h"

#include "KyFotoAccess.h"
#include "KyFotoChangeListener.h"
#include "KyFotoEvent.h"
#include "KyFotoEventNewBitmap.h"
#include "KyFotoEventUsageChanged.h"
#include "KyFotoRelationshipNature.h"

#include <QMutexLocker>
#include <QPair>
#include <QReadLocker>
#include <QWriteLocker>
#include <vector>

namespace {

// The listeners this thread is delivering to right now, innermost last: a
// listener destroyed from inside its own delivery must not wait for itself.
std::vector<const KyFotoChangeListener *> &deliveringOnThisThread()
{
    thread_local std::vector<const KyFotoChangeListener *> listeners;
    return listeners;
}

int countOnThisThread(const KyFotoChangeListener *listener)
{
    int count = 0;
    for (const KyFotoChangeListener *delivering : deliveringOnThisThread())
        count += delivering == listener ? 1 : 0;
    return count;
}

} // namespace

KyFotoChangeDispatcher::KyFotoChangeDispatcher()
    : m_lock(QReadWriteLock::Recursive)
{
    m_listenersByFoto.reserve(10000);
}

KyFotoChangeDispatcher::~KyFotoChangeDispatcher() = default;

void KyFotoChangeDispatcher::add(const KyFoto &foto, KyFotoChangeListener *listener)
{
    QWriteLocker locker(&m_lock);
    if (m_listenersByFoto.contains(foto, listener))
        return;
    m_listenersByFoto.insert(foto, listener);
    ++m_registrations[listener];
}

void KyFotoChangeDispatcher::remove(const KyFoto &foto, KyFotoChangeListener *listener)
{
    QWriteLocker locker(&m_lock);
    const int removed = m_listenersByFoto.remove(foto, listener);
    if (removed > 0)
        m_registrations[listener] -= removed;
}

void KyFotoChangeDispatcher::remove(KyFotoChangeListener *listener)
{
    QWriteLocker locker(&m_lock);
    const int known = m_registrations.value(listener);
    if (known <= 0)
        return;
    int removed = 0;
    for (auto pair = m_listenersByFoto.begin(); pair != m_listenersByFoto.end() && removed < known;) {
        if (pair.value() == listener) {
            pair = m_listenersByFoto.erase(pair);
            ++removed;
        } else {
            ++pair;
        }
    }
    m_registrations[listener] = known - removed;
}

int KyFotoChangeDispatcher::countListeners(const KyFoto &foto) const
{
    QReadLocker locker(&m_lock);
    return m_listenersByFoto.count(foto);
}

bool KyFotoChangeDispatcher::isAnybodyWaitingFor(const KyFoto &foto) const
{
    QReadLocker locker(&m_lock);
    return m_listenersByFoto.contains(foto);
}

int KyFotoChangeDispatcher::registrationCount(const KyFotoChangeListener *listener) const
{
    QReadLocker locker(&m_lock);
    return m_registrations.value(listener);
}

void KyFotoChangeDispatcher::dispatchNewAvailableBitmap(const KyFoto &foto, const QSize &size)
{
    dispatchEvent(KyFotoEventNewBitmap(foto, size));
}

void KyFotoChangeDispatcher::dispatchMetadataAvailable(const KyFoto &foto)
{
    dispatchEvent(KyFotoEvent(KyFotoEvent::METADATA_AVAILABLE, foto));
}

void KyFotoChangeDispatcher::dispatchFotoUsageChanged(const KyFoto &foto, bool used)
{
    const KyFoto source = KyFotoAccess::source(foto, KyFotoRelationshipNature(RELATIONSHIP_ANY));
    dispatchEvent(KyFotoEventUsageChanged(source, used));
}

QList<KyFotoChangeListener *> KyFotoChangeDispatcher::findListeners(const KyFotoEvent &event) const
{
    QReadLocker locker(&m_lock);
    return m_listenersByFoto.values(event.foto());
}

void KyFotoChangeDispatcher::dispatchEvent(const KyFotoEvent &event)
{
    // Ids are read while the table lock keeps every listener in it alive.
    QList<QPair<KyFotoChangeListener *, unsigned int>> targets;
    {
        QReadLocker locker(&m_lock);
        for (KyFotoChangeListener *listener : m_listenersByFoto.values(event.foto())) {
            if (listener)
                targets.append(qMakePair(listener, listener->id()));
        }
    }
    for (const auto &target : targets) {
        KyFotoChangeListener *listener = target.first;
        {
            QMutexLocker guard(&m_deliveryLock);
            const auto alive = m_alive.constFind(listener);
            if (alive == m_alive.constEnd() || alive.value() != target.second)
                continue;
            ++m_deliveriesRunning[listener];
        }
        deliveringOnThisThread().push_back(listener);
        listener->handleKyFotoEvent(event);
        deliveringOnThisThread().pop_back();
        {
            QMutexLocker guard(&m_deliveryLock);
            if (--m_deliveriesRunning[listener] == 0) {
                m_deliveriesRunning.remove(listener);
                m_deliveryDone.wakeAll();
            }
        }
    }
}

void KyFotoChangeDispatcher::attach(const KyFotoChangeListener *listener)
{
    QMutexLocker guard(&m_deliveryLock);
    m_alive.insert(listener, listener->id());
}

void KyFotoChangeDispatcher::detach(const KyFotoChangeListener *listener)
{
    const int own = countOnThisThread(listener);
    QMutexLocker guard(&m_deliveryLock);
    m_alive.remove(listener);
    while (m_deliveriesRunning.value(listener) > own)
        m_deliveryDone.wait(&m_deliveryLock);
}
