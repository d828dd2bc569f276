// Thumbnails of the four size classes (160, 500, 1000 and 2000 pixels) for a
// set of 6 to 24 megapixel JPEGs, side by side in one run:
//   bare    a QImageReader with setScaledSize on the file's bytes, so
//           libjpeg scales in the DCT: the floor on this stack;
//   vips    libvips' in-process thumbnailer on the file's bytes, with its
//           own threads as it comes;
//   loader  the suite's image loader, as the photo caches call it for a
//           photo not seen before (its metadata is dropped first), with the
//           Exif thumbnail preference off so that every class decodes.
// Further: the 160 class from the Exif thumbnail, the loader on every core
// against one (the same amount of work), and the peak memory of one
// 24-megapixel photo at 2000 pixels through the loader and the bare decode,
// each measured in a fresh process of this program so that no earlier
// allocation hides a peak. The summary prints the ratios and the targets.
//
//   scripts/build.sh KyThumbnailBench
//   build/bin/KyThumbnailBench

#include <vips/vips.h>

#include <exiv2/exiv2.hpp>

#include "KyDrawable.h"
#include "KyImageLoader.h"
#include "KyMediaDescriptor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"
#include "KyBenchMemory.h"
#include "KyBenchPhoto.h"

#include <cstdio>
#include <cstring>
#include <atomic>
#include <thread>
#include <string>
#include <vector>

namespace {

const int kSizeClasses[] = {160, 500, 1000, 2000};

// 6, 12, 16 and 24 megapixels at a camera's 3:2 and 4:3.
const QSize kPhotoSizes[] = {{3000, 2000}, {4000, 3000}, {4896, 3264}, {6000, 4000}};

QByteArray encodeJpeg(const QImage &image, int quality)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return jpeg;
}

// A camera's Exif block: orientation and a 160-pixel JPEG thumbnail.
void addExif(const QString &path, const QImage &photo)
{
    const QByteArray thumbnail = encodeJpeg(photo.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation), 80);
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    exif["Exif.Image.Make"] = "Bench";
    exif["Exif.Image.Orientation"] = uint16_t(1);
    exif["Exif.Photo.PixelXDimension"] = uint32_t(photo.width());
    exif["Exif.Photo.PixelYDimension"] = uint32_t(photo.height());
    Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(thumbnail.constData()),
                                            long(thumbnail.size()));
    image->writeMetadata();
}

struct BenchPhotos
{
    QTemporaryDir dir;
    std::vector<QString> paths;
    QString largest;
    BenchPhotos()
    {
        quint32 seed = 12345;
        for (const QSize &size : kPhotoSizes) {
            const QImage photo = kyBenchPhoto(size, seed++);
            const QString path = dir.filePath(QStringLiteral("photo%1x%2.jpg").arg(size.width()).arg(size.height()));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(encodeJpeg(photo, 90)) <= 0)
                qFatal("cannot write %s", qPrintable(path));
            file.close();
            addExif(path, photo);
            paths.push_back(path);
            largest = path;
        }
    }
};

const BenchPhotos &photos()
{
    static const BenchPhotos made;
    return made;
}

QSize fitted(const QSize &size, int sizeClass)
{
    return size.scaled(sizeClass, sizeClass, Qt::KeepAspectRatio);
}

// The file is read whole first, as the loader does: Qt's JPEG reader pulls a
// file in 4 KiB reads, which alone costs more than the loader's overhead.
QImage bareThumbnail(const QString &path, int sizeClass)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QBuffer buffer;
    buffer.setData(file.readAll());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setScaledSize(fitted(reader.size(), sizeClass));
    return reader.read();
}

// Pixels in memory, as the other two arms deliver them.
bool vipsThumbnail(const QString &path, int sizeClass)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    VipsImage *out = nullptr;
    if (vips_thumbnail_buffer(bytes.data(), size_t(bytes.size()), &out, sizeClass, "height", sizeClass, nullptr) != 0)
        return false;
    size_t length = 0;
    void *pixels = vips_image_write_to_memory(out, &length);
    g_object_unref(out);
    g_free(pixels);
    return pixels != nullptr;
}

// A photo the loader has not seen: the photo caches ask for each size class
// of a new photo once, and the metadata read is part of that.
KyDrawable loaderThumbnail(const QString &path, int sizeClass)
{
    const KyMediaDescriptor photo{QFileInfo(path)};
    KyImageLoader *loader = KyImageLoader::instance();
    loader->invalidateMetaData(photo);
    return loader->drawable(photo, QSize(sizeClass, sizeClass), IMAGE_OPTION_NONE);
}

void setPreferExifThumbnail(bool prefer)
{
    KyImageLoader::instance()->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, prefer);
}

void runLoader(benchmark::State &state, int sizeClass)
{
    setPreferExifThumbnail(false);
    for (auto _ : state) {
        for (const QString &path : photos().paths) {
            const KyDrawable thumbnail = loaderThumbnail(path, sizeClass);
            if (thumbnail.isNull() || qMax(thumbnail.width(), thumbnail.height()) != sizeClass)
                state.SkipWithError("loader decode failed or missed the size");
        }
    }
}

void runLoaderExif(benchmark::State &state)
{
    setPreferExifThumbnail(true);
    for (auto _ : state) {
        for (const QString &path : photos().paths) {
            if (loaderThumbnail(path, 160).isNull())
                state.SkipWithError("loader thumbnail failed");
        }
    }
    setPreferExifThumbnail(false);
}

// The same batch of 500-pixel thumbnails on some threads; the photo caches'
// loading jobs run side by side like this.
template <typename Decode>
void runBatch(benchmark::State &state, int threadCount, Decode decode)
{
    setPreferExifThumbnail(false);
    const int perPhoto = 2 * int(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<QString> &paths = photos().paths;
    const int jobs = perPhoto * int(paths.size());
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<int> failed{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&] {
                for (int job = next++; job < jobs; job = next++) {
                    if (!decode(paths[size_t(job) % paths.size()]))
                        ++failed;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        if (failed > 0)
            state.SkipWithError("a decode failed");
    }
}

void runLoaderBatch(benchmark::State &state, int threads)
{
    runBatch(state, threads, [](const QString &path) { return !loaderThumbnail(path, 500).isNull(); });
}

void runBareBatch(benchmark::State &state, int threads)
{
    runBatch(state, threads, [](const QString &path) { return !bareThumbnail(path, 500).isNull(); });
}

int coreCount()
{
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void runBare(benchmark::State &state, int sizeClass)
{
    for (auto _ : state) {
        for (const QString &path : photos().paths) {
            if (bareThumbnail(path, sizeClass).isNull())
                state.SkipWithError("bare decode failed");
        }
    }
}

void runVips(benchmark::State &state, int sizeClass)
{
    for (auto _ : state) {
        for (const QString &path : photos().paths) {
            if (!vipsThumbnail(path, sizeClass))
                state.SkipWithError("libvips thumbnail failed");
        }
    }
}

std::string armName(const char *arm, int sizeClass)
{
    return std::string(arm) + "/" + std::to_string(sizeClass);
}

void registerArms()
{
    for (const int sizeClass : kSizeClasses) {
        benchmark::RegisterBenchmark(armName("bare", sizeClass).c_str(), runBare, sizeClass)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(armName("vips", sizeClass).c_str(), runVips, sizeClass)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(armName("loader", sizeClass).c_str(), runLoader, sizeClass)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("loaderExif/160", runLoaderExif)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const int threads : {1, coreCount()}) {
        benchmark::RegisterBenchmark(armName("loaderBatch500/threads", threads).c_str(), runLoaderBatch, threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(armName("bareBatch500/threads", threads).c_str(), runBareBatch, threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

// Run in a child process: the rise of the resident set over what the arm's
// set-up left, in KiB.
int measurePeak(const QString &arm, const QString &path, int sizeClass)
{
    // Everything a first call sets up stays out of the figure.
    if (arm == QLatin1String("bare")) {
        bareThumbnail(path, 500);
    } else if (arm == QLatin1String("loader")) {
        setPreferExifThumbnail(false);
        loaderThumbnail(path, 500);
    } else {
        return 2;
    }
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 3;
    clear.close();
    const long before = kyBenchStatusKiB("VmRSS");
    bool ok = false;
    if (arm == QLatin1String("bare"))
        ok = !bareThumbnail(path, sizeClass).isNull();
    else
        ok = !loaderThumbnail(path, sizeClass).isNull();
    const long peak = kyBenchStatusKiB("VmHWM");
    if (!ok || before < 0 || peak < 0)
        return 4;
    std::printf("%ld\n", peak - before);
    return 0;
}

long peakInChild(const char *program, const char *arm, const QString &path, int sizeClass)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(program),
                {QStringLiteral("--peak-memory"), QString::fromLatin1(arm), path, QString::number(sizeClass)});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

double perPhoto(const KyBenchMedianReporter::Figures *figures)
{
    return figures ? figures->milliseconds / double(photos().paths.size()) : -1.0;
}

void printSummary(const KyBenchMedianReporter &reporter, const char *program)
{
    std::printf("\nms per photo (median), %zu photos of 6 to 24 megapixels\n", photos().paths.size());
    std::printf("%6s %9s %9s %9s %12s %14s\n", "class", "bare", "libvips", "loader", "loader/bare",
                "loader/libvips");
    for (const int sizeClass : kSizeClasses) {
        const double bare = perPhoto(reporter.figures(armName("bare", sizeClass)));
        const double vips = perPhoto(reporter.figures(armName("vips", sizeClass)));
        const double loader = perPhoto(reporter.figures(armName("loader", sizeClass)));
        if (bare <= 0 || vips <= 0 || loader <= 0)
            continue;
        const double toBare = loader / bare;
        const double toVips = loader / vips;
        std::printf("%6d %9.2f %9.2f %9.2f %11.2fx %13.2fx  %s\n", sizeClass, bare, vips, loader, toBare, toVips,
                    toBare <= 1.15 && toVips < 1.0 ? "met" : "MISSED (targets: <= 1.15x bare, < 1x libvips)");
    }

    const double exif = perPhoto(reporter.figures("loaderExif/160"));
    if (exif > 0)
        std::printf("\n160 class from the Exif thumbnail: %.2f ms per photo (target: under 5 ms)  %s\n", exif,
                    exif < 5.0 ? "met" : "MISSED");

    const auto *one = reporter.figures(armName("loaderBatch500/threads", 1));
    const auto *all = reporter.figures(armName("loaderBatch500/threads", coreCount()));
    const auto *bareOne = reporter.figures(armName("bareBatch500/threads", 1));
    const auto *bareAll = reporter.figures(armName("bareBatch500/threads", coreCount()));
    if (one && all && bareOne && bareAll && coreCount() > 1) {
        const double speedUp = one->milliseconds / all->milliseconds;
        std::printf("\n500 class on %d cores: loader %.2fx faster than on one (target: at least %.2fx)  %s; "
                    "bare decode %.2fx\n",
                    coreCount(), speedUp, 0.75 * coreCount(), speedUp >= 0.75 * coreCount() ? "met" : "MISSED",
                    bareOne->milliseconds / bareAll->milliseconds);
    }

    const long bareKiB = peakInChild(program, "bare", photos().largest, 2000);
    const long loaderKiB = peakInChild(program, "loader", photos().largest, 2000);
    if (bareKiB > 0 && loaderKiB > 0) {
        const double ratio = double(loaderKiB) / double(bareKiB);
        std::printf("\npeak memory, one 24-megapixel photo at 2000 pixels: loader %.1f MiB, bare decode %.1f MiB: "
                    "%.2fx (target: at most 1.5x)  %s\n",
                    loaderKiB / 1024.0, bareKiB / 1024.0, ratio, ratio <= 1.5 ? "met" : "MISSED");
    } else {
        std::printf("\npeak memory could not be measured (loader %ld KiB, bare %ld KiB)\n", loaderKiB, bareKiB);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--peak-memory") == 0) {
        QCoreApplication application(argc, argv);
        return measurePeak(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    QCoreApplication application(argc, argv);
    if (VIPS_INIT(argv[0]) != 0) {
        std::fprintf(stderr, "libvips does not start\n");
        return 1;
    }
    // Every call decodes: the operation cache could otherwise hand back a
    // thumbnail of a buffer that happens to lie at the same address again.
    vips_cache_set_max(0);
    photos();
    registerArms();
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const int result = kyRunBenchmarks(argc, argv, [&program](const KyBenchMedianReporter &reporter) {
        printSummary(reporter, program.constData());
    });
    vips_shutdown();
    return result;
}
