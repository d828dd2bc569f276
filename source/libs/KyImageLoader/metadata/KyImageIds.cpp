#include "KyImageIds.h"

template class QList<KyImageId>;

QString KyImageIds::toSqlIdList() const
{
    return toStringList().join(QLatin1Char(','));
}

QStringList KyImageIds::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (const KyImageId &id : *this)
        texts.append(id.toString());
    return texts;
}
