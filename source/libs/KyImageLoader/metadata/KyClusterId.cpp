#include "KyClusterId.h"

#include <QDataStream>
#include <QDebug>

namespace {
// Registered before main so that queued connections and QVariant conversions
// by name work before anyone has built a variant.
const int kyClusterIdMetaType = qRegisterMetaType<KyClusterId>("KyClusterId");
}

QVariant KyClusterId::toVariant() const
{
    return QVariant::fromValue(*this);
}

QDataStream &KyClusterId::operator<<(QDataStream &stream) const
{
    stream << toString();
    return stream;
}

QDebug operator<<(QDebug debug, const KyClusterId &id)
{
    debug << id.toString();
    return debug;
}
