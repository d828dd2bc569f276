#include "KyDistance.h"

#include <QLocale>
#include <QtGlobal>

#include <cmath>
#include <limits>

namespace {

// Base units per unit as a fraction, so that a conversion is a product of
// whole numbers followed by one division: 72 pt is exactly 254 base units.
struct BaseUnitsPer
{
    double numerator;
    double denominator;
};

bool baseUnitsPer(KyDistanceUnitEnum unit, BaseUnitsPer &ratio)
{
    switch (unit) {
    case KyDistanceUnitBase:
        ratio = {1, 1};
        return true;
    case KyDistanceUnitMillimetre:
        ratio = {10, 1};
        return true;
    case KyDistanceUnitInch:
        ratio = {254, 1};
        return true;
    case KyDistanceUnitCentimetre:
        ratio = {100, 1};
        return true;
    case KyDistanceUnitPoint:
        ratio = {254, 72};
        return true;
    case KyDistanceUnitNone:
        break;
    }
    return false;
}

} // namespace

KyDistance::KyDistance(double baseUnits)
    : m_value(baseUnits)
{
}

KyDistance::KyDistance(double value, const KyDistanceUnit &unit)
    : m_value(value)
    , m_unit(unit.value())
{
}

double KyDistance::value(const KyDistanceUnit &unit) const
{
    if (unit.value() == m_unit)
        return m_value;
    BaseUnitsPer from;
    BaseUnitsPer to;
    if (!baseUnitsPer(m_unit, from) || !baseUnitsPer(unit.value(), to))
        return std::numeric_limits<double>::quiet_NaN();
    return m_value * from.numerator * to.denominator / (from.denominator * to.numerator);
}

KyDistance KyDistance::to(const KyDistanceUnit &unit) const
{
    return KyDistance(value(unit), unit);
}

int KyDistance::toBaseUnits() const
{
    const double base = value();
    if (!std::isfinite(base))
        return 0;
    const double nearest = std::round(base);
    // Conversion noise is a few ulps; a real fraction of a base unit is far larger.
    const double whole = std::abs(base - nearest) <= 1e-9 * qMax(1.0, std::abs(base)) ? nearest : std::trunc(base);
    return int(qBound(double(std::numeric_limits<int>::min()), whole, double(std::numeric_limits<int>::max())));
}

bool KyDistance::isValid() const
{
    return std::isfinite(value());
}

bool KyDistance::fuzzyCompare(const KyDistance &other) const
{
    const double a = value();
    const double b = other.value();
    return std::abs(a - b) <= 1e-9 * qMax(1.0, qMax(std::abs(a), std::abs(b)));
}

QString KyDistance::describe(const KyDistanceUnit &unit, int precision, bool withUnit) const
{
    const QString number = QLocale().toString(value(unit), 'f', precision);
    if (!withUnit)
        return number;
    return number + QLatin1Char(' ') + unit.humanReadableName();
}

KyDistance KyDistance::operator+(const KyDistance &other) const
{
    return KyDistance(m_value + other.value(m_unit), m_unit);
}

KyDistance KyDistance::operator-(const KyDistance &other) const
{
    return KyDistance(m_value - other.value(m_unit), m_unit);
}

KyDistance &KyDistance::operator+=(const KyDistance &other)
{
    return *this = *this + other;
}

KyDistance &KyDistance::operator-=(const KyDistance &other)
{
    return *this = *this - other;
}
