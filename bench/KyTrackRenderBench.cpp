// Rendering a track of a million points on one thread against all cores.
// Crossing detection, projection and shifting go per chunk to the thread
// pool; the speed-up should reach at least 0.7 × the number of cores.
//
//   scripts/build.sh KyTrackRenderBench
//   build/bin/KyTrackRenderBench

#include "KyGPXTrackRenderer.h"
#include "KyMapProjection.h"

#include <QCoreApplication>
#include <QThread>

#include "KyBenchMedianReporter.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kPoints = 1000000;
const QSize kImageSize(1600, 1000);

// The map side as the map subsystem provides it: a Web Mercator view.
class MapRenderer : public KyGPXTrackRenderer
{
public:
    MapRenderer(const KyGPXTrackSelection &selection, const KyGeoPositionRect &rect, const QSize &size)
        : KyGPXTrackRenderer(selection, size, 1.0)
        , m_projection(rect, size)
    {
    }

protected:
    QPointF projectPoint(const KyGeoPosition &position) const override { return m_projection.projectate(position); }

private:
    KyMapProjection m_projection;
};

// The log of a long voyage in the western Pacific, a million fixes with a
// little GPS jitter, crossing the 180° meridian twice. Drawing the path is
// one QPainter stroke in one thread; this track keeps it to some hundred
// lines, as a voyage shown whole on a map does.
KyGPXTrackSelection makeSelection()
{
    QList<KyGPXTrackPoint> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double t = double(i) / kPoints;
        const double latitude = 30 + 12 * std::sin(t * 5) + 0.02 * std::sin(i * 0.7);
        double longitude = 180 + 25 * std::sin(t * 7) + 0.02 * std::cos(i * 0.9);
        if (longitude > 180)
            longitude -= 360;
        points << KyGPXTrackPoint(KyGeoPosition(latitude, longitude), 0, QDateTime(), QString());
    }
    const KyGPXTrack track(QStringLiteral("Log"), QString(), {KyGPXTrackSegment(points)},
                           KyGPXTrackShape(TRACK_SHAPE_AUTO));
    KyGPXTrackConfiguration configuration = KyGPXTrackConfiguration::defaultValue();
    configuration.setLineWidth(KyDistance(3));
    return KyGPXTrackSelection(KyGPXConfiguredTrackList(KyGPXConfiguredTrack(track, configuration)));
}

const MapRenderer &renderer()
{
    static const MapRenderer renderer(makeSelection(),
                                      KyGeoPositionRect(KyGeoPosition(15, 150), KyGeoPosition(45, -150)), kImageSize);
    return renderer;
}

// On the main thread the track comes in one chunk per core and the steps of
// its path run on the whole pool.
void renderAllCores(benchmark::State &state)
{
    const MapRenderer &map = renderer();
    for (auto _ : state)
        benchmark::DoNotOptimize(map.render(KyGPXTrackRenderer::Normal));
    state.SetLabel(std::to_string(kPoints) + " points, " + std::to_string(QThread::idealThreadCount()) + " cores");
}

// Asked from a thread of its own, the track comes in one chunk: every step
// runs on one thread at a time.
void renderOneThread(benchmark::State &state)
{
    const MapRenderer &map = renderer();
    for (auto _ : state) {
        QImage image;
        QThread *worker = QThread::create([&] { image = map.render(KyGPXTrackRenderer::Normal); });
        worker->start();
        worker->wait();
        delete worker;
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel(std::to_string(kPoints) + " points, 1 thread");
}

BENCHMARK(renderOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(renderAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

static void printSpeedUp(const KyBenchMedianReporter &reporter)
{
    const auto *one = reporter.figures("renderOneThread");
    const auto *all = reporter.figures("renderAllCores");
    if (!one || !all)
        return;
    const int cores = QThread::idealThreadCount();
    const double speedUp = one->milliseconds / all->milliseconds;
    std::printf("\none thread %.1f ms, all %d cores %.1f ms: speed-up %.2f (target: at least 0.7 x %d = %.1f)\n",
                one->milliseconds, cores, all->milliseconds, speedUp, cores, 0.7 * cores);
}

int main(int argc, char **argv)
{
    // The renderer splits work only when asked from the application's thread.
    QCoreApplication application(argc, argv);
    return kyRunBenchmarks(argc, argv, printSpeedUp);
}
