#include "KyReadWarnings.h"

#include <QDebug>
#include <QHash>
#include <QVector>

namespace {

struct Collected
{
    QString message;
    qint64 count = 0;
};

// Per thread: reads on different threads never mix their counts.
struct OpenReads
{
    int depth = 0;
    QVector<Collected> inOrder;
    QHash<QString, int> indexOfKind;
};

thread_local OpenReads openReads;

void write(const Collected &entry)
{
    if (entry.count == 1)
        qWarning().noquote() << entry.message;
    else
        qWarning().noquote() << QStringLiteral("%1 (%2 times in this read)").arg(entry.message).arg(entry.count);
}

} // namespace

KyReadWarnings::KyReadWarnings()
{
    ++openReads.depth;
}

KyReadWarnings::~KyReadWarnings()
{
    if (--openReads.depth > 0)
        return;
    // Taken out first: a message handler that warns in turn must not touch
    // the list being written.
    const QVector<Collected> entries = std::move(openReads.inOrder);
    openReads.inOrder.clear();
    openReads.indexOfKind.clear();
    for (const Collected &entry : entries)
        write(entry);
}

void KyReadWarnings::warn(const QString &kind, const QString &message)
{
    if (openReads.depth == 0) {
        write({message, 1});
        return;
    }
    const auto found = openReads.indexOfKind.constFind(kind);
    if (found != openReads.indexOfKind.constEnd()) {
        ++openReads.inOrder[found.value()].count;
        return;
    }
    openReads.indexOfKind.insert(kind, openReads.inOrder.size());
    openReads.inOrder.append({message, 1});
}

QString KyReadWarnings::excerpt(const QString &input)
{
    return KyTextExcerpt::of(input);
}
