#pragma once

#include "KyGPXConfiguredTrack.h"
#include "KyGPXTrack.h"
#include "KyGPXTrackConfiguration.h"
#include "KyGPXTrackPoint.h"
#include "KyGPXTrackSegment.h"
#include "KyGeoPosition.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Small tracks for the selection tests, built from (latitude, longitude)
// pairs.
namespace KyGPXSelectionTest {

struct LatLon
{
    double latitude;
    double longitude;
};

inline KyGPXTrackSegment segment(const QList<LatLon> &positions, qint64 firstSecond = 0)
{
    QList<KyGPXTrackPoint> points;
    for (const LatLon &p : positions) {
        points.append(KyGPXTrackPoint(KyGeoPosition(p.latitude, p.longitude), 0,
                                      QDateTime::fromSecsSinceEpoch(1600000000 + firstSecond++, Qt::UTC), QString()));
    }
    return KyGPXTrackSegment(points);
}

// The shape is detected from the points.
inline KyGPXTrack track(const QString &name, const QList<LatLon> &positions)
{
    return KyGPXTrack(name, QString(), {segment(positions)}, KyGPXTrackShape(TRACK_SHAPE_AUTO));
}

inline KyGPXTrack line(const QString &name = QStringLiteral("line"))
{
    return track(name, {{48.0, 11.0}, {48.1, 11.2}, {48.3, 11.3}, {48.4, 11.6}});
}

inline KyGPXTrack ring(const QString &name = QStringLiteral("ring"))
{
    return track(name, {{47.0, 11.0}, {47.0, 12.0}, {48.0, 12.0}, {48.0, 11.0}, {47.0, 11.0}});
}

inline KyGPXTrack point(const QString &name = QStringLiteral("point"))
{
    return track(name, {{52.52, 13.405}});
}

inline KyGPXTrackConfiguration look(const QColor &line, double width, const KyGPXTrackShape &shape,
                                    const KyGPXMarkerShape &marker = KyGPXMarkerShape(MARKER_SHAPE_DISK),
                                    double halo = 0.0)
{
    KyGPXTrackConfiguration configuration = KyGPXTrackConfiguration::defaultValue();
    configuration.setLineColor(line);
    configuration.setLineWidth(KyDistance(width));
    configuration.setTrackShape(shape);
    configuration.setMarkerShape(marker);
    configuration.setHaloWidth(KyDistance(halo));
    return configuration;
}

} // namespace KyGPXSelectionTest
