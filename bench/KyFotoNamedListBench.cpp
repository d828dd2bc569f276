// A named photo list of 10,000 URLs with marks added one by one, each add
// taking the lock file and saving the whole list safely (a new file renamed
// over the old one); and one more mark on a list that already holds 10,000.
//
//   scripts/build.sh KyFotoNamedListBench
//   build/bin/KyFotoNamedListBench

#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyFotoListRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kMarks = 10000;

// The list's photos need no files: marks are kept by URL.
KyFoto benchFoto(int index)
{
    return KyFoto(QFileInfo(QStringLiteral("/photos/holiday/2026/IMG_%1.jpg").arg(index, 5, 10, QLatin1Char('0'))));
}

QTemporaryDir &dataFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void marksOneByOne(benchmark::State &state)
{
    KyFotoListRegistry *registry = KyFotoListRegistry::instance();
    const QString name = QStringLiteral("oneByOne");
    for (auto _ : state) {
        state.PauseTiming();
        registry->clearEntry(name);
        state.ResumeTiming();
        for (int i = 0; i < kMarks; ++i) {
            if (!registry->add(name, KyFotoList{benchFoto(i)}))
                state.SkipWithError("an add was refused");
        }
    }
    // Seconds per mark.
    state.counters["perMark"] = benchmark::Counter(
        double(kMarks), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void oneMoreMark(benchmark::State &state)
{
    KyFotoListRegistry *registry = KyFotoListRegistry::instance();
    const QString name = QStringLiteral("full");
    registry->clearEntry(name);
    KyFotoList all;
    for (int i = 0; i < kMarks; ++i)
        all << benchFoto(i);
    registry->add(name, all);
    int next = kMarks;
    for (auto _ : state) {
        if (!registry->add(name, KyFotoList{benchFoto(next++)}))
            state.SkipWithError("an add was refused");
    }
}

} // namespace

BENCHMARK(marksOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(oneMoreMark)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char **argv)
{
    // One debug line per read would swamp the figures.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication application(argc, argv);
    qputenv("KY_PROGRAMDATA_DIR", QFile::encodeName(dataFolder().path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
