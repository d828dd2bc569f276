#pragma once

#include "KyGeoArc.h"
#include "kygeolocation_export.h"

// A latitude in decimal degrees, north positive.
class KYGEOLOCATION_EXPORT KyLatitude : public KyGeoArc
{
    Q_DECLARE_TR_FUNCTIONS(KyLatitude)

public:
    KyLatitude() = default;
    explicit KyLatitude(double decimalDegrees);
    KyLatitude(int degree, int minute, double second);
    explicit KyLatitude(const KyGeoArc &arc);
    KyLatitude(const KyLatitude &) = default;
    KyLatitude(KyLatitude &&) = default;
    KyLatitude &operator=(const KyLatitude &) = default;
    KyLatitude &operator=(KyLatitude &&) = default;
    ~KyLatitude() override;

    static KyLatitude equator() { return KyLatitude(0.0); }
    static KyLatitude northPole() { return KyLatitude(90.0); }
    static KyLatitude southPole() { return KyLatitude(-90.0); }

    KyLatitude operator+(const KyLatitude &other) const { return KyLatitude(m_value + other.m_value); }
    KyLatitude operator-(const KyLatitude &other) const { return KyLatitude(m_value - other.m_value); }
    KyLatitude operator*(double factor) const { return KyLatitude(m_value * factor); }
    KyLatitude operator/(double divisor) const { return KyLatitude(quotient(m_value, divisor)); }
    KyLatitude &operator+=(const KyLatitude &other);

    bool isNorthOf(const KyLatitude &other) const { return m_value > other.m_value; }
    bool isSouthOf(const KyLatitude &other) const { return m_value < other.m_value; }
    // The equator counts as northern.
    bool isInNorthernHemisphere() const { return !(m_value < 0.0); }
    bool isInSouthernHemisphere() const { return m_value < 0.0; }

    // -90 to 90, each end with the arc's tolerance.
    bool isInValidRange() const;
    // Clamped into -90 to 90.
    KyLatitude bounded() const;
    // Moved 0.01 degrees off a pole it reaches or passes: projections and
    // longitude deviations break down at the poles themselves.
    KyLatitude catchOutOfBound() const;
    // Shifted into -90 to 90 by steps of 180 (not reflected: 100 gives -80).
    static KyLatitude safeLatitude(double decimalDegrees);

    // "N48.137", "S33.5" or a bare number; the prefix is case-sensitive.
    // Unreadable text gives the unset value.
    static KyLatitude parse(const QString &text);
    using KyGeoArc::toString;
    // Empty for an invalid value. false: "N48.13720000"; true: the nautical
    // form "48° 8′ 13.92″ Nord" for display.
    QString toString(bool nautical) const;

protected:
    QString directionIndicator() const override;

    friend KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyLatitude &latitude);
};

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyLatitude &latitude);

Q_DECLARE_METATYPE(KyLatitude)
