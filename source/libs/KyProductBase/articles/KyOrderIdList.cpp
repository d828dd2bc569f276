#include "KyOrderIdList.h"

QString KyOrderIdList::toString() const
{
    QStringList ids;
    for (const KyOrderId &id : *this) {
        if (id.isValid())
            ids << id.toString();
    }
    return ids.join(QLatin1Char(','));
}
