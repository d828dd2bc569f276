#pragma once

#include "KyGeoPosition.h"
#include "KyGeoPositionRect.h"
#include "KyLatitudeList.h"
#include "KyLongitudeList.h"
#include "kygeolocation_export.h"

#include <QList>
#include <QPainterPath>

class KYGEOLOCATION_EXPORT KyGeoPositionList : public QList<KyGeoPosition>
{
public:
    using QList<KyGeoPosition>::QList;
    KyGeoPositionList() = default;
    KyGeoPositionList(const KyGeoPositionList &) = default;
    KyGeoPositionList(KyGeoPositionList &&) = default;
    KyGeoPositionList &operator=(const KyGeoPositionList &) = default;
    KyGeoPositionList &operator=(KyGeoPositionList &&) = default;
    virtual ~KyGeoPositionList();

    // The plain mean of the stored coordinates, invalid positions included;
    // unset for an empty list.
    KyGeoPosition average() const;
    // Invalid positions left out; longitudes grow by the date-line rules.
    KyGeoPositionRect boundingBox() const;
    KyGeoPosition center() const;

    KyLatitudeList latitudes() const;
    KyLongitudeList longitudes() const;

    // In degrees (x = longitude, y = latitude), through every position.
    QPainterPath toPainterPath() const;

    // Keeps the positions p for which
    //   (p.distance(average) > factor × p.distance(centre of bounding box)) == keepFar,
    // in list order; lists shorter than minimumCount come back whole.
    // With keepFar false this drops positions far away from the others: a
    // stray position pulls the centre of the bounding box halfway towards
    // itself, the average much less, so it lies nearer to that centre.
    KyGeoPositionList filterStrayPositions(double factor, bool keepFar, int minimumCount) const;
};
