#pragma once

#include "KyFoto.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QSize>
#include <QWaitCondition>

class KyFotoChangeListener;
class KyFotoEvent;

// Who listens to which photo, and the delivery of photo events to them in
// the sender's thread.
//
// Deliveries run without the table lock, so a listener may be destroyed in
// one thread while another delivers to it. A listener's destructor therefore
// waits until the deliveries to it that have begun in other threads are
// over, and a delivery skips a listener that is gone by the time its turn
// comes (checked by pointer and id, so a new listener at the same address is
// not taken for the old one).
class KYFOTO_EXPORT KyFotoChangeDispatcher : public KySingleton<KyFotoChangeDispatcher>
{
    friend class KySingleton<KyFotoChangeDispatcher>;
    friend class KyFotoChangeListener;

public:
    virtual ~KyFotoChangeDispatcher();

    // A pair is stored once; adding it again changes nothing.
    void add(const KyFoto &foto, KyFotoChangeListener *listener);
    void remove(const KyFoto &foto, KyFotoChangeListener *listener);
    void remove(KyFotoChangeListener *listener);
    int countListeners(const KyFoto &foto) const;
    // Asked by loading jobs before they decode: pictures nobody shows are
    // not decoded.
    bool isAnybodyWaitingFor(const KyFoto &foto) const;

    void dispatchNewAvailableBitmap(const KyFoto &foto, const QSize &size);
    void dispatchMetadataAvailable(const KyFoto &foto);
    // Reaches the listeners of the photo's source: a copy's or a frame's use
    // is its original's use.
    void dispatchFotoUsageChanged(const KyFoto &foto, bool used);

    // Photos a listener is registered for, as counted on registering.
    int registrationCount(const KyFotoChangeListener *listener) const;

protected:
    KyFotoChangeDispatcher();

    // Most recently registered first.
    QList<KyFotoChangeListener *> findListeners(const KyFotoEvent &event) const;
    void dispatchEvent(const KyFotoEvent &event);

private:
    // From the listener's constructor and destructor.
    void attach(const KyFotoChangeListener *listener);
    void detach(const KyFotoChangeListener *listener);

    mutable QReadWriteLock m_lock;
    QMultiHash<KyFoto, KyFotoChangeListener *> m_listenersByFoto;
    QHash<const KyFotoChangeListener *, int> m_registrations;

    // The delivery guard: live listeners by id, and deliveries under way.
    QMutex m_deliveryLock;
    QWaitCondition m_deliveryDone;
    QHash<const KyFotoChangeListener *, unsigned int> m_alive;
    QHash<const KyFotoChangeListener *, int> m_deliveriesRunning;
};
