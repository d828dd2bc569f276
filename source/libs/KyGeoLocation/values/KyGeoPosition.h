#pragma once

#include "KyGeoPositionImpl.h"
#include "KyLatitude.h"
#include "KyLongitude.h"
#include "KySharedRecord.h"
#include "kygeolocation_export.h"

#include <QMetaType>
#include <QPointF>
#include <QString>

class QDebug;
class QDomElement;
class QUrlQuery;

// A point on the earth: latitude and longitude in decimal degrees.
//
// Valid when both coordinates are valid arcs (|value| <= 360, deliberately
// not the narrower coordinate ranges) and the position is not exactly
// (0, 0), which is what unfilled GPS records hold. The default position is
// unset (720, 720). Nothing reports errors: unreadable input gives an invalid
// position and callers test isValid.
//
// Equality is tolerant (1e-6 degrees per coordinate) while hashValue hashes
// the exact sum, so two equal positions may land in different buckets of a
// hash; sets of positions work for positions that come from the same source.
class KYGEOLOCATION_EXPORT KyGeoPosition
{
public:
    KyGeoPosition();
    KyGeoPosition(const KyLatitude &latitude, const KyLongitude &longitude);
    KyGeoPosition(double latitude, double longitude);
    // A reference that is not exactly 'N' (respectively 'E') negates the value,
    // the form of Exif GPS tags.
    KyGeoPosition(double latitude, char latitudeReference, double longitude, char longitudeReference);
    KyGeoPosition(const KyGeoPosition &other);
    // Leaves the source without a record: it may only be destroyed or assigned to.
    KyGeoPosition(KyGeoPosition &&other) noexcept;
    KyGeoPosition &operator=(const KyGeoPosition &other);
    KyGeoPosition &operator=(KyGeoPosition &&other) noexcept;
    virtual ~KyGeoPosition();

    void swap(KyGeoPosition &other) noexcept { d.swap(other.d); }

    // (0, 0): not valid.
    static KyGeoPosition null();

    KyLatitude latitude() const;
    KyLongitude longitude() const;
    void setLatitude(const KyLatitude &latitude);
    void setLongitude(const KyLongitude &longitude);

    bool isValid() const;

    bool operator==(const KyGeoPosition &other) const;
    bool operator!=(const KyGeoPosition &other) const { return !(*this == other); }
    // By latitude, then (for tolerant-equal latitudes) by longitude.
    bool operator<(const KyGeoPosition &other) const;
    bool operator>(const KyGeoPosition &other) const;

    KyGeoPosition operator+(const KyGeoPosition &other) const;
    // Division by 0.0 gives the unset position.
    KyGeoPosition operator/(double divisor) const;
    // Return the new value by value, not a reference.
    KyGeoPosition operator+=(const KyGeoPosition &other);
    KyGeoPosition operator/=(double divisor);

    // Great-circle distance in kilometres (haversine on a sphere of
    // 6370 km); 6370000.0 when either position is invalid.
    double distance(const KyGeoPosition &other) const;
    uint hashValue() const;

    bool isNorthOf(const KyGeoPosition &other) const;
    bool isNorthOf(const KyLatitude &latitude) const;
    bool isSouthOf(const KyGeoPosition &other) const;
    bool isSouthOf(const KyLatitude &latitude) const;
    // Along the shorter way round, less than 180 degrees.
    bool isEastOf(const KyGeoPosition &other) const;
    bool isEastOf(const KyLongitude &longitude) const;
    bool isWestOf(const KyGeoPosition &other) const;
    bool isWestOf(const KyLongitude &longitude) const;
    bool isInNorthernHemisphere() const;
    bool isInSouthernHemisphere() const;
    bool isInEasternHemisphere() const;
    bool isInWesternHemisphere() const;

    // Negative kilometres move south or west. The result is neither bounded
    // nor normalised.
    KyGeoPosition moveNorthBy(double kilometres) const;
    KyGeoPosition moveEastBy(double kilometres) const;
    // The longitude wrapped into -180 to 180; the latitude untouched.
    KyGeoPosition normalized() const;
    // Moves the latitude 0.01 degrees off a pole it reaches or passes.
    void catchLatitude();

    // x = longitude, y = latitude.
    QPointF toPointF() const;

    // true: the nautical texts joined by "<br>" for rich text (valid
    // positions only); false: "N48.13700000; E11.57500000".
    QString toString(bool forDisplay) const;
    // Typed coordinates: "48.137 11.575", "N48.137 E11.575", "S33.87 W151.21".
    static KyGeoPosition parse(const QString &text);
    // Degree, minute and second parts: "48,8,13.2 N; 11,34,30 E".
    static KyGeoPosition fromString(const QString &text);
    // The attributes prefix + "latitude" and prefix + "longitude"; a missing
    // attribute gives an invalid position.
    static KyGeoPosition fromXml(const QDomElement &element, const QString &prefix = QString());
    // The attributes "latitude" and "longitude"; an invalid position writes
    // nothing and leaves existing attributes alone.
    void writeToXml(QDomElement &element) const;
    // The items "latitude" and "longitude", invalid positions included.
    void writeTo(QUrlQuery &query) const;

protected:
    KyLatitude latitudeDeviation(double kilometres) const;
    KyLongitude longitudeDeviation(double kilometres) const;

private:
    KySharedRecord<KyGeoPositionImpl> d;
};

Q_DECLARE_SHARED(KyGeoPosition)
Q_DECLARE_METATYPE(KyGeoPosition)

// Hashed containers use the position's own hash; the seed is not mixed in.
inline uint qHash(const KyGeoPosition &position, uint = 0)
{
    return position.hashValue();
}

KYGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const KyGeoPosition &position);
