// Face detection on a 500-pixel sample, the size the service scales every
// picture down to, and on a 4000 × 3000 photo, which adds the scaling but
// is sampled at 500 × 375, so the detection itself has fewer pixels to scan.
//
//   scripts/build.sh KyFaceDetectionBench
//   KY_TEST_DATA_DIR=$PWD/tests/data build/bin/KyFaceDetectionBench

#include "KyFaceDetection.h"
#include "KyFacePositions.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "KyBenchMedianReporter.h"

#include <cstdio>
#include <cstdlib>

namespace {

QImage benchPicture(const QSize &size)
{
    const QByteArray dataDir = qgetenv("KY_TEST_DATA_DIR");
    const QImage face(QString::fromLocal8Bit(dataDir) + QStringLiteral("/images/faces/astronaut-320.jpg"));
    if (face.isNull()) {
        std::fprintf(stderr, "KY_TEST_DATA_DIR must name tests/data (the astronaut photo is missing)\n");
        std::exit(2);
    }
    // The photo on a grey canvas of the given size, keeping its square shape.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = qMin(size.width(), size.height());
    painter.drawImage(QRect(0, 0, side, side), face);
    return picture;
}

void runDetection(benchmark::State &state, const QImage &picture)
{
    KyFaceDetection *service = KyFaceDetection::instance();
    int faces = service->detectFaces(picture).count(); // creates the kit instance
    for (auto _ : state)
        benchmark::DoNotOptimize(faces = service->detectFaces(picture).count());
    state.counters["faces"] = faces;
}

void detectOnSample(benchmark::State &state)
{
    static const QImage sample = benchPicture(QSize(500, 500));
    runDetection(state, sample);
}

void detectOnPhoto(benchmark::State &state)
{
    static const QImage photo = benchPicture(QSize(4000, 3000));
    runDetection(state, photo);
}

BENCHMARK(detectOnSample)->Unit(benchmark::kMillisecond);
BENCHMARK(detectOnPhoto)->Unit(benchmark::kMillisecond);

} // namespace

static void printMedians(const KyBenchMedianReporter &reporter)
{
    if (const auto *sample = reporter.figures("detectOnSample"))
        std::printf("\nface detection on a 500-pixel sample: median %.2f ms (%.0f face)\n", sample->milliseconds,
                    sample->counters.count("faces") ? sample->counters.at("faces") : 0.0);
    if (const auto *photo = reporter.figures("detectOnPhoto"))
        std::printf("face detection on a 4000 x 3000 photo, sampling included: median %.2f ms\n",
                    photo->milliseconds);
}

int main(int argc, char **argv)
{
    return kyRunBenchmarks(argc, argv, printMedians);
}
