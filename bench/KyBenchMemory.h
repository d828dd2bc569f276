#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// Kilobytes of one line of /proc/self/status ("VmHWM", "VmRSS"); -1 when it
// cannot be read. The benches measure peaks in child processes with it, since
// the high-water mark of a process never goes down.
inline long kyBenchStatusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
