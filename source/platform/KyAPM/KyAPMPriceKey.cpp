#include "KyAPMPriceKey.h"

#include <QHash>

KyAPMPriceKey::KyAPMPriceKey(const QString &name)
    : m_name(name)
{
}

uint qHash(const KyAPMPriceKey &key, uint seed) noexcept
{
    return qHash(key.name(), seed);
}
