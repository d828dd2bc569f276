#pragma once

#include "KyGeoArc.h"
#include "kygeolocation_export.h"

// A longitude in decimal degrees, east positive.
//
// Directions follow the shorter way round the earth: 10 is east of 350.
class KYGEOLOCATION_EXPORT KyLongitude : public KyGeoArc
{
    Q_DECLARE_TR_FUNCTIONS(KyLongitude)

public:
    KyLongitude() = default;
    explicit KyLongitude(double decimalDegrees);
    KyLongitude(int degree, int minute, double second);
    explicit KyLongitude(const KyGeoArc &arc);
    KyLongitude(const KyLongitude &) = default;
    KyLongitude(KyLongitude &&) = default;
    KyLongitude &operator=(const KyLongitude &) = default;
    KyLongitude &operator=(KyLongitude &&) = default;
    ~KyLongitude() override;

    static KyLongitude nullMeridian() { return KyLongitude(0.0); }
    static KyLongitude dateLine() { return KyLongitude(180.0); }
    static KyLongitude inverseDateLine() { return KyLongitude(-180.0); }

    KyLongitude operator+(const KyLongitude &other) const { return KyLongitude(m_value + other.m_value); }
    KyLongitude operator-(const KyLongitude &other) const { return KyLongitude(m_value - other.m_value); }
    KyLongitude operator*(double factor) const { return KyLongitude(m_value * factor); }
    KyLongitude operator/(double divisor) const { return KyLongitude(quotient(m_value, divisor)); }
    KyLongitude &operator+=(const KyLongitude &other);

    // Less than 180 degrees eastward (respectively westward) of the other.
    bool isEastOf(const KyLongitude &other) const;
    bool isWestOf(const KyLongitude &other) const;
    // Between -180 and 0, both excluded (and the same turned by 360);
    // 0, 180 and -180 are eastern.
    bool isInWesternHemisphere() const;
    bool isInEasternHemisphere() const { return !isInWesternHemisphere(); }

    // -180 to 180, each end with the arc's tolerance.
    bool isInValidRange() const;
    // Clamped into -180 to 180.
    KyLongitude bounded() const;
    // Wrapped into -180 to 180; 180 and -180 stay as they are.
    KyLongitude normalized() const;
    // Shifted into -180 to 180 by steps of 360.
    static KyLongitude safeLongitude(double decimalDegrees);

    // "E11.575", "W0.1275" or a bare number; the prefix is case-sensitive.
    // Unreadable text gives the unset value.
    static KyLongitude parse(const QString &text);
    using KyGeoArc::toString;
    // Empty for an invalid value. false: "E11.57500000"; true: the nautical
    // form "11° 34′ 30″ Ost" for display.
    QString toString(bool nautical) const;

protected:
    QString directionIndicator() const override;

    friend KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyLongitude &longitude);
};

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyLongitude &longitude);

Q_DECLARE_METATYPE(KyLongitude)
