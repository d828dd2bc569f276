#include "KyFotoChangeListener.h"

#include "KyFotoChangeDispatcher.h"
#include "KyFotoEvent.h"
#include "KyFotoEventNewBitmap.h"
#include "KyFotoEventUsageChanged.h"

#include <QAtomicInteger>
#include <QtDebug>

namespace {

unsigned int nextListenerId()
{
    static QAtomicInteger<unsigned int> counter(0);
    return counter.fetchAndAddRelaxed(1) + 1;
}

} // namespace

KyFotoChangeListener::KyFotoChangeListener(KyFotoChangeDispatcher *dispatcher)
    : QObject(nullptr)
    , m_dispatcher(dispatcher ? dispatcher : KyFotoChangeDispatcher::instance())
    , m_id(nextListenerId())
{
    m_dispatcher->attach(this);
}

KyFotoChangeListener::KyFotoChangeListener(const KyFoto &foto, KyFotoChangeDispatcher *dispatcher)
    : KyFotoChangeListener(dispatcher)
{
    add(foto);
}

KyFotoChangeListener::~KyFotoChangeListener()
{
    // No new delivery starts once detached, and the running ones end before
    // the QObject part goes.
    m_dispatcher->detach(this);
    m_dispatcher->remove(this);
}

void KyFotoChangeListener::add(const KyFoto &foto)
{
    if (foto.isValid())
        m_dispatcher->add(foto, this);
}

void KyFotoChangeListener::add(const QList<KyFoto> &fotos)
{
    for (const KyFoto &foto : fotos)
        add(foto);
}

void KyFotoChangeListener::remove(const KyFoto &foto)
{
    m_dispatcher->remove(foto, this);
}

void KyFotoChangeListener::remove(const QList<KyFoto> &fotos)
{
    for (const KyFoto &foto : fotos)
        remove(foto);
}

void KyFotoChangeListener::set(const KyFoto &foto)
{
    clear();
    add(foto);
}

void KyFotoChangeListener::set(const QList<KyFoto> &fotos)
{
    clear();
    add(fotos);
}

void KyFotoChangeListener::clear()
{
    m_dispatcher->remove(this);
}

void KyFotoChangeListener::handleKyFotoEvent(const KyFotoEvent &event)
{
    switch (event.type()) {
    case KyFotoEvent::NEW_BITMAP: {
        const auto *bitmap = dynamic_cast<const KyFotoEventNewBitmap *>(&event);
        emit noticeNewAvailableBitmap(event.foto(), bitmap ? bitmap->size() : QSize());
        break;
    }
    case KyFotoEvent::METADATA_AVAILABLE:
        emit metaDataAvailable(event.foto());
        break;
    case KyFotoEvent::USAGE_CHANGED: {
        const auto *usage = dynamic_cast<const KyFotoEventUsageChanged *>(&event);
        emit usageChanged(event.foto(), usage && usage->used());
        break;
    }
    default:
        qWarning().noquote() << "unbekanntes Event";
        break;
    }
}
