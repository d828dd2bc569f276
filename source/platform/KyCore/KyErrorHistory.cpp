#include "KyErrorHistory.h"

#include <QStringList>

KyErrorHistory::KyErrorHistory() = default;

KyErrorHistory::~KyErrorHistory() = default;

void KyErrorHistory::append(const KyErrorEvent &event)
{
    QMutexLocker lock(&m_mutex);
    m_events.append(event);
}

void KyErrorHistory::append(KyErrorType type, const QString &text, int number)
{
    append(KyErrorEvent(type, text, number));
}

QVector<KyErrorEvent> KyErrorHistory::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

bool KyErrorHistory::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_events.isEmpty();
}

void KyErrorHistory::clear()
{
    QMutexLocker lock(&m_mutex);
    m_events.clear();
}

QString KyErrorHistory::toString() const
{
    QStringList lines;
    for (const KyErrorEvent &event : events()) {
        lines << (event.number() == 0 ? event.text()
                                      : QStringLiteral("%1 (%2)").arg(event.text()).arg(event.number()));
    }
    return lines.join(QLatin1Char('\n'));
}
