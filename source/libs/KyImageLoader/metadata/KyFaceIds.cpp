#include "KyFaceIds.h"

#include <QStringList>

#include <algorithm>

template class QSet<KyFaceId>;

KyFaceIds::KyFaceIds(const QSet<KyFaceId> &ids)
{
    for (const KyFaceId &id : ids)
        insert(id);
}

QString KyFaceIds::toString() const
{
    QList<KyFaceId> sorted(cbegin(), cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (const KyFaceId &id : sorted)
        texts.append(id.toString());
    return texts.join(QStringLiteral(", "));
}
