#include "KyGPXTrackRenderer.h"

#include "KyMapProjection.h"
#include "KyTestThreads.h"

#include <QPainter>
#include <QPicture>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Projector = std::function<QPointF(const KyGeoPosition &)>;

// The map side of a renderer: positions go through a Web Mercator
// projection, or through any function a test needs.
class TestRenderer : public KyGPXTrackRenderer
{
public:
    TestRenderer(const KyGPXTrackSelection &selection, const KyGeoPositionRect &rect, const QSize &size,
                 double factor = 1.0)
        : KyGPXTrackRenderer(selection, size, factor)
    {
        const KyMapProjection projection(rect, size);
        m_project = [projection](const KyGeoPosition &position) { return projection.projectate(position); };
    }
    TestRenderer(const KyGPXTrackSelection &selection, const QSize &size, Projector project)
        : KyGPXTrackRenderer(selection, size, 1.0)
        , m_project(std::move(project))
    {
    }

    using KyGPXTrackRenderer::aroundTheWorldOffset;
    using KyGPXTrackRenderer::checkDateLineCrossing;
    using KyGPXTrackRenderer::createPainterPath;
    using KyGPXTrackRenderer::visibleShifts;

protected:
    QPointF projectPoint(const KyGeoPosition &position) const override { return m_project(position); }

private:
    Projector m_project;
};

// The whole Mercator square in a 400 pixel image: 400 pixels around the
// world, the equator and the 0° meridian through (200, 200).
const KyGeoPositionRect world(KyGeoPosition(-85.0, -180.0), KyGeoPosition(85.0, 180.0));
const QSize worldImage(400, 400);

int pixelX(double longitude)
{
    return int(200 + longitude * 400 / 360);
}

struct Style
{
    QColor line = Qt::red;
    double width = 4;
    QColor fill = Qt::blue;
    double halo = 0;
    KyGPXTrackDisplayOptionsEnum options = TRACK_DISPLAY_STROKE;
    KyGPXMarkerShapeEnum marker = MARKER_SHAPE_DISK;
    KyGPXTrackShapeEnum shape = TRACK_SHAPE_AUTO;
    KyPenStyleEnum pen = KyPenStyleSolidLine;
    int smoothing = 100;

    KyGPXTrackConfiguration configuration() const
    {
        return KyGPXTrackConfiguration(line, KyDistance(width), fill, KyDistance(halo), KyGPXTrackDisplayOptions(options),
                                       KyGPXMarkerShape(marker), KyGPXTrackShape(shape), KyPenStyle(pen), smoothing, 1);
    }
};

KyGPXTrack trackThrough(const QVector<QPointF> &latitudeLongitude)
{
    QList<KyGPXTrackPoint> points;
    for (const QPointF &point : latitudeLongitude)
        points << KyGPXTrackPoint(KyGeoPosition(point.x(), point.y()), 0, QDateTime(), QString());
    return KyGPXTrack(QStringLiteral("Track"), QString(), {KyGPXTrackSegment(points)},
                      KyGPXTrackShape(TRACK_SHAPE_AUTO));
}

// Along the equator from one longitude to another, one point per degree.
KyGPXTrack equatorTrack(int fromLongitude, int toLongitude)
{
    QVector<QPointF> points;
    const int step = fromLongitude < toLongitude ? 1 : -1;
    for (int longitude = fromLongitude; longitude != toLongitude + step; longitude += step)
        points << QPointF(0, longitude);
    return trackThrough(points);
}

KyGPXTrackSelection selectionOf(const KyGPXTrack &track, const Style &style = Style())
{
    return KyGPXTrackSelection(KyGPXConfiguredTrackList(KyGPXConfiguredTrack(track, style.configuration())));
}

bool isDrawn(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 0;
}

TEST(KyGPXTrackRenderer, DrawsALineThroughTheProjectedPointsAndNothingElse)
{
    const TestRenderer renderer(selectionOf(equatorTrack(-90, 90)), world, worldImage);
    const QImage image = renderer.render(KyGPXTrackRenderer::Normal);
    ASSERT_EQ(image.size(), worldImage);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    for (int longitude : {-80, -30, 0, 45, 85}) {
        SCOPED_TRACE(longitude);
        EXPECT_EQ(image.pixelColor(pixelX(longitude), 200), QColor(Qt::red));
    }
    EXPECT_FALSE(isDrawn(image, 200, 190));
    EXPECT_FALSE(isDrawn(image, 200, 210));
    EXPECT_FALSE(isDrawn(image, pixelX(120), 200));
    EXPECT_FALSE(isDrawn(image, pixelX(-120), 200));
}

TEST(KyGPXTrackRenderer, ATrackAcrossTheDateLineStaysOneLineAtBothEdges)
{
    const KyGPXTrack track = trackThrough({{0, 170}, {0, 175}, {0, 179}, {0, -179}, {0, -175}, {0, -170}});
    const TestRenderer renderer(selectionOf(track), world, worldImage);
    const QImage image = renderer.render(KyGPXTrackRenderer::Normal);
    // Near the right edge the line runs on beyond it; its copy one world to
    // the left shows the western part at the left edge.
    EXPECT_TRUE(isDrawn(image, 396, 200));
    EXPECT_TRUE(isDrawn(image, 399, 200));
    EXPECT_TRUE(isDrawn(image, 0, 200));
    EXPECT_TRUE(isDrawn(image, 6, 200));
    // No line jumps back across the whole map.
    for (int x : {50, 200, 350})
        EXPECT_FALSE(isDrawn(image, x, 200)) << x;
}

TEST(KyGPXTrackRenderer, CrossingStepOfOnePairOfPositions)
{
    const struct
    {
        double from;
        double to;
        int step;
    } cases[] = {
        {179, -179, 1}, {-179, 179, -1}, {10, -10, 0}, {-10, 10, 0}, {50, 50, 0}, {170, 100, 0}, {-90, 89, 0},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(entry.from).arg(entry.to).toStdString());
        EXPECT_EQ(TestRenderer::checkDateLineCrossing(KyGeoPosition(20, entry.from), KyGeoPosition(21, entry.to)),
                  entry.step);
    }
}

TEST(KyGPXTrackRenderer, OffsetsCountTheTurnsAcrossChunkBoundaries)
{
    const TestRenderer renderer(KyGPXTrackSelection(), world, worldImage);
    const QPointF turn = renderer.aroundTheWorldOffset();
    ASSERT_NEAR(turn.x(), 400, 1);
    // Over there and back again; the first crossing lies between two chunks,
    // and an empty chunk must not hide the step over it.
    const QList<KyGeoPositionList> chunks = {
        {KyGeoPosition(0, 170), KyGeoPosition(0, 179)},
        {},
        {KyGeoPosition(0, -179), KyGeoPosition(0, -170)},
        {KyGeoPosition(0, 179), KyGeoPosition(0, 160)},
    };
    const QList<KyIntRange> ranges = {KyIntRange(0, 1), KyIntRange(2, 1), KyIntRange(2, 3), KyIntRange(4, 5)};
    bool crossed = false;
    const KyGPXTrackRenderer::PointArray offsets =
        renderer.createDateLineCrossingOffsets(chunks, {0, 1, 2, 3}, 6, ranges, &crossed);
    EXPECT_TRUE(crossed);
    const QVector<QPointF> expected = {QPointF(), QPointF(), turn, turn, QPointF(), QPointF()};
    EXPECT_EQ(QVector<QPointF>(offsets.get(), offsets.get() + 6), expected);

    bool notCrossed = false;
    renderer.createDateLineCrossingOffsets({{KyGeoPosition(0, 10), KyGeoPosition(0, -10)}}, {0}, 2,
                                           {KyIntRange(0, 1)}, &notCrossed);
    EXPECT_FALSE(notCrossed);
}

TEST(KyGPXTrackRenderer, DrawsEveryVisibleCopyOfTheWorld)
{
    // A world 100 pixels wide on a device three worlds wide.
    const QSize wide(300, 100);
    const KyGPXTrack point = trackThrough({{0, 0}});
    Style style;
    style.options = KyGPXTrackDisplayOptionsEnum(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL);
    const TestRenderer renderer(selectionOf(point, style), wide, [](const KyGeoPosition &position) {
        return QPointF(150 + position.longitude().decimalDegrees() * 100 / 360,
                       50 - position.latitude().decimalDegrees());
    });
    QImage image(wide, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_EQ(renderer.visibleShifts(painter), KyIntRange(-4, 4));
    painter.end();

    const QImage rendered = renderer.render(KyGPXTrackRenderer::Normal);
    for (int x : {50, 150, 250})
        EXPECT_TRUE(isDrawn(rendered, x, 50)) << x;
    for (int x : {0, 100, 200, 299})
        EXPECT_FALSE(isDrawn(rendered, x, 50)) << x;
}

// A world 100 pixels wide; the equator from -90° to 90° runs from x 125 to
// 175 in its copy at x 150, and 100 pixels further in each next copy.
TestRenderer halfEquatorInNarrowWorlds(const QSize &size)
{
    return TestRenderer(selectionOf(equatorTrack(-90, 90)), size, [](const KyGeoPosition &position) {
        return QPointF(150 + position.longitude().decimalDegrees() * 100 / 360,
                       50 - position.latitude().decimalDegrees());
    });
}

TEST(KyGPXTrackRenderer, CopiesShowThroughTheWindowAndViewport)
{
    const QSize size(300, 100);
    const TestRenderer renderer = halfEquatorInNarrowWorlds(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The logical strip from x 150 to 450 fills the device: only the window
    // moves the copies, the world transform stays the identity.
    painter.setWindow(150, 0, 300, 100);
    painter.setViewport(0, 0, 300, 100);
    renderer.renderWith(painter, KyGPXTrackRenderer::Normal);
    painter.end();

    // Copies in logical x 125-175, 225-275, 325-375 and 425-475.
    for (int x : {5, 100, 200, 295})
        EXPECT_TRUE(isDrawn(image, x, 50)) << x;
    for (int x : {50, 150, 250})
        EXPECT_FALSE(isDrawn(image, x, 50)) << x;
}

// Copies in logical x 125-175 + 100 k; the painter shows the logical strip
// from `left`, `scale` logical units per device pixel, on a 300 pixel device.
struct ShiftedViewCase
{
    const char *name;
    double left;
    double scale;
    std::vector<int> drawnAt;
    std::vector<int> emptyAt;
};

class KyGPXTrackRendererShiftedViewTest : public testing::TestWithParam<ShiftedViewCase>
{
};

TEST_P(KyGPXTrackRendererShiftedViewTest, drawsTheCopiesThatTheTransformBringsIntoView)
{
    const ShiftedViewCase &row = GetParam();
    const QSize size(300, 100);
    const TestRenderer renderer = halfEquatorInNarrowWorlds(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(1 / row.scale, 1);
    painter.translate(-row.left, 0);
    renderer.renderWith(painter, KyGPXTrackRenderer::Normal);
    painter.end();
    for (int x : row.drawnAt)
        EXPECT_TRUE(isDrawn(image, x, 50)) << x;
    for (int x : row.emptyAt)
        EXPECT_FALSE(isDrawn(image, x, 50)) << x;
}

INSTANTIATE_TEST_SUITE_P(
    Views, KyGPXTrackRendererShiftedViewTest,
    testing::Values(
        // Twelve worlds across: the copies at logical 1025-1075 and 1125-1175
        // land at device x 256-268 and 281-293.
        ShiftedViewCase{"zoomedOut", 0, 4, {10, 35, 262, 287}, {22, 50, 275, 298}},
        // A hundred worlds to the east: copies at device x 75-125 and 175-225.
        ShiftedViewCase{"farEast", 10050, 1, {80, 120, 200}, {50, 150, 250}},
        ShiftedViewCase{"farWest", -10050, 1, {80, 120, 200}, {50, 150, 250}}),
    [](const testing::TestParamInfo<ShiftedViewCase> &info) { return info.param.name; });

TEST(KyGPXTrackRenderer, EveryCopyIsRecordedIntoAPicture)
{
    const TestRenderer renderer = halfEquatorInNarrowWorlds(QSize(300, 100));
    QPicture picture;
    QPainter recorder(&picture);
    renderer.renderWith(recorder, KyGPXTrackRenderer::Normal);
    recorder.end();

    QImage replayed(300, 100, QImage::Format_ARGB32_Premultiplied);
    replayed.fill(Qt::transparent);
    QPainter player(&replayed);
    picture.play(&player);
    player.end();
    // A picture has no device size: the copy in view and one on each side
    // are all recorded.
    for (int x : {50, 150, 250})
        EXPECT_TRUE(isDrawn(replayed, x, 50)) << x;
    for (int x : {100, 200})
        EXPECT_FALSE(isDrawn(replayed, x, 50)) << x;
}

TEST(KyGPXTrackRenderer, AWorldWithoutWidthIsDrawnOnce)
{
    const QList<Projector> projectors = {
        [](const KyGeoPosition &) { return QPointF(20, 20); },
        [](const KyGeoPosition &position) { return QPointF(20 + position.longitude().decimalDegrees() / 1000, 20); },
        [](const KyGeoPosition &) { return QPointF(std::nan(""), std::nan("")); },
    };
    for (int i = 0; i < projectors.size(); ++i) {
        SCOPED_TRACE(i);
        Style style;
        style.options = KyGPXTrackDisplayOptionsEnum(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL);
        const TestRenderer renderer(selectionOf(equatorTrack(-10, 10), style), QSize(40, 40), projectors.at(i));
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        EXPECT_EQ(renderer.visibleShifts(painter), KyIntRange(0, 0));
        painter.end();
        const QImage rendered = renderer.render(KyGPXTrackRenderer::Normal);
        EXPECT_EQ(rendered.size(), QSize(40, 40));
        EXPECT_EQ(isDrawn(rendered, 20, 20), i < 2);
    }
}

TEST(KyGPXTrackRenderer, ATrackThatStaysNearItsFirstPointIsDrawnAsItsMarker)
{
    Style style;
    style.width = 6;
    style.options = KyGPXTrackDisplayOptionsEnum(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL);
    const QList<KyGPXTrack> tracks = {
        trackThrough({{0, 0}}),
        // Less than 4 pixels (Manhattan) from the first point.
        trackThrough({{0, 0}, {0, 1}, {0.5, 1.5}}),
    };
    for (int i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(i);
        const TestRenderer renderer(selectionOf(tracks.at(i), style), world, worldImage);
        EXPECT_TRUE(renderer.createPainterPath(tracks.at(i), 100, 1).isEmpty());
        const QImage image = renderer.render(KyGPXTrackRenderer::Normal);
        // A filled disk of radius 6 around the first point.
        EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::blue));
        EXPECT_TRUE(isDrawn(image, 204, 200));
        EXPECT_TRUE(isDrawn(image, 200, 195));
        EXPECT_FALSE(isDrawn(image, 212, 200));
        EXPECT_FALSE(isDrawn(image, 200, 188));
    }
}

TEST(KyGPXTrackRenderer, ThePathKeepsProjectedPointsUnlessSmoothed)
{
    // A zigzag whose corners lie 10 pixels off the straight line.
    const KyGPXTrack zigzag = trackThrough({{0, -90}, {9, -45}, {0, 0}, {-9, 45}, {0, 90}});
    const TestRenderer renderer(selectionOf(zigzag), world, worldImage);

    const QPainterPath plain = renderer.createPainterPath(zigzag, 100, 1);
    // The closing line to the last point adds nothing when the last point
    // was kept anyway.
    ASSERT_EQ(plain.elementCount(), 5);
    const QVector<QPointF> projected = {{100, 200}, {150, 190}, {200, 200}, {250, 210}, {300, 200}};
    for (int i = 0; i < plain.elementCount(); ++i) {
        EXPECT_NEAR(plain.elementAt(i).x, projected.at(i).x(), 1) << i;
        EXPECT_NEAR(plain.elementAt(i).y, projected.at(i).y(), 1) << i;
    }

    // Full smoothing lays every point onto the chord from the first to the
    // last point.
    const QPainterPath straight = renderer.createPainterPath(zigzag, 0, 1);
    for (int i = 0; i < straight.elementCount(); ++i)
        EXPECT_NEAR(straight.elementAt(i).y, 200, 0.5) << i;
}

TEST(KyGPXTrackRenderer, ForegroundIsOpaqueWidenedByTheHaloAndUndashed)
{
    Style style;
    style.line = QColor(255, 0, 0, 100);
    style.width = 2;
    style.halo = 8;
    style.pen = KyPenStyleDotLine;
    const KyGPXTrack track = equatorTrack(-90, 90);
    const QList<KyGPXTrackDisplayOptionsEnum> options = {TRACK_DISPLAY_STROKE, TRACK_DISPLAY_NONE};
    for (KyGPXTrackDisplayOptionsEnum option : options) {
        SCOPED_TRACE(int(option));
        style.options = option;
        const TestRenderer renderer(selectionOf(track, style), world, worldImage);
        const QImage normal = renderer.render(KyGPXTrackRenderer::Normal);
        const QImage foreground = renderer.render(KyGPXTrackRenderer::Foreground);

        int gapsInNormal = 0;
        for (int x = pixelX(-60); x < pixelX(60); ++x) {
            EXPECT_EQ(qAlpha(foreground.pixel(x, 200)), 255) << x;
            EXPECT_EQ(qAlpha(foreground.pixel(x, 204)), 255) << x;
            if (!isDrawn(normal, x, 200))
                ++gapsInNormal;
        }
        EXPECT_FALSE(isDrawn(normal, 200, 204));
        if (option == TRACK_DISPLAY_STROKE) {
            EXPECT_GT(gapsInNormal, 20);
        } else {
            EXPECT_EQ(gapsInNormal, pixelX(60) - pixelX(-60));
        }
    }
}

TEST(KyGPXTrackRenderer, APolygonIsFilledAroundItsEnclaves)
{
    KyGPXTrack outline = trackThrough({{-40, -40}, {-40, 40}, {40, 40}, {40, -40}, {-40, -40}});
    outline.addEnclave(trackThrough({{-10, -10}, {-10, 10}, {10, 10}, {10, -10}, {-10, -10}}));
    Style style;
    style.options = KyGPXTrackDisplayOptionsEnum(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL);
    const TestRenderer renderer(selectionOf(outline, style), world, worldImage);
    const QImage image = renderer.render(KyGPXTrackRenderer::Normal);
    EXPECT_EQ(image.pixelColor(pixelX(-25), 200), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(pixelX(25), 200), QColor(Qt::blue));
    EXPECT_FALSE(isDrawn(image, 200, 200));
    EXPECT_EQ(image.pixelColor(pixelX(-40), 200), QColor(Qt::red));
    EXPECT_FALSE(isDrawn(image, pixelX(-60), 200));
}

TEST(KyGPXTrackRenderer, ArrowLegsGrowWithTheTrackBetweenTenAndOneHundredPixels)
{
    Style style;
    style.marker = MARKER_SHAPE_ARROW;
    style.width = 2;
    const struct
    {
        int from;
        int to;
        double leg;
    } cases[] = {{0, 9, 10}, {-100, 100, 100}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.leg);
        const TestRenderer renderer(selectionOf(equatorTrack(entry.from, entry.to), style), world, worldImage);
        const QImage image = renderer.render(KyGPXTrackRenderer::Normal);
        // The legs point back from the end at 30° above and below the line.
        const QPointF end(pixelX(entry.to), 200);
        const QPointF back(-std::cos(M_PI / 6), std::sin(M_PI / 6));
        for (double sign : {1.0, -1.0}) {
            const QPointF direction(back.x(), back.y() * sign);
            const QPointF nearEnd = end + direction * (entry.leg * 0.8);
            const QPointF beyond = end + direction * (entry.leg * 1.3);
            EXPECT_TRUE(isDrawn(image, qRound(nearEnd.x()), qRound(nearEnd.y())));
            EXPECT_FALSE(isDrawn(image, qRound(beyond.x()), qRound(beyond.y())));
        }
    }
}

TEST(KyGPXTrackRenderer, CropKeepsTheMapAtTheTracksAndFadesItElsewhere)
{
    QImage map(worldImage, QImage::Format_ARGB32);
    map.fill(QColor(10, 200, 30));
    const struct
    {
        int opacity;
        int far;
    } cases[] = {{255, 255}, {128, 128}, {0, 0}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.opacity);
        KyGPXTrackSelection selection = selectionOf(equatorTrack(-90, 90));
        selection.setCroppingOpacity(entry.opacity);
        const TestRenderer renderer(selection, world, worldImage);
        const QImage cropped = renderer.crop(map).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(cropped.pixel(200, 200)), 255);
        EXPECT_EQ(qAlpha(cropped.pixel(200, 100)), entry.far);
        // The colour stays where anything of the map remains.
        if (entry.far > 0) {
            EXPECT_NEAR(QColor(cropped.pixel(200, 100)).green(), 200, 1);
        }
        if (entry.opacity == 0) {
            const QImage mask = renderer.render(KyGPXTrackRenderer::Foreground);
            for (int y = 190; y < 210; ++y)
                EXPECT_EQ(qAlpha(cropped.pixel(200, y)), qAlpha(mask.pixel(200, y))) << y;
        }
    }
}

TEST(KyGPXTrackRenderer, CropOfAMapOfAnotherSizeUsesAMaskOfThatSize)
{
    KyGPXTrackSelection selection = selectionOf(equatorTrack(-90, 90));
    selection.setCroppingOpacity(128);
    const TestRenderer renderer(selection, world, worldImage);
    for (const QSize size : {QSize(600, 500), QSize(120, 300)}) {
        SCOPED_TRACE(size.width());
        QImage map(size, QImage::Format_ARGB32);
        map.fill(Qt::white);
        const QImage cropped = renderer.crop(map).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(cropped.size(), size);
        EXPECT_EQ(qAlpha(cropped.pixel(size.width() - 1, size.height() - 1)), 128);
        EXPECT_EQ(qAlpha(cropped.pixel(110, 200)), 255);
    }
}

TEST(KyGPXTrackRenderer, AnEmptySelectionDrawsNothingAndCropsNothing)
{
    const TestRenderer renderer(KyGPXTrackSelection(), world, worldImage);
    const QImage image = renderer.render(KyGPXTrackRenderer::Foreground);
    EXPECT_TRUE(image.allGray());
    EXPECT_EQ(qAlpha(image.pixel(200, 200)), 0);
    QImage map(worldImage, QImage::Format_ARGB32);
    map.fill(Qt::white);
    EXPECT_EQ(renderer.crop(map), map);
}

// Chunked on the main thread and in one chunk on another thread, a long
// track across the date line must come out pixel for pixel the same.
TEST(KyGPXTrackRenderer, ChunkedAndUnchunkedPathsDrawTheSameImage)
{
    QVector<QPointF> points;
    const int count = 100000;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        // Wiggles back and forth over the date line on its way east.
        double longitude = 120 + 140 * t + 20 * std::sin(t * 40);
        if (longitude > 180)
            longitude -= 360;
        points << QPointF(60 * std::sin(t * 9), longitude);
    }
    const KyGPXTrack track = trackThrough(points);
    const TestRenderer renderer(selectionOf(track), world, worldImage);

    const QImage onMainThread = renderer.render(KyGPXTrackRenderer::Normal);
    QImage onWorker;
    QThread *worker = QThread::create([&] { onWorker = renderer.render(KyGPXTrackRenderer::Normal); });
    worker->start();
    worker->wait();
    delete worker;
    ASSERT_FALSE(onWorker.isNull());
    EXPECT_EQ(onMainThread, onWorker);
    int nearLeftEdge = 0;
    int nearRightEdge = 0;
    int inTheMiddle = 0;
    for (int y = 0; y < 400; ++y) {
        nearLeftEdge += isDrawn(onMainThread, 2, y);
        nearRightEdge += isDrawn(onMainThread, 397, y);
        inTheMiddle += isDrawn(onMainThread, 200, y);
    }
    EXPECT_GT(nearLeftEdge, 0);
    EXPECT_GT(nearRightEdge, 0);
    EXPECT_EQ(inTheMiddle, 0);
}

TEST(KyGPXTrackRenderer, RendersTheSameWhenThePoolIsTooBusyToHelp)
{
    KyGPXTrackSelection selection = selectionOf(
        trackThrough({{0, 170}, {10, 179}, {20, -179}, {10, -160}, {-30, 170}, {-40, 100}, {0, 170}}));
    selection.setCroppingOpacity(100);
    const TestRenderer renderer(selection, world, worldImage);
    QImage map(worldImage, QImage::Format_ARGB32);
    map.fill(Qt::gray);
    const QImage rendered = renderer.render(KyGPXTrackRenderer::Normal);
    const QImage cropped = renderer.crop(map);
    KyTest::SaturatedPool busy;
    EXPECT_EQ(KyTest::onOtherThread([&] { return renderer.render(KyGPXTrackRenderer::Normal); }), rendered);
    EXPECT_EQ(KyTest::onOtherThread([&] { return renderer.crop(map); }), cropped);
}

} // namespace
