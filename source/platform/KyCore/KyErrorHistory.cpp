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

void KyErrorHistory::appendCouldNotOpenFileForReadWriteAccess(const QFileInfo &file)
{
    append(KyErrorType::FileNotWritable,
           QStringLiteral("Could not open file for read/write access: %1").arg(file.absoluteFilePath()));
}

void KyErrorHistory::appendCouldNotDeleteFile(const QFileInfo &file)
{
    append(KyErrorType::FileNotWritable, QStringLiteral("Could not delete file: %1").arg(file.absoluteFilePath()));
}

void KyErrorHistory::appendCouldNotCopyFile(const QFileInfo &source, const QFileInfo &target)
{
    append(KyErrorType::FileNotWritable, QStringLiteral("Could not copy file %1 to %2")
                                             .arg(source.absoluteFilePath(), target.absoluteFilePath()));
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
