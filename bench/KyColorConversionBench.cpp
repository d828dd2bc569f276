// The colour conversion of a photo decoded at the 500-pixel size class
// against the decoding itself, in the same run: converting from an Adobe
// RGB profile into sRGB should cost at most 10 % of the reduced JPEG decode
// it follows. The photo is a 24-megapixel JPEG made in memory with smooth
// gradients and grain, so the decoder does the work a camera file gives it.
//
//   scripts/build.sh KyColorConversionBench
//   build/bin/KyColorConversionBench

#include "KyColorProfileConverter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "KyBenchMedianReporter.h"
#include "KyBenchPhoto.h"

#include <cstdio>

namespace {

const QSize kPhotoSize(6000, 4000);
const QSize kSizeClass(500, 500);

const QByteArray &photoJpeg()
{
    static const QByteArray bytes = [] {
        const QImage photo = kyBenchPhoto(kPhotoSize, 12345);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPEG", 90);
        return jpeg;
    }();
    return bytes;
}

QImage decodeSizeClass()
{
    QByteArray bytes = photoJpeg();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setScaledSize(kPhotoSize.scaled(kSizeClass, Qt::KeepAspectRatio));
    return reader.read();
}

void decodeAt500(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeSizeClass());
}

void convertAt500(benchmark::State &state)
{
    const QImage decoded = decodeSizeClass();
    // The profile's transform is made once per run, as in the program.
    KyColorProfileConverter::instance()->convert(decoded, QByteArray(), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(KyColorProfileConverter::instance()->convert(decoded, QByteArray(), true));
}

BENCHMARK(decodeAt500)->Unit(benchmark::kMillisecond);
BENCHMARK(convertAt500)->Unit(benchmark::kMillisecond);

void printShare(const KyBenchMedianReporter &reporter)
{
    const auto *decode = reporter.figures("decodeAt500");
    const auto *convert = reporter.figures("convertAt500");
    if (!decode || !convert)
        return;
    std::printf("\n500-pixel decode %.2f ms, colour conversion %.2f ms: %.1f %% of the decode (target: at most 10 %%)\n",
                decode->milliseconds, convert->milliseconds, 100.0 * convert->milliseconds / decode->milliseconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    bool converted = false;
    KyColorProfileConverter::instance()->convert(decodeSizeClass(), QByteArray(), true, &converted);
    if (!converted) {
        std::fprintf(stderr, "the built-in Adobe RGB profile does not convert: colour management is not set up\n");
        return 1;
    }
    return kyRunBenchmarks(argc, argv, printShare);
}
