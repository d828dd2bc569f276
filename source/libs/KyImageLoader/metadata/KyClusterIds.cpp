#include "KyClusterIds.h"

#include <QSet>

template class QList<KyClusterId>;

QString KyClusterIds::toSqlIdList() const
{
    return toStringList().join(QLatin1Char(','));
}

QStringList KyClusterIds::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (const KyClusterId &id : *this)
        texts.append(id.toString());
    return texts;
}

KyClusterIds KyClusterIds::excludeClusterIds(const KyClusterIds &excluded) const
{
    const QSet<KyClusterId> drop(excluded.cbegin(), excluded.cend());
    KyClusterIds kept;
    for (const KyClusterId &id : *this) {
        if (!drop.contains(id))
            kept.append(id);
    }
    return kept;
}

KyClusterIds KyClusterIds::filterUnnamedClusterId() const
{
    return excludeClusterIds(KyClusterIds(QList<KyClusterId>{KyClusterId::unnamedClusterId()}));
}
