#include "KyMapProjection.h"

#include "KyMath.h"

#include <cmath>
#include <limits>

namespace {

const double Pi = 3.141592653589793;

// Truncation toward zero into the int range; casting a double beyond it, or
// NaN, would be undefined. NaN goes to the lowest end, far outside every
// image, never onto a real pixel. The lowest end is one above the smallest
// int: Qt's qRound (QPointF::toPoint) converts a negative value minus one.
double wholePixel(double value)
{
    const double lowest = double(std::numeric_limits<int>::min() + 1);
    const double highest = double(std::numeric_limits<int>::max());
    if (std::isnan(value) || value <= lowest)
        return lowest;
    if (value >= highest)
        return highest;
    return std::trunc(value);
}

} // namespace

const double KyMapProjection::MaximumLatitude = 85.05112877980659;

KyMapProjection::KyMapProjection(const KyGeoPositionRect &rect, const QSize &imageSize)
    : m_imageSize(imageSize)
{
    adjustMapData(rect);
}

KyMapProjection::~KyMapProjection() = default;

bool KyMapProjection::isValid() const
{
    return m_worldSize > 0.0 && std::isfinite(m_worldSize);
}

double KyMapProjection::latitudeToNormalized(double latitude)
{
    return std::log(std::tan((90.0 - latitude) * Pi / 360.0)) / (2.0 * Pi) + 0.5;
}

double KyMapProjection::longitudeToNormalized(double longitude)
{
    return (longitude + 180.0) / 360.0;
}

double KyMapProjection::normalizedToLatitude(double y)
{
    return 90.0 - std::atan(std::exp((y - 0.5) * 2.0 * Pi)) * 360.0 / Pi;
}

double KyMapProjection::normalizedToLongitude(double x)
{
    return x * 360.0 - 180.0;
}

void KyMapProjection::adjustMapData(const KyGeoPositionRect &rect)
{
    m_south = m_north = m_west = m_east = 0.0;
    m_offsetX = m_offsetY = m_worldSize = 0.0;
    if (m_imageSize.width() <= 0 || m_imageSize.height() <= 0 || !rect.isValid())
        return;

    // The poles lie at infinity in this projection; beyond the edge of the
    // Mercator square the rectangle has nothing to show anyway.
    double south = qBound(-MaximumLatitude, rect.south().decimalDegrees(), MaximumLatitude);
    double north = qBound(-MaximumLatitude, rect.north().decimalDegrees(), MaximumLatitude);
    double west = rect.west().decimalDegrees();
    double east = rect.east().decimalDegrees();
    if (west > east)
        east += 360.0;

    const double dx = (east - west) / 360.0;
    const double dy = latitudeToNormalized(south) - latitudeToNormalized(north);
    // A single position has no scale.
    if (!(dx > 0.0) && !(dy > 0.0))
        return;
    const double aspect = double(m_imageSize.width()) / double(m_imageSize.height());

    if (dx / dy <= aspect) {
        // aspect × (east − west) / (dx / dy), without dividing by dx, so that a
        // rectangle without longitude extent is widened as well.
        const double pad = (aspect * 360.0 * dy - (east - west)) * 0.5;
        west -= pad;
        east += pad;
    } else {
        const double padY = (dx / aspect - dy) * 0.5;
        south = normalizedToLatitude(latitudeToNormalized(south) + padY);
        north = normalizedToLatitude(latitudeToNormalized(north) - padY);
    }

    const double worldSize = double(m_imageSize.width()) * 360.0 / (east - west);
    const double offsetY = latitudeToNormalized(north) * worldSize;
    if (!(east - west > 0.0) || !std::isfinite(worldSize) || !std::isfinite(offsetY))
        return;

    m_south = south;
    m_north = north;
    m_west = west;
    m_east = east;
    m_worldSize = worldSize;
    m_offsetX = (west + 180.0) / 360.0 * worldSize;
    m_offsetY = offsetY;
}

QPointF KyMapProjection::getPixelCoordinateByMapCoordinate(double latitude, double longitude) const
{
    const double nowhere = std::numeric_limits<double>::quiet_NaN();
    // A latitude beyond a pole (the unset 720 among them) has no place on the
    // map; the poles themselves would lie at infinity, so like map tiles the
    // map ends at the edge of the Mercator square.
    if (!isValid() || !(latitude >= -90.0 && latitude <= 90.0))
        return QPointF(wholePixel(nowhere), wholePixel(nowhere));
    latitude = qBound(-MaximumLatitude, latitude, MaximumLatitude);
    const double x = longitudeToNormalized(longitude) * m_worldSize - m_offsetX;
    const double y = latitudeToNormalized(latitude) * m_worldSize - m_offsetY;
    return QPointF(wholePixel(x), wholePixel(y));
}

QPointF KyMapProjection::projectate(const KyGeoPosition &position) const
{
    return getPixelCoordinateByMapCoordinate(position.latitude().decimalDegrees(),
                                             position.longitude().decimalDegrees());
}

KyGeoPosition KyMapProjection::convert(const QPoint &pixel) const
{
    if (!isValid())
        return KyGeoPosition();
    const double latitude = normalizedToLatitude((pixel.y() + m_offsetY) / m_worldSize);
    const double longitude = normalizedToLongitude((pixel.x() + m_offsetX) / m_worldSize);
    return KyGeoPosition(latitude, longitude);
}

KyGeoPositionRect KyMapProjection::resultBoundingBox() const
{
    if (!isValid())
        return KyGeoPositionRect();
    return KyGeoPositionRect(KyLatitudeRange(KyLatitude::safeLatitude(m_south), KyLatitude::safeLatitude(m_north)),
                             KyLongitudeRange(KyLongitude::safeLongitude(m_west), KyLongitude::safeLongitude(m_east)));
}

bool KyMapProjection::epsilonEqual(const KyGeoArc &a, const KyGeoArc &b, double epsilon)
{
    return KyMath::epsilonEqual(a.decimalDegrees(), b.decimalDegrees(), epsilon);
}

bool KyMapProjection::epsilonEqual(const KyGeoPosition &a, const KyGeoPosition &b, double epsilon)
{
    return epsilonEqual(a.longitude(), b.longitude(), epsilon) && epsilonEqual(a.latitude(), b.latitude(), epsilon);
}
