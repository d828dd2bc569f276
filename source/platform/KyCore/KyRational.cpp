#include "KyRational.h"

#include <cmath>
#include <limits>

KyRational::KyRational(int numerator, int denominator)
    : m_numerator(numerator)
    , m_denominator(denominator)
{
}

KyRational::KyRational(double value, int denominator)
    : m_denominator(denominator)
{
    const double scaled = std::round(value * denominator);
    // Casting a double outside the int range (or NaN) is undefined.
    if (std::isnan(scaled))
        m_numerator = 0;
    else if (scaled >= double(std::numeric_limits<int>::max()))
        m_numerator = std::numeric_limits<int>::max();
    else if (scaled <= double(std::numeric_limits<int>::min()))
        m_numerator = std::numeric_limits<int>::min();
    else
        m_numerator = int(scaled);
}

double KyRational::value() const
{
    if (!isValid())
        return 0.0;
    return double(m_numerator) / double(m_denominator);
}

QString KyRational::toString() const
{
    return QStringLiteral("%1/%2").arg(m_numerator).arg(m_denominator);
}
