// The photo metadata cache over 10,000 JPEGs of a camera's kind of metadata
// (Exif date, camera, GPS, rating, title and a 160 x 120 thumbnail on a
// 320 x 240 picture): cold, every photo read from its file, in one thread
// against all cores (threads of our own and the job manager's workers at the
// bulk priority); warm, every photo a hit, from one thread and from 8; and
// the memory one cached entry takes.
//
// Cold means not in the suite's caches; the files themselves stay in the
// operating system's page cache after the first pass, so the figures are of
// parsing, not of the disk.
//
//   scripts/build.sh KyFotoMetaDataCacheBench
//   build/bin/KyFotoMetaDataCacheBench   (about 20 s to make the photos)

#include "KyBackgroundJobManager.h"
#include "KyFoto.h"
#include "KyFotoCacheManager.h"
#include "KyFotoMetaData.h"
#include "KyGeoPosition.h"
#include "KyMetaData.h"
#include "KyMetaDataCache.h"
#include "KyMetaDataField.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"
#include "KyBenchPhoto.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kPhotos = 10000;
// Distinct photos made through the metadata layer; the rest are byte copies
// of them under other names, which reads the same as distinct files.
constexpr int kTemplates = 50;

struct MetaBenchPhotos
{
    QTemporaryDir dir;
    std::vector<KyFoto> fotos;

    MetaBenchPhotos()
    {
        std::vector<QByteArray> templates;
        for (int i = 0; i < kTemplates; ++i) {
            const QString path = dir.filePath(QStringLiteral("template%1.jpg").arg(i));
            const QImage picture = kyBenchPhoto(QSize(320, 240), quint32(i + 1));
            picture.save(path, "JPG", 90);
            KyMetaData record{QFileInfo(path)};
            record.setPictureTaken(QDateTime(QDate(2019, 1 + i % 12, 1 + i % 28), QTime(10, i % 60, 0)));
            record.setGeoPosition(KyGeoPosition(48.1 + i * 0.001, 11.5 + i * 0.001));
            record.setAdobeRating(i % 6);
            record.write(KyMetaDataField(META_DATA_FIELD_EXIF_MAKE), QStringLiteral("Canon"));
            record.write(KyMetaDataField(META_DATA_FIELD_EXIF_MODEL), QStringLiteral("EOS %1").arg(i));
            record.write(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION), QStringLiteral("Ferien %1").arg(i));
            record.write(KyMetaDataField(META_DATA_FIELD_COPYRIGHT), QStringLiteral("Ann"));
            record.setThumbnail(picture.scaled(160, 120));
            record.save(QFileInfo(path));
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            templates.push_back(file.readAll());
            QFile::remove(path);
        }
        fotos.reserve(kPhotos);
        for (int i = 0; i < kPhotos; ++i) {
            const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(templates[size_t(i % kTemplates)]);
            file.close();
            fotos.emplace_back(QFileInfo(path));
        }
    }
};

const MetaBenchPhotos &benchPhotos()
{
    static const MetaBenchPhotos made;
    return made;
}

KyFotoCacheManager *manager()
{
    return KyFotoCacheManager::instance();
}

// Nothing of the photos left in the suite's caches: the metadata cache, the
// retrievers and the image layer's file cache.
void forgetEverything()
{
    manager()->clearCache();
    KyMetaDataCache::instance()->clear();
}

void loadAll(const std::vector<KyFoto> &fotos, size_t first, size_t step, std::atomic<int> *valid)
{
    int found = 0;
    for (size_t i = first; i < fotos.size(); i += step)
        found += manager()->metaData(fotos[i], BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).isValid();
    *valid += found;
}

void checkAllValid(benchmark::State &state, int valid)
{
    if (valid != kPhotos)
        state.SkipWithError("not every photo gave valid metadata");
}

void coldOneThread(benchmark::State &state)
{
    const MetaBenchPhotos &photos = benchPhotos();
    manager()->setMetaDataCacheSize(2 * kPhotos);
    for (auto _ : state) {
        state.PauseTiming();
        forgetEverything();
        state.ResumeTiming();
        std::atomic<int> valid{0};
        loadAll(photos.fotos, 0, 1, &valid);
        checkAllValid(state, valid);
    }
    state.SetItemsProcessed(state.iterations() * kPhotos);
}

// As many threads as cores, each loading every n-th photo at the immediate
// priority.
void coldAllCores(benchmark::State &state)
{
    const MetaBenchPhotos &photos = benchPhotos();
    manager()->setMetaDataCacheSize(2 * kPhotos);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) {
        state.PauseTiming();
        forgetEverything();
        state.ResumeTiming();
        std::atomic<int> valid{0};
        std::vector<std::thread> threads;
        for (unsigned t = 0; t < cores; ++t)
            threads.emplace_back(loadAll, std::cref(photos.fotos), size_t(t), size_t(cores), &valid);
        for (std::thread &thread : threads)
            thread.join();
        checkAllValid(state, valid);
    }
    state.SetItemsProcessed(state.iterations() * kPhotos);
    state.counters["threads"] = cores;
}

// The way the suite loads in bulk: one loading job per photo at priority 3,
// run by the job manager's workers.
void coldJobs(benchmark::State &state)
{
    const MetaBenchPhotos &photos = benchPhotos();
    manager()->setMetaDataCacheSize(2 * kPhotos);
    KyBackgroundJobManager *jobs = KyBackgroundJobManager::instance();
    for (auto _ : state) {
        state.PauseTiming();
        forgetEverything();
        // The job manager's announcements of finished jobs pile up without
        // an event loop.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (const KyFoto &foto : photos.fotos)
            manager()->metaData(foto, BACKGROUND_JOB_PRIORITY_URGENT, false);
        jobs->waitForAll();
        state.PauseTiming();
        int valid = 0;
        for (const KyFoto &foto : photos.fotos)
            valid += manager()->containsMetaData(foto);
        checkAllValid(state, valid);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPhotos);
    state.counters["workers"] = jobs->workerCount();
}

// Every request a hit. With threads, each runs through all photos from its
// own starting point, so they ask for different photos at the same time.
void warm(benchmark::State &state)
{
    const MetaBenchPhotos &photos = benchPhotos();
    if (state.thread_index() == 0) {
        manager()->setMetaDataCacheSize(2 * kPhotos);
        std::atomic<int> valid{0};
        loadAll(photos.fotos, 0, 1, &valid);
    }
    const size_t start = size_t(state.thread_index()) * (kPhotos / 8);
    size_t next = start;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            hits += manager()->metaData(photos.fotos[next], BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).isValid();
            next = next + 1 == photos.fotos.size() ? 0 : next + 1;
        }
    }
    if (hits != int(state.iterations()) * 1000)
        state.SkipWithError("a warm request missed the cache");
    state.SetItemsProcessed(state.iterations() * 1000);
}

size_t heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What the cache's entries hold on the heap, per entry: the heap in use
// with every photo cached, less the heap with none, the retrievers and the
// image layer's cache emptied in both.
void memoryPerEntry(benchmark::State &state)
{
    const MetaBenchPhotos &photos = benchPhotos();
    manager()->setMetaDataCacheSize(2 * kPhotos);
    double perEntry = 0;
    for (auto _ : state) {
        forgetEverything();
        const size_t before = heapInUse();
        std::atomic<int> valid{0};
        loadAll(photos.fotos, 0, 1, &valid);
        checkAllValid(state, valid);
        manager()->setRetrieverCacheSize(0);
        manager()->setRetrieverCacheSize(10000);
        KyMetaDataCache::instance()->clear();
        const size_t after = heapInUse();
        perEntry = (double(after) - double(before)) / kPhotos;
    }
    state.counters["bytesPerEntry"] = perEntry;
}

BENCHMARK(coldOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(coldAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(coldJobs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(warm)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(8);
BENCHMARK(memoryPerEntry)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

static void printSummary(const KyBenchMedianReporter &reporter)
{
    const auto *one = reporter.figures("coldOneThread");
    const auto *all = reporter.figures("coldAllCores");
    const auto *jobs = reporter.figures("coldJobs");
    if (one && all)
        std::printf("\ncold, %d photos: one thread %.0f ms, %.0f threads %.0f ms: %.2f x\n", kPhotos,
                    one->milliseconds, all->counters.at("threads"), all->milliseconds,
                    one->milliseconds / all->milliseconds);
    if (one && jobs)
        std::printf("cold through %.0f job workers: %.0f ms: %.2f x\n", jobs->counters.at("workers"),
                    jobs->milliseconds, one->milliseconds / jobs->milliseconds);
    if (const auto *memory = reporter.figures("memoryPerEntry"))
        std::printf("memory per cached entry: %.0f bytes\n", memory->counters.at("bytesPerEntry"));
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int result = kyRunBenchmarks(argc, argv, printSummary);
    KyBackgroundJobManager::shutdownInstance();
    return result;
}
