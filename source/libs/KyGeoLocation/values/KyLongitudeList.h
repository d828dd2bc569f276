#pragma once

#include "KyLongitude.h"
#include "KyLongitudeRange.h"
#include "kygeolocation_export.h"

#include <QList>

class KYGEOLOCATION_EXPORT KyLongitudeList : public QList<KyLongitude>
{
public:
    using QList<KyLongitude>::QList;
    KyLongitudeList() = default;
    KyLongitudeList(const KyLongitudeList &) = default;
    KyLongitudeList(KyLongitudeList &&) = default;
    KyLongitudeList &operator=(const KyLongitudeList &) = default;
    KyLongitudeList &operator=(KyLongitudeList &&) = default;
    virtual ~KyLongitudeList();

    // Unset for an empty list.
    KyLongitude average() const;
    KyLongitude easternBound() const;
    KyLongitude westernBound() const;

    KyLongitudeList onlyEasternHemisphere() const;
    KyLongitudeList onlyWesternHemisphere() const;

    // The smallest range holding all values; when the values cluster on both
    // sides of the 180° meridian, a range across it (minimum > maximum).
    // Build a KyLongitudeRange from it for the date-line rules.
    KyRange<KyLongitude> effectiveRange() const;

protected:
    KyRange<KyLongitude> naiveRange() const;
};
