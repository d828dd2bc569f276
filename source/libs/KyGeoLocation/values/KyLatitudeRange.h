#pragma once

#include "KyLatitude.h"
#include "KyRange.h"
#include "kygeolocation_export.h"

class QUrlQuery;

extern template class KYGEOLOCATION_EXPORT KyRange<KyLatitude>;

// South (minimum) to north (maximum).
class KYGEOLOCATION_EXPORT KyLatitudeRange : public KyRange<KyLatitude>
{
public:
    KyLatitudeRange() = default;
    KyLatitudeRange(const KyLatitude &south, const KyLatitude &north);
    // Implicit: the template's own operations hand back the base type.
    KyLatitudeRange(const KyRange<KyLatitude> &range);
    KyLatitudeRange(const KyLatitudeRange &) = default;
    KyLatitudeRange(KyLatitudeRange &&) = default;
    KyLatitudeRange &operator=(const KyLatitudeRange &) = default;
    KyLatitudeRange &operator=(KyLatitudeRange &&) = default;
    ~KyLatitudeRange() override;

    KyLatitude south() const { return m_minimum; }
    KyLatitude north() const { return m_maximum; }

    // South not above north, both inside -90 to 90: the unset default is
    // therefore not valid.
    bool isValid() const override;
    KyLatitude height() const { return m_maximum - m_minimum; }
    // Both ends move out by the amount, each then clamped to its pole.
    void blowUp(const KyLatitude &amount);

    // The smaller latitude first.
    static KyLatitudeRange spawn(const KyLatitude &a, const KyLatitude &b);
    // Each end by KyLatitude::parse; no reordering.
    static KyLatitudeRange parse(const QString &south, const QString &north);
    // The items "latitude_min" (south) and "latitude_max" (north).
    static KyLatitudeRange parse(const QUrlQuery &query);
    // Adds "latitude_max", then "latitude_min".
    void writeTo(QUrlQuery &query) const;
    // "south - north", each in KyLatitude::toString(nautical).
    QString toString(bool nautical) const;
};

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyLatitudeRange &range);

Q_DECLARE_METATYPE(KyLatitudeRange)
