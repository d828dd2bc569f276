// A video's default frame through the suite's video loader against the
// ffmpeg tool asked for the same frame (`ffmpeg -ss 5 -i clip -frames:v 1`)
// on the same clip. Each run starts from a closed file, as the first look at
// a video in the photo browser does.
//
//   scripts/build.sh KyVideoFrameBench && build/bin/KyVideoFrameBench

#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyVideoDecoderRegistry.h"
#include "KyVideoLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"

#include <cstdio>

namespace {

// Twelve seconds of 1280x720 H.264 at 30 fps with a key frame every two
// seconds, as phones record them; the default frame lies at 5 s.
const QString &clipFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("clip.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=30", "-t", "12", "-c:v",
                      "libx264", "-pix_fmt", "yuv420p", "-g", "60", "-y", file});
        if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
            return QString();
        return file;
    }();
    return path;
}

bool haveClip(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        state.SkipWithError("the ffmpeg tool is not installed");
        return false;
    }
    if (clipFile().isEmpty()) {
        state.SkipWithError("the clip could not be made");
        return false;
    }
    return true;
}

void suiteDefaultFrame(benchmark::State &state)
{
    if (!haveClip(state))
        return;
    const KyMediaDescriptor clip{QFileInfo(clipFile())};
    int width = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KyVideoDecoderRegistry::instance()->freeResource(clip);
        state.ResumeTiming();
        const KyDrawable frame = KyVideoLoader::instance()->drawable(clip, QSize(), IMAGE_OPTION_NONE);
        width = frame.width();
    }
    if (width != 1280)
        state.SkipWithError("the loader gave no full-size frame");
    state.SetLabel("frame " + std::to_string(KyVideoLoader::instance()->defaultFrameIndex(clip).frame()));
}

// The tool decodes the frame into raw pixels it throws away: what the
// loader does short of keeping them.
void ffmpegTool(benchmark::State &state)
{
    if (!haveClip(state))
        return;
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-ss", "5", "-i", clipFile(), "-frames:v", "1",
                                                "-pix_fmt", "rgb32", "-f", "rawvideo", "-y", "/dev/null"});
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
}

BENCHMARK(suiteDefaultFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ffmpegTool)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

static void printRatio(const KyBenchMedianReporter &reporter)
{
    const auto *suite = reporter.figures("suiteDefaultFrame");
    const auto *tool = reporter.figures("ffmpegTool");
    if (!suite || !tool)
        return;
    std::printf("\ndefault frame: suite %.1f ms, ffmpeg tool %.1f ms (%.2f x the tool, which pays for starting "
                "a process)\n",
                suite->milliseconds, tool->milliseconds, suite->milliseconds / tool->milliseconds);
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return kyRunBenchmarks(argc, argv, printRatio);
}
