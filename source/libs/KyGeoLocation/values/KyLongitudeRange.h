#pragma once

#include "KyLongitude.h"
#include "KyRange.h"
#include "kygeolocation_export.h"

class QUrlQuery;

extern template class KYGEOLOCATION_EXPORT KyRange<KyLongitude>;

// West (minimum) to east (maximum).
//
// A west end greater than the east end means the range lies across the 180°
// meridian and covers west … 180 and -180 … east. Containment, centre,
// expansion and overlap know about that; the template's other operations
// (ordering, intersection, expandedTo) treat the ends as plain numbers.
class KYGEOLOCATION_EXPORT KyLongitudeRange : public KyRange<KyLongitude>
{
public:
    KyLongitudeRange() = default;
    KyLongitudeRange(const KyLongitude &west, const KyLongitude &east);
    // Implicit: the template's own operations hand back the base type.
    KyLongitudeRange(const KyRange<KyLongitude> &range);
    KyLongitudeRange(const KyLongitudeRange &) = default;
    KyLongitudeRange(KyLongitudeRange &&) = default;
    KyLongitudeRange &operator=(const KyLongitudeRange &) = default;
    KyLongitudeRange &operator=(KyLongitudeRange &&) = default;
    ~KyLongitudeRange() override;

    KyLongitude west() const { return m_minimum; }
    KyLongitude east() const { return m_maximum; }

    bool crossesDateLine() const { return m_minimum > m_maximum; }
    // Both ends inside -180 to 180, in either order.
    bool isValid() const override;
    // A plain difference: negative across the date line.
    KyLongitude width() const { return m_maximum - m_minimum; }
    bool coversNoMoreThanHalfOfTheEarth() const;

    using KyRange<KyLongitude>::contains;
    bool contains(const KyLongitude &value) const override;
    KyLongitude center() const override;
    using KyRange<KyLongitude>::expandTo;
    // A range across the date line grows on the side of the hemisphere the
    // value lies in; a plain range never starts to cross by expansion.
    void expandTo(const KyLongitude &value) override;
    bool intersects(const KyRange<KyLongitude> &other) const override;

    // Both ends move out by the amount, each then clamped (not wrapped) to
    // -180 and 180.
    void blowUp(const KyLongitude &amount);

    // The shorter way from one longitude to the other, across the date line
    // where that way crosses it: 170 and -170 give 170 … -170.
    static KyLongitudeRange spawn(const KyLongitude &a, const KyLongitude &b);
    // Each end by KyLongitude::parse; no reordering.
    static KyLongitudeRange parse(const QString &west, const QString &east);
    // The items "longitude_min" (west) and "longitude_max" (east).
    static KyLongitudeRange parse(const QUrlQuery &query);
    // Adds "longitude_max", then "longitude_min".
    void writeTo(QUrlQuery &query) const;
    // "west - east", each in KyLongitude::toString(nautical).
    QString toString(bool nautical) const;
};

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyLongitudeRange &range);

Q_DECLARE_METATYPE(KyLongitudeRange)
