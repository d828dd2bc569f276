#pragma once

#include "KyGeoArc.h"
#include "KyGeoPosition.h"
#include "KyLatitude.h"
#include "KyLatitudeRange.h"
#include "KyLongitude.h"
#include "KyLongitudeRange.h"
#include "kygeolocation_export.h"

#include <QMetaType>
#include <QString>

class QDebug;
class QUrlQuery;

// A geographic rectangle: south to north and west to east.
//
// West greater than east means the rectangle lies across the 180° meridian.
// The default rectangle is unset (720 on all four bounds): neither valid nor
// null, and the first position it is expanded to sets all bounds.
class KYGEOLOCATION_EXPORT KyGeoPositionRect
{
public:
    KyGeoPositionRect() = default;
    // Taken as given, no sorting: the south-west corner first.
    KyGeoPositionRect(const KyGeoPosition &southWest, const KyGeoPosition &northEast);
    KyGeoPositionRect(const KyLatitudeRange &latitudes, const KyLongitudeRange &longitudes);
    KyGeoPositionRect(const KyGeoPositionRect &) = default;
    KyGeoPositionRect(KyGeoPositionRect &&) = default;
    KyGeoPositionRect &operator=(const KyGeoPositionRect &) = default;
    KyGeoPositionRect &operator=(KyGeoPositionRect &&) = default;
    virtual ~KyGeoPositionRect();

    // The rectangle between two arbitrary corners, along the shorter way in
    // longitude.
    static KyGeoPositionRect spawn(const KyGeoPosition &a, const KyGeoPosition &b);
    // The default map region: 40 to 60 north, 10 west to 30 east.
    static KyGeoPositionRect europeanUnion();
    bool isDefault() const;

    bool operator==(const KyGeoPositionRect &other) const;
    bool operator!=(const KyGeoPositionRect &other) const { return !(*this == other); }
    KyGeoPositionRect operator+(const KyGeoPositionRect &other) const;

    // Invalid input is ignored.
    void expandTo(const KyGeoPositionRect &other);
    void expandTo(const KyGeoPosition &position);

    // North and east grow by the degrees, south and west shrink by them,
    // each clamped into the valid coordinates.
    void blowUp(double degrees);
    KyGeoPositionRect blownUp(double degrees) const;
    // Grown by the percentage of maxExtension, or by 0.1 degrees when the
    // rectangle has no extent. Invalid rectangles come back unchanged.
    KyGeoPositionRect withPadding(double percent) const;
    // Grown by one degree when smaller than one degree.
    KyGeoPositionRect toReasonableSize() const;
    bool isVerySmall() const;

    // The larger of the plain latitude and longitude differences (no
    // wrapping: a rectangle across the date line reports its long side).
    KyGeoArc maxExtension() const;
    // Square degrees; negative across the date line.
    double estimatedSize() const;
    KyGeoPosition center() const;

    bool contains(const KyGeoPosition &position) const;
    bool contains(const KyGeoPositionRect &other) const;

    KyLatitude north() const { return m_latitudes.north(); }
    KyLatitude south() const { return m_latitudes.south(); }
    KyLongitude east() const { return m_longitudes.east(); }
    KyLongitude west() const { return m_longitudes.west(); }
    KyGeoPosition northWest() const { return KyGeoPosition(north(), west()); }
    KyGeoPosition southEast() const { return KyGeoPosition(south(), east()); }
    KyLatitudeRange latitudeRange() const { return m_latitudes; }
    KyLongitudeRange longitudeRange() const { return m_longitudes; }

    bool isValid() const { return m_longitudes.isValid() && m_latitudes.isValid(); }
    // All four bounds zero.
    bool isNull() const;

    // The items "latitude_min", "latitude_max", "longitude_min" and
    // "longitude_max"; missing items give unset bounds.
    static KyGeoPositionRect parse(const QUrlQuery &query);
    void writeTo(QUrlQuery &query) const;
    // "south - north ; west - east".
    QString toString(bool nautical) const;

private:
    KyLatitudeRange m_latitudes;
    KyLongitudeRange m_longitudes;
};

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyGeoPositionRect &rect);

Q_DECLARE_METATYPE(KyGeoPositionRect)
