#include "KyPriceClass.h"

KyPriceClass::KyPriceClass(const QString &code)
    : m_code(code)
{
}

KyPriceClass KyPriceClass::create(const QString &code)
{
    return KyPriceClass(code);
}

bool KyPriceClass::isFree() const
{
    return m_code.isEmpty() || m_code.startsWith(QLatin1Char('0'));
}

uint qHash(const KyPriceClass &priceClass, uint seed) noexcept
{
    return qHash(priceClass.toString(), 0) ^ seed;
}

QDebug operator<<(QDebug debug, const KyPriceClass &priceClass)
{
    return debug << priceClass.toString();
}
