// A project's safe copies of 1,000 photos (640 x 480 JPEGs, about 100 KB
// each), made through the safe container's background copy jobs, against
// copying the same files with QFile::copy in one thread.
//
//   scripts/build.sh KySafeContainerBench
//   build/bin/KySafeContainerBench

#include "KyBackgroundJobManager.h"
#include "KyFoto.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoSafeContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"
#include "KyBenchPhoto.h"

#include <cstdio>

namespace {

constexpr int kSafeCopies = 1000;

struct SafeBenchPhotos
{
    QTemporaryDir dir;
    KyFotoList fotos;

    SafeBenchPhotos()
    {
        const QString originals = dir.filePath(QStringLiteral("originals"));
        QDir().mkpath(originals);
        for (int i = 0; i < kSafeCopies; ++i) {
            const QString path = QDir(originals).filePath(QStringLiteral("photo%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            // A few distinct pictures are enough: the copy reads bytes.
            if (i < 20)
                kyBenchPhoto(QSize(640, 480), quint32(i + 1)).save(path, "JPG", 90);
            else
                QFile::copy(QDir(originals).filePath(QStringLiteral("photo%1.jpg").arg(i % 20, 4, 10, QLatin1Char('0'))),
                            path);
            fotos.append(KyFoto(QFileInfo(path)));
        }
    }
};

const SafeBenchPhotos &safeBenchPhotos()
{
    static const SafeBenchPhotos photos;
    return photos;
}

void containerCopies(benchmark::State &state)
{
    const SafeBenchPhotos &photos = safeBenchPhotos();
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        {
            KyFotoSafeContainer container{QDir(target.filePath(QStringLiteral("t")))};
            const KyFotoList copies =
                container.safeChildren(photos.fotos, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_TEMPORARY));
            KyBackgroundJobManager::instance()->waitForAll();
            state.PauseTiming();
            made = 0;
            for (const KyFoto &copy : copies)
                made += QFileInfo(copy.localFilePath()).size() > 0;
            KyFotoParentChildRelationshipRegistry::instance()->removeAll();
        }
        state.ResumeTiming();
    }
    if (made != kSafeCopies)
        state.SkipWithError("a copy is missing");
    state.SetItemsProcessed(state.iterations() * kSafeCopies);
}

void plainCopies(benchmark::State &state)
{
    const SafeBenchPhotos &photos = safeBenchPhotos();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        for (const KyFoto &foto : photos.fotos)
            QFile::copy(foto.localFilePath(), target.filePath(foto.localFileInfo().fileName()));
    }
    state.SetItemsProcessed(state.iterations() * kSafeCopies);
}

BENCHMARK(containerCopies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(plainCopies)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

static void printSummary(const KyBenchMedianReporter &reporter)
{
    const auto *container = reporter.figures("containerCopies");
    const auto *plain = reporter.figures("plainCopies");
    if (container && plain)
        std::printf("\n%d safe copies: container %.0f ms, plain copies %.0f ms: %.2f x\n", kSafeCopies,
                    container->milliseconds, plain->milliseconds, container->milliseconds / plain->milliseconds);
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int result = kyRunBenchmarks(argc, argv, printSummary);
    KyBackgroundJobManager::shutdownInstance();
    return result;
}
