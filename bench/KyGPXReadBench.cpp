// Reading a large GPX file into tracks against the bare DOM parse of the
// same file. Building the tracks should add at most half the parse time.
//
//   scripts/build.sh KyGPXReadBench
//   build/bin/KyGPXReadBench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true

#include "KyGPXTrackFile.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kTracks = 4;
constexpr int kPointsPerTrack = 50000;

// What a hiking or cycling device records: every point with elevation and
// time, a few with extensions, in the GPX 1.1 namespace.
QByteArray makeGpx()
{
    QByteArray text;
    text.reserve(kTracks * kPointsPerTrack * 160);
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\""
            " xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\""
            " version=\"1.1\" creator=\"bench\">\n"
            " <metadata><name>Large</name></metadata>\n";
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1620000000, Qt::UTC);
    for (int t = 0; t < kTracks; ++t) {
        text += " <trk><name>Day " + QByteArray::number(t + 1) + "</name><trkseg>\n";
        for (int i = 0; i < kPointsPerTrack; ++i) {
            const int n = t * kPointsPerTrack + i;
            text += "  <trkpt lat=\"" + QByteArray::number(47.0 + n * 1e-5, 'f', 7) + "\" lon=\""
                + QByteArray::number(11.0 + n * 2e-5, 'f', 7) + "\"><ele>"
                + QByteArray::number(500.0 + (n % 700) * 0.4, 'f', 1) + "</ele><time>"
                + start.addSecs(n).toString(Qt::ISODate).toLatin1() + "</time>";
            if (n % 10 == 0)
                text += "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>"
                    + QByteArray::number(100 + n % 60) + "</gpxtpx:hr></gpxtpx:TrackPointExtension></extensions>";
            text += "</trkpt>\n";
        }
        text += " </trkseg></trk>\n";
    }
    text += "</gpx>\n";
    return text;
}

// The file on disk, so both runs pay for reading it.
const QString &gpxFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("large.gpx"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(makeGpx());
        return file;
    }();
    return path;
}

void parseOnly(benchmark::State &state)
{
    const QString &path = gpxFile();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(&file));
    }
    state.SetLabel(std::to_string(QFileInfo(path).size() / (1024 * 1024)) + " MiB");
}

int countPoints(const KyGPXTrackFile &tracks)
{
    int points = 0;
    for (const KyGPXTrack &track : tracks.tracks()) {
        for (const KyGPXTrackSegment &segment : track.segments())
            points += segment.count();
    }
    return points;
}

// Until the tracks are there. They live on in the project; releasing a
// quarter of a million small records is timed on its own below.
void readTracks(benchmark::State &state)
{
    const QFileInfo file(gpxFile());
    int points = 0;
    for (auto _ : state) {
        auto tracks = std::make_unique<KyGPXTrackFile>(file);
        state.PauseTiming();
        points = countPoints(*tracks);
        tracks.reset();
        state.ResumeTiming();
    }
    state.counters["points"] = points;
}

void readAndReleaseTracks(benchmark::State &state)
{
    const QFileInfo file(gpxFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(countPoints(KyGPXTrackFile(file)));
}

BENCHMARK(parseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(readTracks)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndReleaseTracks)->Unit(benchmark::kMillisecond);

} // namespace

static void printRatio(const KyBenchMedianReporter &reporter)
{
    const auto *parse = reporter.figures("parseOnly");
    const auto *read = reporter.figures("readTracks");
    if (!parse || !read)
        return;
    std::printf("\nparse %.1f ms, reading the tracks %.1f ms (%.0f points)\n", parse->milliseconds,
                read->milliseconds, read->counters.count("points") ? read->counters.at("points") : 0.0);
    std::printf("reading takes %.2f x the parse (target: at most 1.5 x)\n", read->milliseconds / parse->milliseconds);
    if (const auto *both = reporter.figures("readAndReleaseTracks")) {
        std::printf("reading and releasing the tracks %.1f ms, %.2f x the parse\n", both->milliseconds,
                    both->milliseconds / parse->milliseconds);
    }
    // glibc looks at the zone file again for every local time it converts
    // unless TZ is set.
    if (qEnvironmentVariableIsEmpty("TZ"))
        std::printf("TZ is not set: each time stamp read pays a zone file look-up\n");
}

int main(int argc, char **argv)
{
    return kyRunBenchmarks(argc, argv, printRatio);
}
