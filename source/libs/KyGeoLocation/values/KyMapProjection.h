#pragma once

#include "KyGeoArc.h"
#include "KyGeoPosition.h"
#include "KyGeoPositionRect.h"
#include "kygeolocation_export.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

// Fits a geographic rectangle into an image in the spherical (Web) Mercator
// projection of map tiles and converts between positions and pixels.
//
// The rectangle is widened in longitude or heightened in latitude until its
// aspect matches the image, so pixels are square and the image shows exactly
// resultBoundingBox(): west at the left edge, north at the top edge.
//
// Like map tiles, the map ends at the edge of the Mercator square (about
// ±85.05°): the poles themselves would lie at infinity. A rectangle that is
// invalid or has no extent in either direction, or an empty image size,
// gives no scale: such a projection is not valid, projects every position
// far outside any image and converts every pixel to an invalid position.
class KYGEOLOCATION_EXPORT KyMapProjection
{
public:
    // Latitude of the top edge of the Mercator square: atan(sinh(π)).
    static const double MaximumLatitude;

    KyMapProjection(const KyGeoPositionRect &rect, const QSize &imageSize);
    KyMapProjection(const KyMapProjection &) = default;
    KyMapProjection &operator=(const KyMapProjection &) = default;
    virtual ~KyMapProjection();

    bool isValid() const;

    // Whole pixels, truncated toward zero and held inside the int range, so a
    // caller may convert them to QPoint safely. A latitude between the edge of
    // the Mercator square and a pole lands on that edge; a position without a
    // place on the earth (a latitude beyond a pole, the unset position, NaN)
    // lands far outside every image, at the smallest int.
    QPointF projectate(const KyGeoPosition &position) const;
    KyGeoPosition convert(const QPoint &pixel) const;
    // The fitted rectangle, brought back into the valid coordinates: an east
    // bound beyond 180 comes back as a western longitude.
    KyGeoPositionRect resultBoundingBox() const;

    QSize imageSize() const { return m_imageSize; }
    // Pixel width of 360 degrees of longitude at this scale.
    double worldSize() const { return m_worldSize; }

    static bool epsilonEqual(const KyGeoArc &a, const KyGeoArc &b, double epsilon);
    static bool epsilonEqual(const KyGeoPosition &a, const KyGeoPosition &b, double epsilon);

protected:
    void adjustMapData(const KyGeoPositionRect &rect);
    QPointF getPixelCoordinateByMapCoordinate(double latitude, double longitude) const;

    // The whole world as the unit square, x to the east, y to the south.
    static double latitudeToNormalized(double latitude);
    static double longitudeToNormalized(double longitude);
    static double normalizedToLatitude(double y);
    static double normalizedToLongitude(double x);

private:
    QSize m_imageSize;
    double m_south = 0.0;
    double m_north = 0.0;
    double m_west = 0.0;
    // Beyond 180 for a rectangle across the date line.
    double m_east = 0.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    // 0 marks a projection without scale.
    double m_worldSize = 0.0;
};
