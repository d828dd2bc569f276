#include "KyImageId.h"

#include <QDataStream>
#include <QDebug>

QDataStream &KyImageId::operator<<(QDataStream &stream) const
{
    stream << toString();
    return stream;
}

QDebug operator<<(QDebug debug, const KyImageId &id)
{
    debug << id.toString();
    return debug;
}
