#include "KyFaceId.h"

#include <QDataStream>
#include <QDebug>

QDataStream &KyFaceId::operator<<(QDataStream &stream) const
{
    stream << toString();
    return stream;
}

QDebug operator<<(QDebug debug, const KyFaceId &id)
{
    debug << id.toString();
    return debug;
}
