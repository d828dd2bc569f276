#pragma once

#include "KyFoto.h"
#include "kyfoto_export.h"

#include <QObject>
#include <QSize>

class KyFotoChangeDispatcher;
class KyFotoEvent;

// What an interested object owns to hear about photos: register photos, then
// connect to the signals, which are emitted in the sender's thread (receivers
// elsewhere connect queued). Destroying a listener unregisters it and waits
// for deliveries to it running in other threads.
class KYFOTO_EXPORT KyFotoChangeListener : public QObject
{
    Q_OBJECT

public:
    // The dispatcher singleton when none is given.
    explicit KyFotoChangeListener(KyFotoChangeDispatcher *dispatcher = nullptr);
    explicit KyFotoChangeListener(const KyFoto &foto, KyFotoChangeDispatcher *dispatcher = nullptr);
    ~KyFotoChangeListener() override;

    // Invalid photos are ignored.
    void add(const KyFoto &foto);
    void add(const QList<KyFoto> &fotos);
    void remove(const KyFoto &foto);
    void remove(const QList<KyFoto> &fotos);
    void set(const KyFoto &foto);
    void set(const QList<KyFoto> &fotos);
    void clear();

    void handleKyFotoEvent(const KyFotoEvent &event);

    bool operator==(const KyFotoChangeListener &other) const { return m_id == other.m_id; }
    unsigned int id() const { return m_id; }

signals:
    void noticeNewAvailableBitmap(KyFoto theFoto, QSize s);
    void metaDataAvailable(KyFoto theFoto);
    void usageChanged(KyFoto theFoto, bool w);

protected:
    KyFotoChangeDispatcher *dispatcher() const { return m_dispatcher; }

private:
    KyFotoChangeDispatcher *m_dispatcher;
    const unsigned int m_id;
};
