#pragma once

#include "KyGPXTrackSelection.h"
#include "KyIntRange.h"
#include "kygeolocation_export.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSize>

#include <cstdlib>
#include <memory>

class QPainter;

// Draws the configured tracks of a track selection onto a map image: lines,
// filled polygons and point markers in the colours, widths, dash patterns
// and markers of their configurations, once for every copy of the world the
// image shows, and a track across the 180° meridian as one unbroken line.
//
// The class knows nothing of map tiles: the map side derives from it and
// supplies projectPoint. Building a track's path (crossing detection,
// projection, shifting) and cropping run on Qt's global thread pool when
// kyMayRunConcurrently allows it; everything else runs in the caller's
// thread. projectPoint is called from several threads at once and must only
// read.
class KYGEOLOCATION_EXPORT KyGPXTrackRenderer
{
public:
    enum TrackRenderOption {
        // The visible map rendering.
        Normal = 0,
        // An opaque silhouette widened by the halo: the cropping mask and the
        // hit-test image.
        Foreground = 1,
    };

    // factor: pixels per length unit of the track configurations.
    KyGPXTrackRenderer(const KyGPXTrackSelection &selection, const QSize &targetImageSize, double renderingFactor);
    KyGPXTrackRenderer(const KyGPXTrackRenderer &other);
    KyGPXTrackRenderer(KyGPXTrackRenderer &&other) noexcept;
    KyGPXTrackRenderer &operator=(const KyGPXTrackRenderer &other);
    KyGPXTrackRenderer &operator=(KyGPXTrackRenderer &&other) noexcept;
    virtual ~KyGPXTrackRenderer();

    // Sets no render hints.
    void renderWith(QPainter &painter, TrackRenderOption option) const;
    // Antialiased, in ARGB32.
    QImage render(TrackRenderOption option) const;
    // Without antialiasing, in ARGB32 premultiplied.
    QImage renderQuickAndDirty(TrackRenderOption option) const;
    QImage renderForeground() const;
    // The map with the selection's cropping opacity applied outside the
    // tracks. A map of another size than the target image gets a mask of
    // its own size, drawn with the same projection.
    QImage crop(const QImage &map) const;

    // The per-point arrays of a path. The workers fill them, each its own
    // range, so they are not cleared first: clearing a million points in
    // one thread would cost as much as projecting them on all cores.
    using PointArray = std::unique_ptr<QPointF[], void (*)(void *)>;
    static PointArray allocatePoints(int count);

    // One offset per point: the number of turns around the world the track
    // has made up to that point, times the world offset. Sets *crossed when
    // the track crosses the 180° meridian; never clears it.
    PointArray createDateLineCrossingOffsets(const QList<KyGeoPositionList> &chunks,
                                                       const QList<int> &chunkIndexes, int pointCount,
                                                       const QList<KyIntRange> &ranges, bool *crossed) const;

protected:
    virtual QPointF projectPoint(const KyGeoPosition &position) const = 0;

    double renderingFactor() const;
    QSize targetImageSize() const;
    double scale(double length) const;

    // The vector by which one turn around the earth moves a point.
    QPointF aroundTheWorldOffset() const;
    // The turns k whose copy of the world may show on the painter's device.
    KyIntRange visibleShifts(QPainter &painter) const;
    static QPointF carthesian(double length, double angle);
    static QPointF movePolar(const QPointF &point, double length, double angle);

    static QColor adaptColor(const QColor &color, TrackRenderOption option);
    static QColor lineColor(const KyGPXTrackConfiguration &configuration, TrackRenderOption option);
    static QColor fillColor(const KyGPXTrackConfiguration &configuration, TrackRenderOption option);
    QBrush brushFromTrack(const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const;
    QPen solidPenFromTrack(const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const;
    QPen penFromTrack(const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const;

    QPainterPath createPainterPath(const KyGPXConfiguredTrack &track) const;
    // Empty when every point stays within 4 × factor pixels (Manhattan) of
    // the first: such a track is drawn as a point.
    QPainterPath createPainterPath(const KyGPXTrack &track, int smoothingStrength, int smoothingSteps) const;

    // 0, or +1 (-1) for a step eastward (westward) across the 180° meridian
    // from the earlier to the later position.
    static int checkDateLineCrossing(const KyGeoPosition &earlier, const KyGeoPosition &later);
    // Each per-chunk worker writes only the elements of its own range.
    static void checkDateLineCrossings(int chunkIndex, const QList<KyGeoPositionList> &chunks,
                                       const QList<KyIntRange> &ranges, int *steps);
    void projectPointsPP(int chunkIndex, const QList<KyGeoPositionList> &chunks, const QList<KyIntRange> &ranges,
                         QPointF *points) const;
    void projectPoints(const KyGeoPositionList &positions, const KyIntRange &range, QPointF *points) const;
    static void shiftProjected(const KyIntRange &range, QPointF *points, const QPointF *offsets);
    static void mergeCropping(QImage &target, const QImage &mask, const KyIntRange &rows, const uchar *table);

    void drawTrack(QPainter &painter, const KyGPXConfiguredTrack &track, TrackRenderOption option) const;
    void drawPoint(QPainter &painter, const KyGPXConfiguredTrack &track, TrackRenderOption option) const;
    void drawLine(QPainter &painter, const KyGPXConfiguredTrack &track, TrackRenderOption option) const;
    void drawPolygon(QPainter &painter, const KyGPXConfiguredTrack &track, TrackRenderOption option) const;
    // One copy of a ready path, without world shifts.
    void drawLine(QPainter &painter, const QPainterPath &path, const KyGPXTrackConfiguration &configuration,
                  TrackRenderOption option) const;
    void drawPolygon(QPainter &painter, const QPainterPath &path, const KyGPXTrackConfiguration &configuration,
                     TrackRenderOption option) const;
    void drawPath(QPainter &painter, const QPainterPath &path, const KyGPXTrackConfiguration &configuration,
                  TrackRenderOption option) const;
    void drawArrowHead(QPainter &painter, const QPainterPath &path, const KyGPXTrackConfiguration &configuration,
                       TrackRenderOption option) const;
    static double detectAngleOfPath(const QPainterPath &path);

private:
    QImage renderImage(const QSize &size, TrackRenderOption option, bool antialiased) const;
    // Whether the copy of a path moved by the translation can show on the
    // painter's device, given how far its strokes reach beyond the path.
    static bool copyMayShow(QPainter &painter, const QPainterPath &path, double reach, const QPointF &translation);

    KyGPXTrackSelection m_selection;
    QSize m_targetImageSize;
    double m_renderingFactor;
};
