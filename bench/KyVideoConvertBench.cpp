// Converting a 10-second 1080p clip (25 fps, with a sine audio track, made by
// ffmpeg's testsrc at start-up) through KyVideoConverter against running the
// very same ffmpeg command alone through QProcess. The difference is what the
// converter adds: reading the video's length, parsing the progress lines,
// logging and registering the copy.
//
//   scripts/build.sh KyVideoConvertBench
//   build/bin/KyVideoConvertBench

#include "KyFoto.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyPlatformIndependent.h"
#include "KyVideoConverter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "KyBenchMedianReporter.h"

#include <cstdio>

namespace {

constexpr int kClipSeconds = 10;
constexpr int kClipFps = 25;

struct ConvertBenchClip
{
    QTemporaryDir dir;
    QString clip;
    QString target;
    // The program and arguments the converter starts, recorded from the
    // converter itself so that the bare arm cannot drift from it.
    QString program;
    QStringList arguments;
    QString error;

    ConvertBenchClip()
    {
        clip = dir.filePath(QStringLiteral("clip.mp4"));
        target = dir.filePath(QStringLiteral("converted.mp4"));
        if (!generateClip())
            error = QStringLiteral("ffmpeg could not make the test clip");
        else if (!recordConverterCommand())
            error = QStringLiteral("the converter's ffmpeg command could not be recorded");
    }

    bool generateClip()
    {
        const QString duration = QString::number(kClipSeconds);
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
        ffmpeg.setStandardInputFile(QProcess::nullDevice());
        ffmpeg.start(KyPlatformIndependent::instance()->ffmpegProgram(),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=size=1920x1080:rate=%1:duration=%2").arg(kClipFps).arg(duration),
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(duration),
                      QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                      QStringLiteral("-shortest"), clip});
        if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", ffmpeg.readAll().constData());
            return false;
        }
        return QFileInfo(clip).size() > 0;
    }

    // Runs the converter once against a stand-in program that writes its
    // arguments out, NUL-separated so that no argument can be split.
    bool recordConverterCommand()
    {
        KyPlatformIndependent *platform = KyPlatformIndependent::instance();
        program = platform->ffmpegProgram();
        const QString recorded = dir.filePath(QStringLiteral("arguments.bin"));
        const QString recorder = dir.filePath(QStringLiteral("record-arguments.sh"));
        QFile script(recorder);
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QTextStream(&script) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << recorded << "'\nexit 1\n";
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform->setFfmpegProgram(recorder);
        {
            KyVideoConverter converter(KyFoto(QFileInfo(clip)), KyFoto(QFileInfo(target)), nullptr);
            converter.convert();
        }
        platform->setFfmpegProgram(QString());
        QFile file(recorded);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = file.readAll();
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        for (const QByteArray &argument : bytes.split('\0'))
            arguments << QString::fromLocal8Bit(argument);
        return arguments.size() > 2 && arguments.contains(clip) && arguments.last() == target;
    }
};

const ConvertBenchClip &convertBenchClip()
{
    static const ConvertBenchClip clip;
    return clip;
}

bool convertedTargetWritten(const ConvertBenchClip &clip)
{
    const bool written = QFileInfo(clip.target).size() > 0;
    QFile::remove(clip.target);
    return written;
}

void converterConversion(benchmark::State &state)
{
    const ConvertBenchClip &clip = convertBenchClip();
    if (!clip.error.isEmpty()) {
        state.SkipWithError(clip.error.toLocal8Bit().constData());
        return;
    }
    bool allWritten = true;
    for (auto _ : state) {
        // One converter per conversion, as the suite uses it.
        KyVideoConverter converter(KyFoto(QFileInfo(clip.clip)), KyFoto(QFileInfo(clip.target)), nullptr);
        const bool ok = converter.convert();
        state.PauseTiming();
        allWritten = allWritten && ok && convertedTargetWritten(clip);
        KyFotoParentChildRelationshipRegistry::instance()->removeAll();
        state.ResumeTiming();
    }
    if (!allWritten)
        state.SkipWithError("a conversion failed");
    state.counters["fps"] = benchmark::Counter(double(kClipSeconds * kClipFps),
                                               benchmark::Counter::kIsIterationInvariantRate);
}

void bareFfmpegConversion(benchmark::State &state)
{
    const ConvertBenchClip &clip = convertBenchClip();
    if (!clip.error.isEmpty()) {
        state.SkipWithError(clip.error.toLocal8Bit().constData());
        return;
    }
    bool allWritten = true;
    for (auto _ : state) {
        // Started the way the converter starts it: merged output read from a
        // pipe, no input.
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
        ffmpeg.setStandardInputFile(QProcess::nullDevice());
        ffmpeg.start(clip.program, clip.arguments, QIODevice::ReadOnly);
        bool ok = ffmpeg.waitForStarted(-1);
        while (ok && ffmpeg.waitForReadyRead(-1))
            ffmpeg.readAll();
        // The last read may already have seen it end, and waiting for a
        // process that is not running reports failure.
        if (ffmpeg.state() != QProcess::NotRunning)
            ffmpeg.waitForFinished(-1);
        ok = ok && ffmpeg.state() == QProcess::NotRunning && ffmpeg.exitStatus() == QProcess::NormalExit
             && ffmpeg.exitCode() == 0;
        state.PauseTiming();
        allWritten = allWritten && ok && convertedTargetWritten(clip);
        state.ResumeTiming();
    }
    if (!allWritten)
        state.SkipWithError("a conversion failed");
    state.counters["fps"] = benchmark::Counter(double(kClipSeconds * kClipFps),
                                               benchmark::Counter::kIsIterationInvariantRate);
}

// Each conversion takes seconds: one per repetition, three repetitions.
BENCHMARK(converterConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(bareFfmpegConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

} // namespace

static void printSummary(const KyBenchMedianReporter &reporter)
{
    const auto *converter = reporter.figures("converterConversion");
    const auto *bare = reporter.figures("bareFfmpegConversion");
    if (!converter || !bare)
        return;
    std::printf("\n%d s 1080p clip: converter %.0f ms, ffmpeg alone %.0f ms: %.3f x (%+.0f ms)\n", kClipSeconds,
                converter->milliseconds, bare->milliseconds, converter->milliseconds / bare->milliseconds,
                converter->milliseconds - bare->milliseconds);
    const ConvertBenchClip &clip = convertBenchClip();
    std::printf("both ran: %s %s\n", qPrintable(clip.program), qPrintable(clip.arguments.join(QLatin1Char(' '))));
}

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication application(argc, argv);
    return kyRunBenchmarks(argc, argv, printSummary);
}
