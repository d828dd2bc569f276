#include "KyGeoPositionRect.h"

#include <QDebug>
#include <QUrlQuery>

KyGeoPositionRect::KyGeoPositionRect(const KyGeoPosition &southWest, const KyGeoPosition &northEast)
    : m_latitudes(southWest.latitude(), northEast.latitude())
    , m_longitudes(southWest.longitude(), northEast.longitude())
{
}

KyGeoPositionRect::KyGeoPositionRect(const KyLatitudeRange &latitudes, const KyLongitudeRange &longitudes)
    : m_latitudes(latitudes)
    , m_longitudes(longitudes)
{
}

KyGeoPositionRect::~KyGeoPositionRect() = default;

KyGeoPositionRect KyGeoPositionRect::spawn(const KyGeoPosition &a, const KyGeoPosition &b)
{
    return KyGeoPositionRect(KyLatitudeRange::spawn(a.latitude(), b.latitude()),
                             KyLongitudeRange::spawn(a.longitude(), b.longitude()));
}

KyGeoPositionRect KyGeoPositionRect::europeanUnion()
{
    return KyGeoPositionRect(KyLatitudeRange(KyLatitude(40.0), KyLatitude(60.0)),
                             KyLongitudeRange(KyLongitude(-10.0), KyLongitude(30.0)));
}

bool KyGeoPositionRect::isDefault() const
{
    return *this == europeanUnion();
}

bool KyGeoPositionRect::operator==(const KyGeoPositionRect &other) const
{
    return m_latitudes == other.m_latitudes && m_longitudes == other.m_longitudes;
}

KyGeoPositionRect KyGeoPositionRect::operator+(const KyGeoPositionRect &other) const
{
    KyGeoPositionRect sum(*this);
    sum.expandTo(other);
    return sum;
}

void KyGeoPositionRect::expandTo(const KyGeoPositionRect &other)
{
    if (!other.isValid())
        return;
    // East before west: a range across the date line grows on the side its
    // expansion rule picks, and the order decides which end moves first.
    m_latitudes.expandTo(other.north());
    m_latitudes.expandTo(other.south());
    m_longitudes.expandTo(other.east());
    m_longitudes.expandTo(other.west());
}

void KyGeoPositionRect::expandTo(const KyGeoPosition &position)
{
    if (!position.isValid())
        return;
    m_latitudes.expandTo(position.latitude());
    m_longitudes.expandTo(position.longitude());
}

void KyGeoPositionRect::blowUp(double degrees)
{
    m_latitudes.blowUp(KyLatitude(degrees));
    m_longitudes.blowUp(KyLongitude(degrees));
}

KyGeoPositionRect KyGeoPositionRect::blownUp(double degrees) const
{
    KyGeoPositionRect copy(*this);
    copy.blowUp(degrees);
    return copy;
}

KyGeoPositionRect KyGeoPositionRect::withPadding(double percent) const
{
    if (!isValid() || percent == 0.0)
        return *this;
    const KyGeoArc extension = maxExtension();
    if (extension == KyGeoArc::null())
        return blownUp(0.1);
    return blownUp(extension.decimalDegrees() * percent / 100.0);
}

KyGeoPositionRect KyGeoPositionRect::toReasonableSize() const
{
    if (isVerySmall())
        return blownUp(1.0);
    return *this;
}

bool KyGeoPositionRect::isVerySmall() const
{
    return maxExtension() < KyGeoArc(1.0);
}

KyGeoArc KyGeoPositionRect::maxExtension() const
{
    const KyGeoArc latitudeExtent = north().absDistance(south());
    const KyGeoArc longitudeExtent = east().absDistance(west());
    return latitudeExtent > longitudeExtent ? latitudeExtent : longitudeExtent;
}

double KyGeoPositionRect::estimatedSize() const
{
    return m_longitudes.width().decimalDegrees() * m_latitudes.height().decimalDegrees();
}

KyGeoPosition KyGeoPositionRect::center() const
{
    return KyGeoPosition(m_latitudes.center(), m_longitudes.center());
}

bool KyGeoPositionRect::contains(const KyGeoPosition &position) const
{
    return m_latitudes.contains(position.latitude()) && m_longitudes.contains(position.longitude());
}

bool KyGeoPositionRect::contains(const KyGeoPositionRect &other) const
{
    return m_latitudes.contains(other.m_latitudes) && m_longitudes.contains(other.m_longitudes);
}

bool KyGeoPositionRect::isNull() const
{
    return west() == east() && south() == north() && east() == KyLongitude::nullMeridian()
        && north() == KyLatitude::equator();
}

KyGeoPositionRect KyGeoPositionRect::parse(const QUrlQuery &query)
{
    return KyGeoPositionRect(KyLatitudeRange::parse(query), KyLongitudeRange::parse(query));
}

void KyGeoPositionRect::writeTo(QUrlQuery &query) const
{
    m_latitudes.writeTo(query);
    m_longitudes.writeTo(query);
}

QString KyGeoPositionRect::toString(bool nautical) const
{
    return m_latitudes.toString(nautical) + QStringLiteral(" ; ") + m_longitudes.toString(nautical);
}

QDebug operator<<(QDebug debug, const KyGeoPositionRect &rect)
{
    debug << "Lat: " << rect.latitudeRange() << " ; Lon:" << rect.longitudeRange();
    return debug;
}
