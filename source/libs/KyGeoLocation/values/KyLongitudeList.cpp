#include "KyLongitudeList.h"

KyLongitudeList::~KyLongitudeList() = default;

KyLongitude KyLongitudeList::average() const
{
    KyLongitude sum(0.0);
    for (const KyLongitude &longitude : *this)
        sum += longitude;
    return sum / double(size());
}

KyLongitude KyLongitudeList::easternBound() const
{
    if (isEmpty())
        return KyLongitude();
    KyLongitude bound = first();
    for (const KyLongitude &longitude : *this) {
        if (longitude > bound)
            bound = longitude;
    }
    return bound;
}

KyLongitude KyLongitudeList::westernBound() const
{
    if (isEmpty())
        return KyLongitude();
    KyLongitude bound = first();
    for (const KyLongitude &longitude : *this) {
        if (longitude < bound)
            bound = longitude;
    }
    return bound;
}

KyLongitudeList KyLongitudeList::onlyEasternHemisphere() const
{
    KyLongitudeList result;
    for (const KyLongitude &longitude : *this) {
        if (longitude.isInEasternHemisphere())
            result.append(longitude);
    }
    return result;
}

KyLongitudeList KyLongitudeList::onlyWesternHemisphere() const
{
    KyLongitudeList result;
    for (const KyLongitude &longitude : *this) {
        if (longitude.isInWesternHemisphere())
            result.append(longitude);
    }
    return result;
}

KyRange<KyLongitude> KyLongitudeList::naiveRange() const
{
    return KyRange<KyLongitude>(westernBound(), easternBound());
}

KyRange<KyLongitude> KyLongitudeList::effectiveRange() const
{
    const KyLongitudeList western = onlyWesternHemisphere();
    const KyLongitudeList eastern = onlyEasternHemisphere();
    if (western.isEmpty() || eastern.isEmpty())
        return naiveRange();
    // Group averages more than half a turn apart lie nearer to each other
    // across the date line than across the null meridian.
    if (eastern.average().absDistance(western.average()) <= KyGeoArc(180.0))
        return naiveRange();
    return KyRange<KyLongitude>(eastern.westernBound(), western.easternBound());
}
