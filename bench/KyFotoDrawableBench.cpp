// Pictures of photos through the drawable cache, as the photo browser and the
// editor ask for them: 10,000 requests of the 160 and 500 classes over a set
// of 6 to 24 megapixel JPEGs, at the immediate priority, so that a miss
// decodes in the asking thread.
//   throughput  all cores share the 10,000 requests, each photo picked at
//               random; the set is larger than the cache's ceiling holds, so
//               the cache evicts while it fills: photos per second.
//   hit         one cached picture asked for by 8 threads at once against
//               one thread alone: the median and the 99th percentile of the
//               time per hit, each request timed on its own.
// Further: the peak memory of the 10,000 requests against the ceiling,
// measured in a fresh process of this program so that no earlier allocation
// hides a peak.
//
//   scripts/build.sh KyFotoDrawableBench
//   build/bin/KyFotoDrawableBench

#include "KyBackgroundJobPriority.h"
#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFoto.h"
#include "KyFotoCacheManager.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"
#include "KyBenchPhoto.h"
#include "KyBenchMemory.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

const int kRequests = 10000;
const int kHitThreads = 8;
const int kHitsPerThread = 20000;

// 6, 12, 16 and 24 megapixels at a camera's 3:2 and 4:3, two pictures each.
const QSize kPhotoSizes[] = {{3000, 2000}, {4000, 3000}, {4896, 3264}, {6000, 4000}};
const int kPicturesPerSize = 2;
// Each picture is reached under this many names, each a photo of its own to
// the cache: 64 photos whose pictures of both classes need about 50 MiB.
const int kNamesPerPicture = 8;

// The cache's ceiling in the runs: about half of what the set needs.
const int kCeilingKiB = 24 * 1024;
// Above the ceiling, the peak may hold what the requests decode at once:
// per thread, the file's bytes (about 6 MiB for the largest photo), the
// decoder's working memory, the picture decoded at the reduced scale the
// loader asks libjpeg for and its scaled copy, and the thread's own heap
// arena; plus a fixed part. Measured on 8 threads: about 16 MiB per thread.
const int kSlackFixedKiB = 16 * 1024;
const int kSlackPerThreadKiB = 20 * 1024;

int coreCount()
{
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

long slackKiB(int threads)
{
    return kSlackFixedKiB + long(kSlackPerThreadKiB) * threads;
}

QByteArray encodeJpeg(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return jpeg;
}

// The photos in a folder; hard links give one picture several names without
// the disk space.
std::vector<KyFoto> makePhotos(const QString &folder)
{
    std::vector<KyFoto> fotos;
    quint32 seed = 4711;
    for (const QSize &size : kPhotoSizes) {
        for (int picture = 0; picture < kPicturesPerSize; ++picture) {
            const QString base = QDir(folder).filePath(
                QStringLiteral("photo%1x%2-%3").arg(size.width()).arg(size.height()).arg(picture));
            QFile file(base + QStringLiteral("-0.jpg"));
            if (!file.open(QIODevice::WriteOnly) || file.write(encodeJpeg(kyBenchPhoto(size, seed++))) <= 0)
                qFatal("cannot write %s", qPrintable(file.fileName()));
            file.close();
            fotos.emplace_back(QFileInfo(file.fileName()));
            for (int name = 1; name < kNamesPerPicture; ++name) {
                const QString link = base + QStringLiteral("-%1.jpg").arg(name);
                if (::link(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(link).constData()) != 0)
                    qFatal("cannot link %s", qPrintable(link));
                fotos.emplace_back(QFileInfo(link));
            }
        }
    }
    return fotos;
}

std::vector<KyFoto> photosIn(const QString &folder)
{
    std::vector<KyFoto> fotos;
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        fotos.emplace_back(file);
    return fotos;
}

struct BenchPhotos
{
    QTemporaryDir dir;
    std::vector<KyFoto> fotos;
    BenchPhotos() : fotos(makePhotos(dir.path())) {}
};

const BenchPhotos &photos()
{
    static const BenchPhotos made;
    return made;
}

KyFotoCacheManager *emptiedCache()
{
    KyFotoCacheManager *cache = KyFotoCacheManager::instance();
    cache->setMaximumCacheSize(kCeilingKiB);
    cache->setCacheClearAllowed(true);
    cache->clearCache();
    return cache;
}

// Request i asks for a photo picked by a fixed random sequence, the 160 class
// for odd i and the 500 class for even i. Returns the requests that failed.
int runRequests(const std::vector<KyFoto> &fotos, int threadCount)
{
    KyFotoCacheManager *cache = KyFotoCacheManager::instance();
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (int i = next++; i < kRequests; i = next++) {
                const quint32 pick = quint32(i) * 2654435761u;
                const KyFoto &foto = fotos[(pick >> 8) % fotos.size()];
                const int sizeClass = (i & 1) ? 160 : 500;
                const KyDrawable picture = cache->drawable(foto, QSize(sizeClass, sizeClass),
                                                           BACKGROUND_JOB_PRIORITY_IMMEDIATE,
                                                           KyCachingOption(CACHING_OPTION_USE_CACHE));
                if (picture.isNull() || std::max(picture.width(), picture.height()) != sizeClass)
                    ++failed;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return failed;
}

void runThroughput(benchmark::State &state)
{
    const std::vector<KyFoto> &fotos = photos().fotos;
    for (auto _ : state) {
        emptiedCache();
        const auto start = std::chrono::steady_clock::now();
        const int failed = runRequests(fotos, coreCount());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        state.counters["photos_per_s"] = kRequests / elapsed.count();
        if (failed > 0)
            state.SkipWithError("a request gave no picture of its class");
    }
    state.counters["cache_KiB"] = double(KyFotoCacheManager::instance()->currentFotoCacheSize());
}

// Nanoseconds per hit, each request timed on its own, from all threads.
std::vector<double> timeHits(const KyFoto &foto, int threadCount)
{
    KyFotoCacheManager *cache = KyFotoCacheManager::instance();
    std::vector<std::vector<double>> perThread(static_cast<size_t>(threadCount));
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            std::vector<double> &samples = perThread[size_t(t)];
            samples.reserve(kHitsPerThread);
            // All threads start together, so they contend from the first hit.
            ++ready;
            while (ready.load() < threadCount)
                std::this_thread::yield();
            for (int i = 0; i < kHitsPerThread; ++i) {
                const auto start = std::chrono::steady_clock::now();
                const KyDrawable picture = cache->drawable(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE,
                                                           KyCachingOption(CACHING_OPTION_USE_CACHE));
                const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
                benchmark::DoNotOptimize(picture);
                samples.push_back(elapsed.count());
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    std::vector<double> all;
    for (const std::vector<double> &samples : perThread)
        all.insert(all.end(), samples.begin(), samples.end());
    std::sort(all.begin(), all.end());
    return all;
}

double percentile(const std::vector<double> &sorted, double share)
{
    return sorted.empty() ? -1.0 : sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
}

void runHit(benchmark::State &state, int threadCount)
{
    const KyFoto &foto = photos().fotos.front();
    emptiedCache();
    if (KyFotoCacheManager::instance()
            ->drawable(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE,
                       KyCachingOption(CACHING_OPTION_USE_CACHE))
            .isNull()) {
        state.SkipWithError("the photo does not decode");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<double> hits = timeHits(foto, threadCount);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        state.counters["median_ns"] = percentile(hits, 0.5);
        state.counters["p99_ns"] = percentile(hits, 0.99);
    }
}

void registerArms()
{
    // One iteration is the 10,000 requests; the repetitions follow the
    // command line (a run takes about 25 s on 8 free cores).
    benchmark::RegisterBenchmark("throughput/allCores", runThroughput)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const int threads : {1, kHitThreads}) {
        benchmark::RegisterBenchmark(("hit/threads/" + std::to_string(threads)).c_str(), runHit, threads)
            ->Iterations(1)
            ->Repetitions(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

// Run in a child process: the rise of the resident set during the 10,000
// requests over what a first request set up, and the cache's size after.
int measurePeak(const QString &folder)
{
    const std::vector<KyFoto> fotos = photosIn(folder);
    if (fotos.empty())
        return 2;
    KyFotoCacheManager *cache = emptiedCache();
    // Loaders, codecs and thread-local state stay out of the figure.
    cache->drawable(fotos.front(), QSize(500, 500), BACKGROUND_JOB_PRIORITY_IMMEDIATE,
                    KyCachingOption(CACHING_OPTION_USE_CACHE));
    cache->clearCache();
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 3;
    clear.close();
    const long before = kyBenchStatusKiB("VmRSS");
    const int failed = runRequests(fotos, coreCount());
    const long peak = kyBenchStatusKiB("VmHWM");
    if (failed > 0 || before < 0 || peak < 0)
        return 4;
    std::printf("%ld %d\n", peak - before, cache->currentFotoCacheSize());
    return 0;
}

void printSummary(const KyBenchMedianReporter &reporter, const char *program)
{
    const auto *throughput = reporter.figures("throughput/allCores");
    if (throughput) {
        std::printf("\n%d requests of the 160 and 500 classes over %zu photos of 6 to 24 megapixels, ceiling %d MiB, "
                    "%d threads: %.0f photos per second (median)\n",
                    kRequests, photos().fotos.size(), kCeilingKiB / 1024, coreCount(),
                    kRequests / (throughput->milliseconds / 1000.0));
    }
    const auto *one = reporter.figures("hit/threads/1");
    const auto *contended = reporter.figures("hit/threads/" + std::to_string(kHitThreads));
    if (one && contended) {
        std::printf("cache hit of one photo: median %.0f ns alone, %.0f ns with %d threads at once (99th percentile "
                    "%.0f and %.0f ns)\n",
                    one->counters.at("median_ns"), contended->counters.at("median_ns"), kHitThreads,
                    one->counters.at("p99_ns"), contended->counters.at("p99_ns"));
    }

    QProcess child;
    child.start(QString::fromLocal8Bit(program), {QStringLiteral("--peak-memory"), photos().dir.path()});
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::printf("peak memory could not be measured (exit %d)\n", child.exitCode());
        return;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    const long peakKiB = figures.value(0).toLong();
    const long cacheKiB = figures.value(1).toLong();
    const long limitKiB = kCeilingKiB + slackKiB(coreCount());
    std::printf("peak memory of the %d requests: %.1f MiB over the start, cache %.1f MiB; ceiling %d MiB plus a slack "
                "of %.0f MiB (%d MiB and %d MiB per thread): %s\n",
                kRequests, peakKiB / 1024.0, cacheKiB / 1024.0, kCeilingKiB / 1024, slackKiB(coreCount()) / 1024.0,
                kSlackFixedKiB / 1024, kSlackPerThreadKiB / 1024, peakKiB <= limitKiB ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    // The cache paints its placeholders with fonts; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0)
        return measurePeak(QString::fromLocal8Bit(argv[2]));
    photos();
    registerArms();
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    return kyRunBenchmarks(argc, argv, [&program](const KyBenchMedianReporter &reporter) {
        printSummary(reporter, program.constData());
    });
}
