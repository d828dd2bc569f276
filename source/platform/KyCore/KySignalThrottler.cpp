#include "KySignalThrottler.h"

#include <atomic>

namespace {
std::atomic<bool> s_throttlerPassThru{false};
}

KySignalThrottler::KySignalThrottler(std::function<void()> callback, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_callback(std::move(callback))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(qMax(0, intervalMs));
    connect(&m_timer, &QTimer::timeout, this, &KySignalThrottler::fire);
}

KySignalThrottler::~KySignalThrottler() = default;

void KySignalThrottler::signalIn()
{
    if (s_throttlerPassThru.load(std::memory_order_relaxed)) {
        // A request already waiting is answered by this very call.
        m_timer.stop();
        fire();
        return;
    }
    if (!m_timer.isActive())
        m_timer.start();
}

bool KySignalThrottler::setPassThru(bool passThru)
{
    return s_throttlerPassThru.exchange(passThru);
}

bool KySignalThrottler::isPassThru()
{
    return s_throttlerPassThru.load(std::memory_order_relaxed);
}

void KySignalThrottler::fire()
{
    if (m_callback)
        m_callback();
}
