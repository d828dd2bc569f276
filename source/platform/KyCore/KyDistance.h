#pragma once

#include "KyDistanceUnit.h"
#include "kycore_export.h"

#include <QMetaType>
#include <QString>

// A length: a number in a unit.
//
// The number keeps the unit it was given in, so a length read in points
// comes back as the same number of points; conversions to other units go
// through exact ratios of the base unit (see KyDistanceUnit). Comparisons
// and arithmetic work across units. The plain value() is the length in base
// units, the unit page geometry uses.
//
// Two plain members: cheaper to copy than a shared record would be.
class KYCORE_EXPORT KyDistance
{
public:
    KyDistance() = default;
    // A bare number counts base units.
    explicit KyDistance(double baseUnits);
    KyDistance(double value, const KyDistanceUnit &unit);

    KyDistanceUnit unit() const { return KyDistanceUnit(m_unit); }

    // NaN when this length or the asked unit is not a single known unit.
    double value(const KyDistanceUnit &unit = KyDistanceUnitBase) const;
    KyDistance to(const KyDistanceUnit &unit) const;

    // Whole base units, truncated towards zero. A length that is a whole
    // number of base units up to rounding noise of the conversion counts as
    // that number (2.54 cm is 254, not 253). 0 for an invalid length; clamped
    // to the int range.
    int toBaseUnits() const;

    bool isNull() const { return m_value == 0.0; }
    // A finite number in a known unit.
    bool isValid() const;

    // Equal up to the noise of unit conversions.
    bool fuzzyCompare(const KyDistance &other) const;

    // The number in the given unit with the given count of decimals, in the
    // default locale, followed by a blank and the unit's name when asked.
    QString describe(const KyDistanceUnit &unit, int precision = 1, bool withUnit = true) const;

    // Sums and differences keep the unit of the left operand.
    KyDistance operator+(const KyDistance &other) const;
    KyDistance operator-(const KyDistance &other) const;
    KyDistance operator-() const { return KyDistance(-m_value, m_unit); }
    KyDistance operator*(double factor) const { return KyDistance(m_value * factor, m_unit); }
    KyDistance operator/(double divisor) const { return KyDistance(m_value / divisor, m_unit); }
    KyDistance &operator+=(const KyDistance &other);
    KyDistance &operator-=(const KyDistance &other);

    // Exact comparisons of the lengths, whatever their units.
    bool operator==(const KyDistance &other) const { return value() == other.value(); }
    bool operator!=(const KyDistance &other) const { return value() != other.value(); }
    bool operator<(const KyDistance &other) const { return value() < other.value(); }
    bool operator<=(const KyDistance &other) const { return value() <= other.value(); }
    bool operator>(const KyDistance &other) const { return value() > other.value(); }
    bool operator>=(const KyDistance &other) const { return value() >= other.value(); }

private:
    double m_value = 0.0;
    KyDistanceUnitEnum m_unit = KyDistanceUnitBase;
};

inline KyDistance operator*(double factor, const KyDistance &distance)
{
    return distance * factor;
}

Q_DECLARE_METATYPE(KyDistance)
