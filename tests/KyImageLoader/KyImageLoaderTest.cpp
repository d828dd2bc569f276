#include "KyBitmapDecoder.h"
#include "KyDrawable.h"
#include "KyImageLoader.h"
#include "KyMediaDescriptor.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

QString loaderImagePath(const QString &relative)
{
    return KyTest::dataFile(QStringLiteral("images/") + relative);
}

KyMediaDescriptor loaderDescriptor(const QString &relative)
{
    return KyMediaDescriptor(QFileInfo(loaderImagePath(relative)));
}

QByteArray loaderFileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The quadrant pictures: red top left, green top right, blue bottom left,
// white bottom right. Compares the colour at the centre of each quarter.
void expectQuadrants(const QImage &image)
{
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    const auto near = [](QRgb actual, QRgb expected) {
        return qAbs(qRed(actual) - qRed(expected)) < 40 && qAbs(qGreen(actual) - qGreen(expected)) < 40
            && qAbs(qBlue(actual) - qBlue(expected)) < 40;
    };
    EXPECT_TRUE(near(image.pixel(w / 4, h / 4), qRgb(255, 0, 0))) << std::hex << image.pixel(w / 4, h / 4);
    EXPECT_TRUE(near(image.pixel(3 * w / 4, h / 4), qRgb(0, 255, 0))) << std::hex << image.pixel(3 * w / 4, h / 4);
    EXPECT_TRUE(near(image.pixel(w / 4, 3 * h / 4), qRgb(0, 0, 255))) << std::hex << image.pixel(w / 4, 3 * h / 4);
    EXPECT_TRUE(near(image.pixel(3 * w / 4, 3 * h / 4), qRgb(255, 255, 255)))
        << std::hex << image.pixel(3 * w / 4, 3 * h / 4);
}

// Opens the loader's protected steps to the tests.
class KyImageLoaderProbe : public KyImageLoader
{
public:
    using KyImageLoader::dumpSupportedFormats;
    using KyImageLoader::tryAllDecoders;
};

struct LoaderSizeCase {
    const char *name;
    const char *file;
    QSize stored;
};

class KyImageLoaderSizeTest : public testing::TestWithParam<LoaderSizeCase>
{
};

} // namespace

TEST_P(KyImageLoaderSizeTest, storedSizeFromTheFileAndFromItsBytes)
{
    const LoaderSizeCase &c = GetParam();
    const KyMediaDescriptor descriptor = loaderDescriptor(QString::fromLatin1(c.file));
    KyImageLoader *loader = KyImageLoader::instance();
    EXPECT_EQ(loader->unrotatedSize(descriptor), c.stored);
    EXPECT_EQ(loader->unrotatedSize(descriptor, loaderFileBytes(descriptor.absoluteFilePath())), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, KyImageLoaderSizeTest,
    testing::Values(LoaderSizeCase{"jpeg", "formats/quadrants.jpg", QSize(64, 48)},
                    LoaderSizeCase{"png", "formats/quadrants.png", QSize(64, 48)},
                    LoaderSizeCase{"bmp", "formats/quadrants.bmp", QSize(64, 48)},
                    LoaderSizeCase{"tiff", "formats/quadrants.tif", QSize(64, 48)},
                    LoaderSizeCase{"psd", "formats/quadrants.psd", QSize(64, 48)},
                    LoaderSizeCase{"heic", "heic/quadrants.heic", QSize(256, 192)},
                    LoaderSizeCase{"orientedTiffAsStored", "formats/oriented-6.tif", QSize(64, 48)},
                    LoaderSizeCase{"orientedJpegAsStored", "goexif/orientation/f6-exif.jpg", QSize(80, 40)},
                    LoaderSizeCase{"cameraPhoto", "goexif/sample1.jpg", QSize(500, 375)}),
    [](const testing::TestParamInfo<LoaderSizeCase> &info) { return std::string(info.param.name); });

TEST(KyImageLoaderTest, sizesThatNoReaderKnowsAreInvalidWithAWarning)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("garbage.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no picture at all");
    file.close();
    const KyMediaDescriptor garbage{QFileInfo(path)};
    KyImageLoader *loader = KyImageLoader::instance();

    KyTest::MessageCapture messages;
    EXPECT_FALSE(loader->unrotatedSize(garbage).isValid());
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("Größe nicht bekannt bei ") + path));
    messages.clear();
    EXPECT_FALSE(loader->unrotatedSize(garbage, QByteArrayLiteral("still no picture")).isValid());
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("Groesse nicht bekannt bei ") + path));

    // A format no reader takes has no size and no drawable, without a word.
    const KyMediaDescriptor pdf{QFileInfo(dir.filePath(QStringLiteral("letter.pdf")))};
    messages.clear();
    EXPECT_TRUE(loader->drawable(pdf, QSize(100, 100), IMAGE_OPTION_NONE).isNull());
    EXPECT_TRUE(loader->unrotatedDrawable(pdf, QSize(100, 100), IMAGE_OPTION_NONE).isNull());
    EXPECT_FALSE(loader->supportsMediaFormat(MEDIA_FORMAT_UNKNOWN));
}

TEST(KyImageLoaderTest, decodesEveryFormatAtAboutTheRequestedSize)
{
    KyImageLoader *loader = KyImageLoader::instance();
    for (const char *file : {"formats/quadrants.jpg", "formats/quadrants.png", "formats/quadrants.bmp",
                             "formats/quadrants.tif", "formats/quadrants.psd", "heic/quadrants.heic"}) {
        SCOPED_TRACE(file);
        const KyMediaDescriptor descriptor = loaderDescriptor(QString::fromLatin1(file));
        const KyDrawable small = loader->drawable(descriptor, QSize(32, 32), IMAGE_OPTION_NONE);
        EXPECT_EQ(small.size(), QSize(32, 24));
        expectQuadrants(small.image());
        const KyDrawable whole = loader->drawable(descriptor, QSize(-1, -1), IMAGE_OPTION_NONE);
        EXPECT_EQ(whole.size(), loader->unrotatedSize(descriptor));
        expectQuadrants(whole.image());
    }
}

TEST(KyImageLoaderTest, aFileNoReaderDecodesGivesANullDrawableAndAWarning)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A BMP cut off inside its header: Qt and the closed library's stand-in
    // both read BMP and both fail.
    const QByteArray whole = loaderFileBytes(loaderImagePath(QStringLiteral("formats/quadrants.bmp")));
    const QString path = dir.filePath(QStringLiteral("truncated.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole.left(20));
    file.close();
    KyImageLoader *loader = KyImageLoader::instance();

    KyTest::MessageCapture messages;
    EXPECT_TRUE(loader->drawable(KyMediaDescriptor(QFileInfo(path)), QSize(50, 50), IMAGE_OPTION_NONE).isNull());
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("could not decode ") + path));

    messages.clear();
    const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
    EXPECT_TRUE(loader->drawable(KyMediaDescriptor(QFileInfo(missing)), QSize(50, 50), IMAGE_OPTION_NONE).isNull());
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("Konnte Datei nicht öffnen: ") + missing));
}

TEST(KyImageLoaderTest, decodeBombsAreRefusedWithoutAllocatingThem)
{
    KyImageLoader *loader = KyImageLoader::instance();
    for (const char *file : {"bombs/bomb-png-30000x30000.png", "bombs/bomb-jpeg-65000x65000.jpg",
                             "bombs/bomb-bmp-50000x50000.bmp", "bombs/bomb-psd-30000x30000.psd",
                             "heic/bomb-heic-ispe-100000.heic"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(loader->drawable(loaderDescriptor(QString::fromLatin1(file)), QSize(-1, -1), IMAGE_OPTION_NONE)
                        .isNull());
    }
}

TEST(KyImageLoaderTest, tryAllDecodersFallsBackToTheNextReader)
{
    // PNG bytes under a TIFF name: Qt's TIFF reader refuses them, the
    // closed library's stand-in, next in line for TIFF, tells them by their
    // content.
    KyImageLoaderProbe probe;
    KyImageLoaderProbe *loader = &probe;
    const QByteArray png = loaderFileBytes(loaderImagePath(QStringLiteral("formats/quadrants.png")));
    const KyDrawable decoded = loader->tryAllDecoders(png, "tif", QSize(16, 16), KyMediaDescriptor());
    EXPECT_EQ(decoded.size(), QSize(16, 12));
    expectQuadrants(decoded.image());

    // Bytes no reader takes, and a name no reader is registered for.
    const QByteArray text = QByteArrayLiteral("%!PS-Adobe-3.0\nshowpage\n");
    EXPECT_TRUE(loader->tryAllDecoders(text, "bmp", QSize(16, 16), KyMediaDescriptor()).isNull());
    EXPECT_TRUE(loader->tryAllDecoders(png, "nosuchformat", QSize(16, 16), KyMediaDescriptor()).isNull());
}

TEST(KyImageLoaderTest, dumpsEveryFormatWithItsDecoders)
{
    KyImageLoaderProbe loader;
    KyTest::MessageCapture messages;
    loader.dumpSupportedFormats();
    const QStringList lines = messages.all();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(QStringLiteral("supported formats: ")));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("jpeg,JPEG")));
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("format jpeg,jpg - primary decoder: Qt, other decoders: ")));
    EXPECT_TRUE(all.contains(QStringLiteral("format heic,heif - primary decoder: ")));
    // TIFF falls back to the closed library.
    const int tiffLine = all.indexOf(QStringLiteral("format tif,tiff - primary decoder: Qt, other decoders: "));
    ASSERT_GE(tiffLine, 0);
    EXPECT_NE(all.mid(tiffLine, all.indexOf(QLatin1Char('\n'), tiffLine) - tiffLine).section(QStringLiteral("other decoders: "), 1),
              QString());
}

TEST(KyImageLoaderTest, compatibleWritableFormatsKeepAlphaAndKind)
{
    KyImageLoader *loader = KyImageLoader::instance();
    const KyMediaFormatList writable = loader->writableMediaFormats();
    ASSERT_TRUE(writable.contains(MEDIA_FORMAT_PNG));
    ASSERT_TRUE(writable.contains(MEDIA_FORMAT_JPEG));

    const KyMediaFormatList forPng = loader->compatibleWritableMediaFormats(MEDIA_FORMAT_PNG);
    EXPECT_TRUE(forPng.contains(MEDIA_FORMAT_PNG));
    EXPECT_FALSE(forPng.contains(MEDIA_FORMAT_JPEG));
    EXPECT_FALSE(forPng.contains(MEDIA_FORMAT_SVG));
    for (const KyMediaFormat &format : forPng) {
        EXPECT_TRUE(format.isBitmap()) << format.encode().toStdString();
        EXPECT_EQ(format.supportedAlphaCannel(), ALPHA_CHANNEL_FULL) << format.encode().toStdString();
    }

    const KyMediaFormatList forJpeg = loader->compatibleWritableMediaFormats(MEDIA_FORMAT_JPEG);
    for (const KyMediaFormat &format : writable) {
        const bool expected = format.isBitmap() && !format.isSVG() && format.isAlphaChannelAsGoodAs(ALPHA_CHANNEL_NONE);
        EXPECT_EQ(forJpeg.contains(format), expected) << format.encode().toStdString();
    }
    // In the order of the writable list.
    for (int i = 1; i < forJpeg.size(); ++i)
        EXPECT_LT(writable.indexOf(forJpeg.at(i - 1)), writable.indexOf(forJpeg.at(i)));
}

TEST(KyImageLoaderTest, supportedFilesAreChosenByTheirSuffixAsWritten)
{
    KyImageLoader *loader = KyImageLoader::instance();
    const QList<QFileInfo> kept = loader->extractSupportedImageFiles(
        {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.JPG"), QStringLiteral("/p/c.Jpg"), QStringLiteral("/p/d.txt"),
         QStringLiteral("/p/e.heic"), QStringLiteral("/p/noextension")});
    QStringList names;
    for (const QFileInfo &file : kept)
        names << file.fileName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.JPG"), QStringLiteral("e.heic")}));
}

TEST(KyImageLoaderTest, imageSuffixesAreRemovedAnywhereInThePath)
{
    KyImageLoader *loader = KyImageLoader::instance();
    EXPECT_EQ(loader->removeImageSuffixFromPath(QStringLiteral("C:/x.JPG.d/y.jpg")), QStringLiteral("C:/x.d/y"));
    EXPECT_EQ(loader->removeImageSuffixFromPath(QStringLiteral("/a/scan.tiff")), QStringLiteral("/a/scan"));
    EXPECT_EQ(loader->removeImageSuffixFromPath(QStringLiteral("/a/photo.Jpeg")), QStringLiteral("/a/photo"));
    // Not writable here: kept.
    EXPECT_EQ(loader->removeImageSuffixFromPath(QStringLiteral("/a/b.heic")), QStringLiteral("/a/b.heic"));
    EXPECT_EQ(loader->removeImageSuffixFromPath(QStringLiteral("/a/notes.txt")), QStringLiteral("/a/notes.txt"));
}

TEST(KyImageLoaderTest, flagsAreSetAndClearedBitByBit)
{
    KyImageLoader *loader = KyImageLoader::instance();
    const KyImageLoader::ImageLoaderFlags saved = loader->flags();
    loader->setFlags(0);
    EXPECT_EQ(loader->flags(), 0);
    loader->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, true);
    EXPECT_EQ(loader->flags(), int(KyImageLoader::PREFER_EXIF_THUMBNAIL));
    loader->setFlags(6);
    loader->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, true);
    loader->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, false);
    EXPECT_EQ(loader->flags(), 6);
    loader->setFlags(saved);
}

TEST(KyImageLoaderTest, transposingOrientationsAreFiveToEight)
{
    for (int code = 0; code <= 9; ++code)
        EXPECT_EQ(KyImageLoader::isTransposingOrientation(KyImageOrientation(code)), code >= 5 && code <= 8) << code;
}

TEST(KyImageLoaderTest, savesIntoBuffersAndFilesWithThePrimaryEncoder)
{
    KyImageLoader *loader = KyImageLoader::instance();
    const KyDrawable picture = loader->drawable(loaderDescriptor(QStringLiteral("formats/quadrants.png")), QSize(),
                                                IMAGE_OPTION_NONE);
    ASSERT_FALSE(picture.isNull());

    QBuffer png;
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    ASSERT_TRUE(loader->save(&png, MEDIA_FORMAT_PNG, picture));
    EXPECT_TRUE(png.data().startsWith("\x89PNG"));
    expectQuadrants(QImage::fromData(png.data(), "png"));

    QBuffer unknown;
    ASSERT_TRUE(unknown.open(QIODevice::WriteOnly));
    EXPECT_FALSE(loader->save(&unknown, MEDIA_FORMAT_HEIC, picture));
    EXPECT_FALSE(loader->save(nullptr, MEDIA_FORMAT_PNG, picture));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const KyMediaDescriptor target{QFileInfo(dir.filePath(QStringLiteral("copy.jpg")))};
    ASSERT_TRUE(loader->save(target, picture));
    EXPECT_EQ(loader->unrotatedSize(target), QSize(64, 48));
    expectQuadrants(loader->drawable(target, QSize(), IMAGE_OPTION_NONE).image());
    EXPECT_FALSE(loader->save(KyMediaDescriptor(QFileInfo(dir.filePath(QStringLiteral("x.heic")))), picture));
}

TEST(KyImageLoaderTest, anOrientedTiffReportsTheSizeItDecodesAt)
{
    // Qt's TIFF reader turns the picture by the file's own orientation tag:
    // shown size and decoded size must agree, the stored size stays.
    KyImageLoader *loader = KyImageLoader::instance();
    const KyMediaDescriptor oriented = loaderDescriptor(QStringLiteral("formats/oriented-6.tif"));
    const KyDrawable whole = loader->drawable(oriented, QSize(), IMAGE_OPTION_NONE);
    EXPECT_EQ(whole.size(), QSize(48, 64));
    EXPECT_EQ(loader->size(oriented), whole.size());
    EXPECT_EQ(loader->unrotatedSize(oriented), QSize(64, 48));
    // The request is not turned for TIFF, the decoder's result is.
    EXPECT_EQ(loader->drawable(oriented, QSize(32, 32), IMAGE_OPTION_NONE).size(), QSize(24, 32));

    const KyMediaDescriptor upright = loaderDescriptor(QStringLiteral("formats/quadrants.tif"));
    EXPECT_EQ(loader->size(upright), QSize(64, 48));
}
