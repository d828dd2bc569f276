#include "KyGPXTrackRenderer.h"

#include "KyGPXTrackSmoothing.h"
#include "KyMayRunConcurrently.h"

#include <QPainter>
#include <QtConcurrent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// Runs the worker for every item: in parallel on the global pool when that
// is allowed, else in list order in this thread. Returns when all are done.
template <class Item, class Worker>
void forEachItem(const QList<Item> &items, Worker worker)
{
    if (kyMayRunConcurrently())
        QtConcurrent::blockingMap(items.cbegin(), items.cend(), worker);
    else
        std::for_each(items.cbegin(), items.cend(), worker);
}

bool isFinite(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

double storedValue(const KyDistance &distance)
{
    return distance.value(distance.unit());
}

// In length units, before the rendering factor: besides half its pen, an
// arrow head is all of a line that reaches beyond its path.
constexpr double longestArrowLeg = 100.0;

} // namespace

KyGPXTrackRenderer::KyGPXTrackRenderer(const KyGPXTrackSelection &selection, const QSize &targetImageSize,
                                       double renderingFactor)
    : m_selection(selection)
    , m_targetImageSize(targetImageSize)
    , m_renderingFactor(renderingFactor)
{
}

KyGPXTrackRenderer::KyGPXTrackRenderer(const KyGPXTrackRenderer &other) = default;
KyGPXTrackRenderer::KyGPXTrackRenderer(KyGPXTrackRenderer &&other) noexcept = default;
KyGPXTrackRenderer &KyGPXTrackRenderer::operator=(const KyGPXTrackRenderer &other) = default;
KyGPXTrackRenderer &KyGPXTrackRenderer::operator=(KyGPXTrackRenderer &&other) noexcept = default;
KyGPXTrackRenderer::~KyGPXTrackRenderer() = default;

void KyGPXTrackRenderer::renderWith(QPainter &painter, TrackRenderOption option) const
{
    for (const KyGPXConfiguredTrack &track : m_selection.tracks())
        drawTrack(painter, track, option);
}

QImage KyGPXTrackRenderer::render(TrackRenderOption option) const
{
    return renderImage(m_targetImageSize, option, true).convertToFormat(QImage::Format_ARGB32);
}

QImage KyGPXTrackRenderer::renderQuickAndDirty(TrackRenderOption option) const
{
    return renderImage(m_targetImageSize, option, false);
}

QImage KyGPXTrackRenderer::renderForeground() const
{
    return renderQuickAndDirty(Foreground);
}

QImage KyGPXTrackRenderer::renderImage(const QSize &size, TrackRenderOption option, bool antialiased) const
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Qt's high-quality antialiasing hint only ever served OpenGL engines
    // and is gone from the API we build against; plain antialiasing is it.
    if (antialiased)
        painter.setRenderHint(QPainter::Antialiasing);
    renderWith(painter, option);
    painter.end();
    return image;
}

QImage KyGPXTrackRenderer::crop(const QImage &map) const
{
    const int opacity = qBound(0, m_selection.effectiveCroppingOpacity(), 255);
    if (opacity == 255)
        return map;
    // The mask is drawn at the map's own size, so every map pixel has its
    // mask pixel even when the map is not of the target size.
    const QImage mask = renderImage(map.size(), Foreground, true).convertToFormat(QImage::Format_ARGB32);
    QImage target = map.convertToFormat(QImage::Format_ARGB32);
    // Detached here, once: the workers write disjoint rows of one buffer.
    target.bits();

    uchar table[256];
    for (int alpha = 0; alpha < 256; ++alpha)
        table[alpha] = uchar(qBound(opacity, opacity + alpha * (255 - opacity) / 255, 255));

    const QList<KyIntRange> rows = KyIntRange::rowsOfImage(target).splitEvenlyForCpuCores();
    forEachItem(rows, [&](const KyIntRange &range) { mergeCropping(target, mask, range, table); });
    return target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void KyGPXTrackRenderer::mergeCropping(QImage &target, const QImage &mask, const KyIntRange &rows, const uchar *table)
{
    const int width = target.width();
    const int maskWidth = qMin(width, mask.width());
    for (const int y : rows) {
        // Not scanLine(): it would detach again and count the detach in a
        // field that all rows share.
        auto *line = reinterpret_cast<QRgb *>(const_cast<uchar *>(target.constScanLine(y)));
        const QRgb *maskLine = y < mask.height() ? reinterpret_cast<const QRgb *>(mask.constScanLine(y)) : nullptr;
        for (int x = 0; x < width; ++x) {
            // Outside the mask no track is drawn.
            const int maskAlpha = (maskLine && x < maskWidth) ? qAlpha(maskLine[x]) : 0;
            line[x] = (line[x] & 0x00ffffffu) | (QRgb(table[maskAlpha]) << 24);
        }
    }
}

double KyGPXTrackRenderer::renderingFactor() const
{
    return m_renderingFactor;
}

QSize KyGPXTrackRenderer::targetImageSize() const
{
    return m_targetImageSize;
}

double KyGPXTrackRenderer::scale(double length) const
{
    return length * m_renderingFactor;
}

QPointF KyGPXTrackRenderer::aroundTheWorldOffset() const
{
    return projectPoint(KyGeoPosition(0.0, 180.0)) - projectPoint(KyGeoPosition(0.0, -180.0));
}

KyIntRange KyGPXTrackRenderer::visibleShifts(QPainter &painter) const
{
    const double worldWidth = aroundTheWorldOffset().x();
    // A world narrower than one pixel, or a projection without scale, has
    // no copies worth drawing side by side: draw it once.
    if (!std::isfinite(worldWidth) || worldWidth < 1.0)
        return KyIntRange(0, 0);
    const QPaintDevice *device = painter.device();
    const int deviceWidth = device ? device->width() : 0;
    if (deviceWidth <= 0 || device->height() <= 0)
        return KyIntRange(-1, 1);
    // The device's strip in the painter's own units: a window, viewport or
    // world transform scales and moves it, and the copies to draw are the
    // ones around the world the strip starts in.
    bool invertible = false;
    const QTransform toLogical = painter.combinedTransform().inverted(&invertible);
    if (!invertible)
        return KyIntRange(0, 0);
    const QRectF strip = toLogical.mapRect(QRectF(0, 0, deviceWidth, device->height()));
    const double worlds = strip.width() / worldWidth;
    const double first = std::floor(strip.left() / worldWidth);
    // More copies than device pixels, or a strip beyond any int: each copy
    // would be narrower than a pixel.
    if (!std::isfinite(worlds) || !std::isfinite(first) || worlds > deviceWidth
        || std::abs(first) > double(INT_MAX / 4))
        return KyIntRange(0, 0);
    const int copies = int(worlds);
    const int base = int(first);
    return KyIntRange(base - (copies + 1), base + copies + 1);
}

QPointF KyGPXTrackRenderer::carthesian(double length, double angle)
{
    const double radians = (180.0 - angle) * M_PI / 180.0;
    return QPointF(std::cos(radians) * length, std::sin(radians) * length);
}

QPointF KyGPXTrackRenderer::movePolar(const QPointF &point, double length, double angle)
{
    return point + carthesian(length, angle);
}

QColor KyGPXTrackRenderer::adaptColor(const QColor &color, TrackRenderOption option)
{
    if (option != Foreground)
        return color;
    QColor opaque = color;
    opaque.setAlpha(255);
    return opaque;
}

QColor KyGPXTrackRenderer::lineColor(const KyGPXTrackConfiguration &configuration, TrackRenderOption option)
{
    return adaptColor(configuration.lineColor(), option);
}

QColor KyGPXTrackRenderer::fillColor(const KyGPXTrackConfiguration &configuration, TrackRenderOption option)
{
    return adaptColor(configuration.fillColor(), option);
}

QBrush KyGPXTrackRenderer::brushFromTrack(const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const
{
    return QBrush(fillColor(configuration, option), Qt::SolidPattern);
}

QPen KyGPXTrackRenderer::solidPenFromTrack(const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const
{
    const KyDistance width = option == Normal ? configuration.lineWidth()
                                              : configuration.lineWidth() + configuration.haloWidth();
    return QPen(QBrush(lineColor(configuration, option), Qt::SolidPattern), scale(storedValue(width)), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin);
}

QPen KyGPXTrackRenderer::penFromTrack(const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const
{
    QPen pen = solidPenFromTrack(configuration, option);
    if (option == Normal)
        pen.setStyle(configuration.penStyle().qtPenStyle());
    return pen;
}

QPainterPath KyGPXTrackRenderer::createPainterPath(const KyGPXConfiguredTrack &track) const
{
    const int strength = track.smoothingStrength();
    const int steps = track.smoothingSteps();
    const KyGPXTrack gpxTrack = track.track();
    QPainterPath path = createPainterPath(gpxTrack, strength, steps);
    if (track.naturalShape() == TRACK_SHAPE_LINESTRING && track.effectiveShape() == TRACK_SHAPE_POLYGON)
        path.closeSubpath();
    for (const KyGPXTrack &enclave : gpxTrack.enclaves())
        path.addPath(createPainterPath(enclave, strength, steps));
    return path;
}

QPainterPath KyGPXTrackRenderer::createPainterPath(const KyGPXTrack &track, int smoothingStrength,
                                                   int smoothingSteps) const
{
    QList<KyGeoPositionList> chunks = track.chunkedPoints();
    QList<KyIntRange> ranges;
    QList<int> chunkIndexes;
    ranges.reserve(chunks.size());
    chunkIndexes.reserve(chunks.size());
    int start = 0;
    for (int i = 0; i < chunks.size(); ++i) {
        const int size = chunks.at(i).size();
        ranges << KyIntRange(start, start + size - 1);
        chunkIndexes << i;
        start += size;
    }
    const int count = start;
    if (count == 0)
        return QPainterPath();

    bool crossed = false;
    const PointArray offsets = createDateLineCrossingOffsets(chunks, chunkIndexes, count, ranges, &crossed);
    const PointArray points = allocatePoints(count);
    QPointF *projected = points.get();
    forEachItem(chunkIndexes, [&](int chunk) { projectPointsPP(chunk, chunks, ranges, projected); });

    // Freeing a million positions costs about as much as collecting them:
    // each worker frees its own chunk, after shifting its points.
    std::vector<KyGeoPositionList> released;
    released.reserve(size_t(chunks.size()));
    for (KyGeoPositionList &chunk : chunks)
        released.push_back(std::move(chunk));
    chunks.clear();
    const QPointF *shifts = offsets.get();
    forEachItem(chunkIndexes, [&](int chunk) {
        if (crossed)
            shiftProjected(ranges.at(chunk), projected, shifts);
        released[size_t(chunk)] = KyGeoPositionList();
    });

    if (smoothingStrength != 100)
        KyGPXTrackSmoothing(projected, count, smoothingStrength / 100.0, smoothingSteps).run();

    // Points that a projection could not place are left out.
    const QPointF *const end = projected + count;
    const QPointF *first = std::find_if(static_cast<const QPointF *>(projected), end, isFinite);
    if (first == end)
        return QPainterPath();
    QPainterPath path(*first);
    QPointF lastKept = *first;
    const double closest = 4.0 * m_renderingFactor;
    int lines = 0;
    for (const QPointF *point = first + 1; point != end; ++point) {
        if ((lastKept - *point).manhattanLength() > closest && isFinite(*point)) {
            path.lineTo(*point);
            lastKept = *point;
            ++lines;
        }
    }
    if (lines == 0)
        return QPainterPath();
    if (isFinite(end[-1]))
        path.lineTo(end[-1]);
    return path;
}

KyGPXTrackRenderer::PointArray KyGPXTrackRenderer::allocatePoints(int count)
{
    // QPointF is trivially copyable and destructible: raw storage becomes
    // points as the workers write them.
    return PointArray(static_cast<QPointF *>(std::malloc(sizeof(QPointF) * size_t(qMax(count, 1)))), std::free);
}

KyGPXTrackRenderer::PointArray KyGPXTrackRenderer::createDateLineCrossingOffsets(const QList<KyGeoPositionList> &chunks,
                                                                                const QList<int> &chunkIndexes,
                                                                                int pointCount,
                                                                                const QList<KyIntRange> &ranges,
                                                                                bool *crossed) const
{
    const std::unique_ptr<int[]> steps(new int[size_t(qMax(pointCount, 1))]);
    int *stepData = steps.get();
    forEachItem(chunkIndexes, [&](int chunk) { checkDateLineCrossings(chunk, chunks, ranges, stepData); });

    // The running sum of the steps, first within each chunk, then with the
    // turns of all earlier chunks added: both per chunk on the workers.
    const QPointF world = aroundTheWorldOffset();
    PointArray offsets = allocatePoints(pointCount);
    QPointF *offsetData = offsets.get();
    std::vector<int> turnsOfChunk(size_t(chunks.size()), 0);
    std::vector<char> chunkCrosses(size_t(chunks.size()), 0);
    forEachItem(chunkIndexes, [&](int chunk) {
        int turns = 0;
        bool crosses = false;
        for (const int k : ranges.at(chunk)) {
            turns += stepData[k];
            crosses = crosses || stepData[k] != 0;
            offsetData[k] = world * turns;
        }
        turnsOfChunk[size_t(chunk)] = turns;
        chunkCrosses[size_t(chunk)] = crosses;
    });

    std::vector<int> earlierTurns(size_t(chunks.size()), 0);
    bool anyEarlierTurns = false;
    int turns = 0;
    for (const int chunk : chunkIndexes) {
        earlierTurns[size_t(chunk)] = turns;
        anyEarlierTurns = anyEarlierTurns || turns != 0;
        turns += turnsOfChunk[size_t(chunk)];
        if (chunkCrosses[size_t(chunk)])
            *crossed = true;
    }
    if (anyEarlierTurns) {
        forEachItem(chunkIndexes, [&](int chunk) {
            const QPointF earlier = world * earlierTurns[size_t(chunk)];
            for (const int k : ranges.at(chunk))
                offsetData[k] += earlier;
        });
    }
    return offsets;
}

int KyGPXTrackRenderer::checkDateLineCrossing(const KyGeoPosition &earlier, const KyGeoPosition &later)
{
    if (earlier.longitude() == later.longitude())
        return 0;
    const bool earlierEast = earlier.isInEasternHemisphere();
    if (earlierEast == later.isInEasternHemisphere())
        return 0;
    // The shorter way between the two passes the 0° meridian.
    if (earlierEast == earlier.isEastOf(later))
        return 0;
    return earlierEast ? 1 : -1;
}

void KyGPXTrackRenderer::checkDateLineCrossings(int chunkIndex, const QList<KyGeoPositionList> &chunks,
                                                const QList<KyIntRange> &ranges, int *steps)
{
    const KyGeoPositionList &chunk = chunks.at(chunkIndex);
    if (chunk.isEmpty())
        return;
    const int start = ranges.at(chunkIndex).minimum();
    // The step into this chunk comes from the last point of the nearest
    // earlier chunk that has points.
    int previous = chunkIndex - 1;
    while (previous >= 0 && chunks.at(previous).isEmpty())
        --previous;
    steps[start] = previous < 0 ? 0 : checkDateLineCrossing(chunks.at(previous).last(), chunk.first());
    for (int k = 1; k < chunk.size(); ++k)
        steps[start + k] = checkDateLineCrossing(chunk.at(k - 1), chunk.at(k));
}

void KyGPXTrackRenderer::projectPointsPP(int chunkIndex, const QList<KyGeoPositionList> &chunks,
                                         const QList<KyIntRange> &ranges, QPointF *points) const
{
    const KyGeoPositionList &chunk = chunks.at(chunkIndex);
    QPointF *target = points + ranges.at(chunkIndex).minimum();
    for (int j = 0; j < chunk.size(); ++j)
        target[j] = projectPoint(chunk.at(j));
}

void KyGPXTrackRenderer::projectPoints(const KyGeoPositionList &positions, const KyIntRange &range,
                                       QPointF *points) const
{
    for (const int k : range)
        points[k] = projectPoint(positions.at(k));
}

void KyGPXTrackRenderer::shiftProjected(const KyIntRange &range, QPointF *points, const QPointF *offsets)
{
    for (const int k : range)
        points[k] += offsets[k];
}

void KyGPXTrackRenderer::drawTrack(QPainter &painter, const KyGPXConfiguredTrack &track,
                                   TrackRenderOption option) const
{
    switch (track.effectiveShape().value()) {
    case TRACK_SHAPE_POINT:
        drawPoint(painter, track, option);
        break;
    case TRACK_SHAPE_POLYGON:
        drawPolygon(painter, track, option);
        break;
    default:
        drawLine(painter, track, option);
        break;
    }
}

void KyGPXTrackRenderer::drawPoint(QPainter &painter, const KyGPXConfiguredTrack &track,
                                   TrackRenderOption option) const
{
    const KyGPXTrackConfiguration configuration = track.configuration();
    const bool stroke = option == Foreground || configuration.hasDrawOption(TRACK_DISPLAY_STROKE);
    const bool fill = option == Foreground || configuration.hasDrawOption(TRACK_DISPLAY_FILL);
    if (!stroke && !fill)
        return;
    const KyGeoPositionList points = track.drawingPoints();
    if (points.isEmpty())
        return;
    painter.save();
    painter.setPen(stroke ? penFromTrack(configuration, option) : QPen(Qt::transparent));
    painter.setBrush(fill ? brushFromTrack(configuration, option) : QBrush(Qt::transparent, Qt::SolidPattern));
    const double size = scale(storedValue(track.lineWidth()));
    const QPointF center = projectPoint(points.first());
    const QPointF world = aroundTheWorldOffset();
    for (const int turn : visibleShifts(painter)) {
        painter.save();
        painter.translate(world * turn);
        configuration.markerShape().draw(&painter, center, size, size);
        painter.restore();
    }
    painter.restore();
}

void KyGPXTrackRenderer::drawLine(QPainter &painter, const KyGPXConfiguredTrack &track,
                                  TrackRenderOption option) const
{
    const QPainterPath path = createPainterPath(track);
    if (path.isEmpty()) {
        drawPoint(painter, track, option);
        return;
    }
    const KyGPXTrackConfiguration configuration = track.configuration();
    const QPointF world = aroundTheWorldOffset();
    const double reach = solidPenFromTrack(configuration, Foreground).widthF() / 2 + scale(longestArrowLeg);
    for (const int turn : visibleShifts(painter)) {
        if (!copyMayShow(painter, path, reach, world * turn))
            continue;
        painter.save();
        painter.translate(world * turn);
        drawPath(painter, path, configuration, option);
        if (configuration.markerShape().matches(MARKER_SHAPE_ARROW))
            drawArrowHead(painter, path, configuration, option);
        painter.restore();
    }
}

void KyGPXTrackRenderer::drawPolygon(QPainter &painter, const KyGPXConfiguredTrack &track,
                                     TrackRenderOption option) const
{
    const QPainterPath path = createPainterPath(track);
    if (path.isEmpty()) {
        drawPoint(painter, track, option);
        return;
    }
    const KyGPXTrackConfiguration configuration = track.configuration();
    const QPointF world = aroundTheWorldOffset();
    const double reach = solidPenFromTrack(configuration, Foreground).widthF() / 2;
    for (const int turn : visibleShifts(painter)) {
        if (!copyMayShow(painter, path, reach, world * turn))
            continue;
        painter.save();
        painter.translate(world * turn);
        drawPolygon(painter, path, configuration, option);
        painter.restore();
    }
}

bool KyGPXTrackRenderer::copyMayShow(QPainter &painter, const QPainterPath &path, double reach,
                                     const QPointF &translation)
{
    const QPaintDevice *device = painter.device();
    // A recording device has no size to clip to: an SVG generator may have
    // none at all, and a picture reports the bounds of what it holds so far,
    // which would cut off every copy beyond the first one drawn.
    if (!device || device->devType() == QInternal::Picture || device->width() <= 0 || device->height() <= 0)
        return true;
    // Stroking a long path that lies wholly off the device is the costliest
    // way of drawing nothing. The window and viewport map to the device as
    // much as the world transform does.
    const QRectF copy = path.boundingRect().translated(translation).adjusted(-reach, -reach, reach, reach);
    return painter.combinedTransform().mapRect(copy).intersects(QRectF(0, 0, device->width(), device->height()));
}

void KyGPXTrackRenderer::drawLine(QPainter &painter, const QPainterPath &path,
                                  const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const
{
    drawPath(painter, path, configuration, option);
    if (configuration.markerShape().matches(MARKER_SHAPE_ARROW))
        drawArrowHead(painter, path, configuration, option);
}

void KyGPXTrackRenderer::drawPolygon(QPainter &painter, const QPainterPath &path,
                                     const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const
{
    painter.save();
    if (option == Foreground || configuration.hasDrawOption(TRACK_DISPLAY_FILL))
        painter.fillPath(path, brushFromTrack(configuration, option));
    drawPath(painter, path, configuration, option);
    painter.restore();
}

void KyGPXTrackRenderer::drawPath(QPainter &painter, const QPainterPath &path,
                                  const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const
{
    if (option != Foreground && !configuration.hasDrawOption(TRACK_DISPLAY_STROKE))
        return;
    painter.save();
    painter.setPen(penFromTrack(configuration, option));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void KyGPXTrackRenderer::drawArrowHead(QPainter &painter, const QPainterPath &path,
                                       const KyGPXTrackConfiguration &configuration, TrackRenderOption option) const
{
    const double angle = detectAngleOfPath(path);
    const QPointF end = path.elementAt(path.elementCount() - 1);
    const QPointF start = path.elementAt(0);
    const double distance = QLineF(start, end).length();
    const double leg = scale(std::max(10.0, std::min(100.0, distance * 0.5)));
    painter.save();
    // Arrow legs are never dashed.
    painter.setPen(solidPenFromTrack(configuration, option));
    painter.drawLine(QLineF(end, movePolar(end, leg, angle + 30)));
    painter.drawLine(QLineF(end, movePolar(end, leg, angle - 30)));
    painter.restore();
}

double KyGPXTrackRenderer::detectAngleOfPath(const QPainterPath &path)
{
    // The direction over the last few percent of the path, not at its very
    // end, where a jitter of the last point would turn the arrow.
    double sum = 0;
    int samples = 0;
    for (int percent = 95; percent < 100; ++percent, ++samples)
        sum += path.angleAtPercent(percent / 100.0);
    return sum / samples;
}
