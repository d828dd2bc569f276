// Reading a photo's metadata into the suite's record against a bare exiv2
// open and read of the same files. The record should cost at most 1.2 times
// the bare read.
//
//   scripts/build.sh KyExiv2ReadBench
//   build/bin/KyExiv2ReadBench        (needs exiftool to make the photos)

#include "KyExiv2Wrapper.h"

#include <exiv2/exiv2.hpp>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kPhotos = 12;

// Photos of a camera's size of metadata: Exif with GPS and a thumbnail, IPTC
// and XMP, on a small picture so that reading is all metadata.
struct BenchPhotos
{
    QTemporaryDir dir;
    std::vector<std::string> paths;
    BenchPhotos()
    {
        for (int i = 0; i < kPhotos; ++i) {
            QImage image(320, 240, QImage::Format_RGB32);
            image.fill(QColor(20 * i % 255, 90, 160));
            const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
            image.save(path, "JPG");
            QProcess::execute(QStringLiteral("exiftool"),
                              {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                               QStringLiteral("-Make=Canon"), QStringLiteral("-Model=EOS %1").arg(i),
                               QStringLiteral("-DateTimeOriginal=2021:06:%1 10:11:12").arg(10 + i),
                               QStringLiteral("-GPSLatitude=48.%1").arg(i), QStringLiteral("-GPSLatitudeRef=N"),
                               QStringLiteral("-GPSLongitude=11.%1").arg(i), QStringLiteral("-GPSLongitudeRef=E"),
                               QStringLiteral("-XPTitle=Ferien %1").arg(i), QStringLiteral("-UserComment=Grüße %1").arg(i),
                               QStringLiteral("-Keywords=Berg"), QStringLiteral("-Keywords=See"),
                               QStringLiteral("-XMP-dc:Description=Am See %1").arg(i), QStringLiteral("-XMP-xmp:Rating=3"),
                               QStringLiteral("-Artist=Ann"), QStringLiteral("-Copyright=Ann %1").arg(i), path});
            paths.push_back(QFile::encodeName(path).toStdString());
        }
    }
};

const BenchPhotos &photos()
{
    static const BenchPhotos made;
    return made;
}

void bareExiv2Read(benchmark::State &state)
{
    const BenchPhotos &files = photos();
    KyExiv2Wrapper::initializeLibrary();
    for (auto _ : state) {
        for (const std::string &path : files.paths) {
            Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path);
            image->readMetadata();
            benchmark::DoNotOptimize(image->exifData().count());
        }
    }
    state.SetLabel(std::to_string(kPhotos) + " photos");
}

void recordRead(benchmark::State &state)
{
    const BenchPhotos &files = photos();
    for (auto _ : state) {
        for (const std::string &path : files.paths) {
            const KyExiv2Wrapper record(QFile::decodeName(path.c_str()));
            benchmark::DoNotOptimize(record.unrotatedSize());
        }
    }
    state.SetLabel(std::to_string(kPhotos) + " photos");
}

BENCHMARK(bareExiv2Read)->Unit(benchmark::kMillisecond);
BENCHMARK(recordRead)->Unit(benchmark::kMillisecond);

} // namespace

static void printRatio(const KyBenchMedianReporter &reporter)
{
    const auto *bare = reporter.figures("bareExiv2Read");
    const auto *record = reporter.figures("recordRead");
    if (!bare || !record)
        return;
    std::printf("\nbare exiv2 %.3f ms, record %.3f ms for %d photos: %.2f x (target: at most 1.2 x)\n",
                bare->milliseconds, record->milliseconds, kPhotos, record->milliseconds / bare->milliseconds);
}

int main(int argc, char **argv)
{
    return kyRunBenchmarks(argc, argv, printRatio);
}
