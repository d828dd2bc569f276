#pragma once

#include "kycore_export.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Merges requests that follow each other closely into one later call of a
// callback. The first request arms a single-shot timer; requests arriving
// before it fires are absorbed, so a listener sees at most one call per
// interval even while a drag produces a request per mouse move (the interval
// is not restarted, so a steady stream still gets through regularly).
//
// Lives in the thread that created it; requests come from that thread and
// the callback runs from its event loop.
class KYCORE_EXPORT KySignalThrottler : public QObject
{
    Q_OBJECT

public:
    KySignalThrottler(std::function<void()> callback, int intervalMs, QObject *parent = nullptr);
    ~KySignalThrottler() override;

    void signalIn();
    bool isPending() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

    // While set, every request calls the callback at once, for batch work
    // and tests that must see each change in order. Returns the former value.
    static bool setPassThru(bool passThru);
    static bool isPassThru();

private:
    void fire();

    std::function<void()> m_callback;
    QTimer m_timer;
};
