#pragma once

#include "kygeolocation_export.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QDebug;
class QUrlQuery;

// An angle in decimal degrees: north and east positive, south and west
// negative.
//
// 720.0 is the unset value. It lies outside every valid range, so whatever
// could not be read or computed (failed parsing, division by zero) simply
// tests as not valid; no operation reports errors otherwise.
//
// Equality is tolerant (a difference below 1e-6 degrees, some centimetres on
// the ground), because coordinates pass through decimal texts and floating
// point sums; < and > stay exact so that sorting stays a strict order.
class KYGEOLOCATION_EXPORT KyGeoArc
{
    Q_DECLARE_TR_FUNCTIONS(KyGeoArc)

public:
    static constexpr double UnsetValue = 720.0;
    static constexpr double Tolerance = 1e-6;

    KyGeoArc() = default;
    explicit KyGeoArc(double decimalDegrees);
    // No sign handling: a southern or western angle passes all parts negative.
    KyGeoArc(int degree, int minute, double second);
    KyGeoArc(const KyGeoArc &) = default;
    KyGeoArc(KyGeoArc &&) = default;
    // Copies the value only: a latitude stays a latitude.
    KyGeoArc &operator=(const KyGeoArc &) = default;
    KyGeoArc &operator=(KyGeoArc &&) = default;
    virtual ~KyGeoArc();

    // A valid zero angle, unlike the unset default.
    static KyGeoArc null() { return KyGeoArc(0.0); }

    double decimalDegrees() const { return m_value; }
    double degreeF() const { return m_value; }
    // Computed from the arguments; this arc is not read.
    double decimalDegrees(int degree, int minute, double second) const;
    void setDecimalDegrees(double decimalDegrees) { m_value = decimalDegrees; }
    void setDegree(int degree, int minute, double second);

    // Whole degrees, truncated toward zero.
    int degree() const;
    // Whole minutes with the sign of the value (-48.5 gives -30).
    int minute() const;
    // Minutes with their fraction, never negative.
    double minuteF() const;
    // Remaining seconds, with the sign of the value.
    double secondF() const;

    double radians() const;
    static KyGeoArc fromRadians(double radians);

    bool isNull() const { return m_value == 0.0; }
    // -360 to 360; deliberately wider than latitudes and longitudes, which
    // add isInValidRange.
    bool isValid() const { return m_value >= -360.0 && m_value <= 360.0; }

    bool operator==(const KyGeoArc &other) const;
    bool operator!=(const KyGeoArc &other) const { return !(*this == other); }
    bool operator<(const KyGeoArc &other) const { return m_value < other.m_value; }
    bool operator>(const KyGeoArc &other) const { return m_value > other.m_value; }
    bool operator<=(const KyGeoArc &other) const { return *this < other || *this == other; }
    bool operator>=(const KyGeoArc &other) const { return *this > other || *this == other; }

    KyGeoArc operator+(const KyGeoArc &other) const { return KyGeoArc(m_value + other.m_value); }
    KyGeoArc operator-(const KyGeoArc &other) const { return KyGeoArc(m_value - other.m_value); }
    KyGeoArc operator*(double factor) const { return KyGeoArc(m_value * factor); }
    // Division by 0.0 gives the unset value instead of an infinity.
    KyGeoArc operator/(double divisor) const { return KyGeoArc(quotient(m_value, divisor)); }
    KyGeoArc &operator+=(const KyGeoArc &other);
    KyGeoArc absDistance(const KyGeoArc &other) const;

    // Decimal degrees with 16 digits after the point.
    QString toString() const;
    QVariant toVariant() const { return QVariant(m_value); }
    // A null variant gives the unset value.
    static KyGeoArc fromVariant(const QVariant &variant);

    // "d": 48.14° N; "dm": 48° 8.23' N; anything else: 48° 8' 13.92" N.
    // Numbers are written without sign, the hemisphere letter carries it.
    QString humanReadable(const QString &format, int precision) const;
    // The three rationals of an Exif GPS coordinate, "48/1 8/1 1392000/100000";
    // the hemisphere goes into its own tag.
    QString toExifRational() const;
    // Comma-separated degree, minute and second with hemisphere letters
    // anywhere: "48,8,13.2 N". Anything with fewer than three numbers is unset.
    static KyGeoArc fromString(const QString &text);
    void writeTo(QUrlQuery &query, const QString &key) const;

protected:
    // The hemisphere letter of the value; a bare angle has none.
    virtual QString directionIndicator() const;

    static double quotient(double value, double divisor);
    // Truncation toward zero that stays defined for values beyond int.
    static int truncated(double value);
    // Shifted by whole steps into -bound … bound (the ends themselves stay);
    // non-finite values come back unchanged.
    static double shiftedInto(double value, double bound, double step);

    double m_value = UnsetValue;
};

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyGeoArc &arc);

Q_DECLARE_METATYPE(KyGeoArc)
