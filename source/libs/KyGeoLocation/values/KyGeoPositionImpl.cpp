#include "KyGeoPositionImpl.h"

#include <QDomElement>
#include <QHash>
#include <QUrlQuery>

#include <cmath>

const double KyGeoPositionImpl::EARTHRADIUS = 6370.0;
const double KyGeoPositionImpl::ARCMINUTELENGTH = 1.852;
const double KyGeoPositionImpl::PI = 3.14159265359;
const double KyGeoPositionImpl::_2PiR = 111.1774733520461;
const double KyGeoPositionImpl::NoDistance = 6370000.0;

KyGeoPositionImpl::KyGeoPositionImpl(const KyLatitude &latitude, const KyLongitude &longitude)
    : m_longitude(longitude)
    , m_latitude(latitude)
{
}

KyGeoPositionImpl::KyGeoPositionImpl(const KyGeoPositionImpl &other)
    : QSharedData(other)
    , m_longitude(other.m_longitude)
    , m_latitude(other.m_latitude)
{
}

KyGeoPositionImpl::~KyGeoPositionImpl() = default;

bool KyGeoPositionImpl::isValid() const
{
    // Exactly (0, 0) is what an unfilled GPS record holds.
    return m_latitude.isValid() && m_longitude.isValid() && !(m_latitude.isNull() && m_longitude.isNull());
}

bool KyGeoPositionImpl::operator==(const KyGeoPositionImpl &other) const
{
    return m_latitude == other.m_latitude && m_longitude == other.m_longitude;
}

bool KyGeoPositionImpl::operator<(const KyGeoPositionImpl &other) const
{
    if (m_latitude == other.m_latitude)
        return m_longitude < other.m_longitude;
    return m_latitude < other.m_latitude;
}

bool KyGeoPositionImpl::operator>(const KyGeoPositionImpl &other) const
{
    if (m_latitude == other.m_latitude)
        return m_longitude > other.m_longitude;
    return m_latitude > other.m_latitude;
}

double KyGeoPositionImpl::distance(const KyGeoPositionImpl &other) const
{
    if (!isValid() || !other.isValid())
        return NoDistance;
    // The longitude difference is not wrapped: sin² of half of it is the same
    // for d and 360 - d.
    const double deltaLatitude = m_latitude.absDistance(other.m_latitude).radians();
    const double deltaLongitude = m_longitude.absDistance(other.m_longitude).radians();
    const double sinLatitude = std::sin(deltaLatitude / 2.0);
    const double sinLongitude = std::sin(deltaLongitude / 2.0);
    double a = sinLatitude * sinLatitude
        + std::cos(m_latitude.radians()) * std::cos(other.m_latitude.radians()) * sinLongitude * sinLongitude;
    // Rounding may push antipodal points just beyond 1, where the root fails.
    a = qBound(0.0, a, 1.0);
    const double c = 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
    return c * EARTHRADIUS;
}

uint KyGeoPositionImpl::hashValue() const
{
    return qHash(m_latitude.decimalDegrees() + m_longitude.decimalDegrees(), 0);
}

KyLatitude KyGeoPositionImpl::latitudeDeviation(double kilometres) const
{
    if (kilometres == 0.0)
        return KyLatitude(0.0);
    return KyLatitude(kilometres / ARCMINUTELENGTH / 60.0);
}

KyLongitude KyGeoPositionImpl::longitudeDeviation(double kilometres) const
{
    if (kilometres == 0.0)
        return KyLongitude(0.0);
    return KyLongitude(kilometres / (std::cos(m_latitude.decimalDegrees() * PI / 180.0) * _2PiR));
}

void KyGeoPositionImpl::catchLatitude()
{
    m_latitude = m_latitude.catchOutOfBound();
}

QString KyGeoPositionImpl::toString(bool forDisplay) const
{
    if (forDisplay && m_latitude.isValid() && m_longitude.isValid())
        return m_latitude.toString(true) + QStringLiteral("<br>") + m_longitude.toString(true);
    return m_latitude.toString(false) + QStringLiteral("; ") + m_longitude.toString(false);
}

void KyGeoPositionImpl::writeTo(QUrlQuery &query) const
{
    m_latitude.writeTo(query, QStringLiteral("latitude"));
    m_longitude.writeTo(query, QStringLiteral("longitude"));
}

void KyGeoPositionImpl::writeToXml(QDomElement &element) const
{
    if (!isValid())
        return;
    element.setAttribute(QStringLiteral("latitude"), m_latitude.decimalDegrees());
    element.setAttribute(QStringLiteral("longitude"), m_longitude.decimalDegrees());
}
