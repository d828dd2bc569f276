#pragma once

#include "KyLatitude.h"
#include "KyLongitude.h"
#include "kygeolocation_export.h"

#include <QPointF>
#include <QSharedData>
#include <QString>

class QDomElement;
class QUrlQuery;

// The shared record behind KyGeoPosition, which forwards to it; the rules of
// every operation are documented there. Public because the earth constants
// are used wherever kilometres meet degrees.
class KYGEOLOCATION_EXPORT KyGeoPositionImpl : public QSharedData
{
public:
    // Kilometres.
    static const double EARTHRADIUS;
    // Kilometres per arc minute of a great circle: one nautical mile.
    static const double ARCMINUTELENGTH;
    // The rounded π of the longitude deviation; kept so that moves by
    // kilometres give the same degrees as they always did.
    static const double PI;
    // Kilometres per degree of a great circle: 2 × PI × EARTHRADIUS / 360.
    static const double _2PiR;
    // Distance to or from an invalid position: beyond every real distance.
    static const double NoDistance;

    KyGeoPositionImpl() = default;
    KyGeoPositionImpl(const KyLatitude &latitude, const KyLongitude &longitude);
    KyGeoPositionImpl(const KyGeoPositionImpl &other);
    virtual ~KyGeoPositionImpl();

    KyLatitude latitude() const { return m_latitude; }
    KyLongitude longitude() const { return m_longitude; }
    void setLatitude(const KyLatitude &latitude) { m_latitude = latitude; }
    void setLongitude(const KyLongitude &longitude) { m_longitude = longitude; }

    bool isValid() const;
    bool operator==(const KyGeoPositionImpl &other) const;
    bool operator<(const KyGeoPositionImpl &other) const;
    bool operator>(const KyGeoPositionImpl &other) const;

    double distance(const KyGeoPositionImpl &other) const;
    uint hashValue() const;

    bool isNorthOf(const KyLatitude &latitude) const { return m_latitude.isNorthOf(latitude); }
    bool isSouthOf(const KyLatitude &latitude) const { return m_latitude.isSouthOf(latitude); }
    bool isEastOf(const KyLongitude &longitude) const { return m_longitude.isEastOf(longitude); }
    bool isWestOf(const KyLongitude &longitude) const { return m_longitude.isWestOf(longitude); }
    bool isInNorthernHemisphere() const { return m_latitude.isInNorthernHemisphere(); }
    bool isInSouthernHemisphere() const { return m_latitude.isInSouthernHemisphere(); }
    bool isInEasternHemisphere() const { return m_longitude.isInEasternHemisphere(); }
    bool isInWesternHemisphere() const { return m_longitude.isInWesternHemisphere(); }

    KyLatitude latitudeDeviation(double kilometres) const;
    KyLongitude longitudeDeviation(double kilometres) const;
    void catchLatitude();

    QPointF toPointF() const { return QPointF(m_longitude.decimalDegrees(), m_latitude.decimalDegrees()); }
    QString toString(bool forDisplay) const;
    void writeTo(QUrlQuery &query) const;
    void writeToXml(QDomElement &element) const;

private:
    KyLongitude m_longitude;
    KyLatitude m_latitude;
};
