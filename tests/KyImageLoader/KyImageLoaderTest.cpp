#include "KyBitmapDecoder.h"
#include "KyDrawable.h"
#include "KyImageLoader.h"
#include "KyCTime.h"
#include "KyColorProfileConverter.h"
#include "KyMediaDescriptor.h"
#include "KyMetaData.h"
#include "KyMetaDataCache.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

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

QString loaderExiftool(const QStringList &arguments)
{
    QByteArray output;
    return KyTest::runTool(QStringLiteral("exiftool"), arguments, &output) ? QString::fromUtf8(output).trimmed()
                                                                           : QString();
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

namespace {

class KyImageLoaderOrientationTest : public testing::TestWithParam<int>
{
};

} // namespace

// The letter F stored in each of the eight orientations: every one comes
// out as the upright letter, at the size it is shown in.
TEST_P(KyImageLoaderOrientationTest, comesOutUprightAtItsShownSize)
{
    const int code = GetParam();
    KyImageLoader *loader = KyImageLoader::instance();
    const KyMediaDescriptor upright = loaderDescriptor(QStringLiteral("goexif/orientation/f1-exif.jpg"));
    const KyMediaDescriptor stored = loaderDescriptor(QStringLiteral("goexif/orientation/f%1-exif.jpg").arg(code));
    const QImage expected = loader->drawable(upright, QSize(), IMAGE_OPTION_NONE).image();
    ASSERT_EQ(expected.size(), QSize(40, 80));

    EXPECT_EQ(loader->imageOrientation(stored), KyImageOrientation(code));
    EXPECT_EQ(loader->size(stored), QSize(40, 80));
    EXPECT_EQ(loader->unrotatedSize(stored), code >= 5 ? QSize(80, 40) : QSize(40, 80));

    const QImage shown = loader->drawable(stored, QSize(), IMAGE_OPTION_NONE).image();
    EXPECT_LT(KyTest::meanColourDifference(shown, expected), 12.0);

    // A request is turned like the picture: the result fits the request.
    const QImage fitted = loader->drawable(stored, QSize(40, 20), IMAGE_OPTION_NONE).image();
    EXPECT_EQ(fitted.size(), QSize(10, 20));
    EXPECT_LT(KyTest::meanColourDifference(fitted, expected.scaled(10, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
              25.0);

    // Unturned: as stored, with the request taken as it is.
    const QImage raw = loader->unrotatedDrawable(stored, QSize(), IMAGE_OPTION_NONE).image();
    EXPECT_EQ(raw.size(), code >= 5 ? QSize(80, 40) : QSize(40, 80));
}

INSTANTIATE_TEST_SUITE_P(ExifOrientations, KyImageLoaderOrientationTest, testing::Range(1, 9),
                         [](const testing::TestParamInfo<int> &info) { return "f" + std::to_string(info.param); });

namespace {

// A copy of the quadrant JPEG in a folder of its own, which exiftool can
// change.
class KyImageLoaderFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("photo.jpg"));
        ASSERT_TRUE(QFile::copy(loaderImagePath(QStringLiteral("formats/quadrants.jpg")), m_path));
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        loader()->invalidateMetaData(descriptor());
    }

    void TearDown() override { loader()->invalidateMetaData(descriptor()); }

    static KyImageLoader *loader() { return KyImageLoader::instance(); }
    KyMediaDescriptor descriptor() const { return KyMediaDescriptor(QFileInfo(m_path)); }

    // Gives the photo an Exif thumbnail of one flat colour, 160 x 120.
    void embedThumbnail(const QColor &colour)
    {
        QImage thumbnail(160, 120, QImage::Format_RGB32);
        thumbnail.fill(colour);
        const QString thumbPath = m_dir.filePath(QStringLiteral("thumb.jpg"));
        ASSERT_TRUE(thumbnail.save(thumbPath, "JPEG", 95));
        loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                        QStringLiteral("-ThumbnailImage<=") + thumbPath, m_path});
        loader()->invalidateMetaData(descriptor());
    }

    QTemporaryDir m_dir;
    QString m_path;
};

bool loaderIsFlat(const QImage &image, const QColor &colour)
{
    if (image.isNull())
        return false;
    for (const QPoint &p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                            QPoint(image.width() / 2, image.height() / 2)}) {
        const QColor actual = image.pixelColor(p);
        if (qAbs(actual.red() - colour.red()) > 12 || qAbs(actual.green() - colour.green()) > 12
            || qAbs(actual.blue() - colour.blue()) > 12)
            return false;
    }
    return true;
}

} // namespace

TEST_F(KyImageLoaderFileTest, smallJpegRequestsTakeTheExifThumbnailWhenPreferred)
{
    embedThumbnail(Qt::magenta);
    const KyImageLoader::ImageLoaderFlags saved = loader()->flags();
    loader()->setFlags(KyImageLoader::PREFER_EXIF_THUMBNAIL);

    // Fitted into the request, enlarged from 160 x 120 where asked.
    const KyDrawable small = loader()->drawable(descriptor(), QSize(120, 120), IMAGE_OPTION_NONE);
    EXPECT_EQ(small.size(), QSize(120, 90));
    EXPECT_TRUE(loaderIsFlat(small.image(), Qt::magenta));
    EXPECT_TRUE(loaderIsFlat(loader()->drawable(descriptor(), QSize(160, 160), IMAGE_OPTION_NONE).image(), Qt::magenta));

    // Beyond 160 pixels, or with the preference off, the picture itself.
    expectQuadrants(loader()->drawable(descriptor(), QSize(161, 100), IMAGE_OPTION_NONE).image());
    loader()->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, false);
    expectQuadrants(loader()->drawable(descriptor(), QSize(120, 120), IMAGE_OPTION_NONE).image());

    // The option asks for the thumbnail at any size.
    const KyDrawable asked = loader()->drawable(descriptor(), QSize(640, 480), IMAGE_OPTION_EXIF_THUMBNAIL);
    EXPECT_EQ(asked.size(), QSize(640, 480));
    EXPECT_TRUE(loaderIsFlat(asked.image(), Qt::magenta));
    const KyDrawable whole = loader()->drawable(descriptor(), QSize(), IMAGE_OPTION_EXIF_THUMBNAIL);
    EXPECT_EQ(whole.size(), QSize(160, 120));
    loader()->setFlags(saved);
}

TEST_F(KyImageLoaderFileTest, aPhotoWithoutThumbnailIsDecodedForSmallRequests)
{
    loader()->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, true);
    const KyDrawable small = loader()->drawable(descriptor(), QSize(32, 32), IMAGE_OPTION_NONE);
    EXPECT_EQ(small.size(), QSize(32, 24));
    expectQuadrants(small.image());
    // The thumbnail alone was asked for and there is none: the picture.
    expectQuadrants(loader()->drawable(descriptor(), QSize(32, 32), IMAGE_OPTION_EXIF_THUMBNAIL).image());
}

TEST_F(KyImageLoaderFileTest, theThumbnailIsTurnedLikeThePicture)
{
    // A thumbnail with a red left half, in a photo stored turned by 90 degrees.
    QImage thumbnail(160, 120, QImage::Format_RGB32);
    thumbnail.fill(Qt::blue);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 80; ++x)
            thumbnail.setPixel(x, y, qRgb(255, 0, 0));
    const QString thumbPath = m_dir.filePath(QStringLiteral("halves.jpg"));
    ASSERT_TRUE(thumbnail.save(thumbPath, "JPEG", 95));
    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"),
                    QStringLiteral("-ThumbnailImage<=") + thumbPath, m_path});
    loader()->invalidateMetaData(descriptor());
    loader()->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, true);

    const QImage shown = loader()->drawable(descriptor(), QSize(160, 160), IMAGE_OPTION_NONE).image();
    ASSERT_EQ(shown.size(), QSize(120, 160));
    // Turned clockwise, the left half is on top.
    EXPECT_GT(qRed(shown.pixel(60, 20)), 200);
    EXPECT_GT(qBlue(shown.pixel(60, 140)), 200);
}

TEST_F(KyImageLoaderFileTest, recordingDateIsTheTakenDateElseTheFileDate)
{
    const QDateTime modified(QDate(2015, 3, 9), QTime(14, 0), Qt::UTC);
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    KyMediaDescriptor fresh = descriptor();
    EXPECT_EQ(loader()->recordingDate(fresh).toUTC(), modified);

    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                    QStringLiteral("-DateTimeOriginal=2012:08:01 09:15:30"), m_path});
    loader()->invalidateMetaData(fresh);
    const QDateTime taken = loader()->recordingDate(descriptor());
    EXPECT_EQ(taken.date(), QDate(2012, 8, 1));
    EXPECT_EQ(taken.time(), QTime(9, 15, 30));
}

TEST_F(KyImageLoaderFileTest, invalidatingReadsTheChangedFileAgain)
{
    EXPECT_EQ(loader()->size(descriptor()), QSize(64, 48));
    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=8"),
                    m_path});
    // Still the cached answer until the file is invalidated.
    EXPECT_EQ(loader()->imageOrientation(descriptor()), IMAGE_ORIENTATION_NONE);
    loader()->invalidateMetaData(descriptor());
    EXPECT_EQ(loader()->imageOrientation(descriptor()), IMAGE_ORIENTATION_TURNED_270);
    EXPECT_EQ(loader()->size(descriptor()), QSize(48, 64));
    EXPECT_EQ(loader()->copyMetaData(descriptor()).imageOrientation(), IMAGE_ORIENTATION_TURNED_270);

    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=1"),
                    m_path});
    loader()->clearMetaDataCache();
    EXPECT_EQ(loader()->size(descriptor()), QSize(64, 48));
}

TEST_F(KyImageLoaderFileTest, softRotateTurnsThroughTheMetadataOnly)
{
    const QImage before = loader()->unrotatedDrawable(descriptor(), QSize(), IMAGE_OPTION_NONE).image();
    ASSERT_TRUE(loader()->softRotate(descriptor(), true));
    EXPECT_EQ(loaderExiftool({QStringLiteral("-s3"), QStringLiteral("-n"), QStringLiteral("-Orientation"), m_path}),
              QStringLiteral("6"));
    EXPECT_EQ(loader()->size(descriptor()), QSize(48, 64));
    // The stored pixels are the same.
    EXPECT_LT(KyTest::meanColourDifference(loader()->unrotatedDrawable(descriptor(), QSize(), IMAGE_OPTION_NONE).image(), before),
              1.0);

    ASSERT_TRUE(loader()->softRotate(descriptor(), true));
    EXPECT_EQ(loader()->imageOrientation(descriptor()), IMAGE_ORIENTATION_TURNED_180);
    ASSERT_TRUE(loader()->softRotate(descriptor(), false));
    ASSERT_TRUE(loader()->softRotate(descriptor(), false));
    EXPECT_EQ(loader()->imageOrientation(descriptor()), IMAGE_ORIENTATION_UPRIGHT);
    EXPECT_EQ(loader()->size(descriptor()), QSize(64, 48));
}

TEST_F(KyImageLoaderFileTest, savingWithMetadataReplacesThePhotoOnceWithPixelsAndMetadata)
{
    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Artist=Ann"),
                    m_path});
    loader()->invalidateMetaData(descriptor());
    const QDateTime created(QDate(2010, 5, 5), QTime(5, 5), Qt::UTC);
    KyCTime(created).writeTo(m_path);

    KyMetaData metaData = loader()->copyMetaData(descriptor());
    metaData.setAdobeRating(4);
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ASSERT_TRUE(loader()->save(descriptor(), KyDrawable(picture), metaData));

    EXPECT_EQ(loader()->unrotatedSize(descriptor()), QSize(80, 60));
    EXPECT_TRUE(loaderIsFlat(loader()->drawable(descriptor(), QSize(), IMAGE_OPTION_NONE).image(), QColor(10, 200, 30)));
    EXPECT_EQ(loader()->copyMetaData(descriptor()).adobeRating(), 4);
    EXPECT_EQ(loaderExiftool({QStringLiteral("-s3"), QStringLiteral("-Artist"), m_path}), QStringLiteral("Ann"));
    EXPECT_EQ(KyCTime(m_path).dateTime().toUTC(), created);
    // Nothing beside the photo but the thumbnail-free folder's own files.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("photo.jpg")});
}

TEST_F(KyImageLoaderFileTest, aFailedSaveLeavesThePhotoAsItWas)
{
    const QByteArray before = loaderFileBytes(m_path);
    const KyMetaData metaData = loader()->copyMetaData(descriptor());
    EXPECT_FALSE(loader()->save(descriptor(), KyDrawable(), metaData));
    EXPECT_EQ(loaderFileBytes(m_path), before);

    // No encoder for the format: neither form writes anything.
    const KyMediaDescriptor heic{QFileInfo(m_dir.filePath(QStringLiteral("x.heic")))};
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_FALSE(loader()->save(heic, KyDrawable(picture), metaData));
    EXPECT_FALSE(QFileInfo::exists(heic.absoluteFilePath()));
}

TEST_F(KyImageLoaderFileTest, metadataAloneIsWrittenIntoThePhoto)
{
    KyMetaData metaData = loader()->copyMetaData(descriptor());
    metaData.setAdobeRating(2);
    // A stale value must not survive the save.
    EXPECT_EQ(loader()->copyMetaData(descriptor()).adobeRating(), 0);
    ASSERT_TRUE(loader()->save(descriptor(), metaData));
    EXPECT_EQ(loader()->copyMetaData(descriptor()).adobeRating(), 2);
    expectQuadrants(loader()->drawable(descriptor(), QSize(), IMAGE_OPTION_NONE).image());
}

namespace {

// The free Adobe RGB (1998)-compatible profile the converter builds in.
QByteArray loaderAdobeProfile()
{
    QFile file(QStringLiteral(":/compatibleWithAdobeRGB1998.icc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saturated picture: Adobe RGB and sRGB values of it differ clearly.
QImage loaderSaturatedPicture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(40, 170, 60));
    return image;
}

} // namespace

TEST_F(KyImageLoaderFileTest, anEmbeddedProfileIsConvertedToSRGBAndNeverWrittenBack)
{
    const QByteArray adobe = loaderAdobeProfile();
    ASSERT_EQ(adobe.size(), 580);
    QImage tagged = loaderSaturatedPicture();
    tagged.setColorSpace(QColorSpace::fromIccProfile(adobe));
    ASSERT_TRUE(tagged.colorSpace().isValid());
    ASSERT_TRUE(tagged.save(m_path, "JPEG", 100));
    loader()->invalidateMetaData(descriptor());
    ASSERT_FALSE(loader()->copyMetaData(descriptor()).iccData().isEmpty());

    bool converted = false;
    const QImage expected =
        KyColorProfileConverter::instance()->convert(loaderSaturatedPicture(), adobe, false, &converted);
    ASSERT_TRUE(converted);
    const KyDrawable shown = loader()->drawable(descriptor(), QSize(), IMAGE_OPTION_NONE);
    EXPECT_LT(KyTest::meanColourDifference(shown.image(), expected), 3.0);
    EXPECT_GT(KyTest::meanColourDifference(shown.image(), loaderSaturatedPicture()), 5.0);
    EXPECT_EQ(shown.image().colorSpace(), QColorSpace(QColorSpace::SRgb));
    // Scaling keeps the new profile, not the old one.
    EXPECT_EQ(shown.scaled(QSize(32, 24)).image().colorSpace(), QColorSpace(QColorSpace::SRgb));

    // Saved with its metadata, the photo no longer claims Adobe RGB.
    ASSERT_TRUE(loader()->save(descriptor(), shown, loader()->copyMetaData(descriptor())));
    const QByteArray written = loader()->copyMetaData(descriptor()).iccData();
    EXPECT_TRUE(written != adobe);
    const QColorSpace reread = QImageReader(m_path).read().colorSpace();
    EXPECT_TRUE(!reread.isValid() || reread == QColorSpace(QColorSpace::SRgb));
    // Read again, the colours are what was shown.
    EXPECT_LT(KyTest::meanColourDifference(loader()->drawable(descriptor(), QSize(), IMAGE_OPTION_NONE).image(), expected), 3.0);

    // The same into a buffer.
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    KyMetaData withProfile = loader()->copyMetaData(descriptor());
    withProfile.setIccData(adobe);
    withProfile.setAdobeRating(5);
    ASSERT_TRUE(loader()->save(&buffer, MEDIA_FORMAT_JPEG, shown, withProfile));
    const KyMetaData fromBuffer(QFileInfo(m_dir.filePath(QStringLiteral("buffer.jpg"))), buffer.data());
    EXPECT_EQ(fromBuffer.adobeRating(), 5);
    EXPECT_TRUE(fromBuffer.iccData() != adobe);
}

TEST_F(KyImageLoaderFileTest, anAdobeRGBMarkWithoutProfileConvertsFromTheBuiltInProfile)
{
    ASSERT_TRUE(loaderSaturatedPicture().save(m_path, "JPEG", 100));
    loader()->invalidateMetaData(descriptor());
    const QImage plain = loader()->drawable(descriptor(), QSize(), IMAGE_OPTION_NONE).image();
    EXPECT_LT(KyTest::meanColourDifference(plain, loaderSaturatedPicture()), 3.0);

    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-InteropIndex=R03"),
                    QStringLiteral("-ColorSpace#=65535"), m_path});
    loader()->invalidateMetaData(descriptor());
    ASSERT_TRUE(loader()->copyMetaData(descriptor()).isAdobeRGB());
    const QImage expected =
        KyColorProfileConverter::instance()->convert(loaderSaturatedPicture(), loaderAdobeProfile(), false);
    EXPECT_LT(KyTest::meanColourDifference(loader()->drawable(descriptor(), QSize(), IMAGE_OPTION_NONE).image(), expected), 3.0);
}

// Threads decode turned photos at several sizes, some through the Exif
// thumbnail, while another invalidates their metadata and changes the flags:
// every picture must come out upright at its shown size. Bounded by a count
// of rounds.
TEST(KyImageLoaderStressTest, decodingFromManyThreadsWhileMetadataIsInvalidated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One photo with an Exif thumbnail in the picture's shape, turned by 6.
    const QString thumbed = dir.filePath(QStringLiteral("thumbed.jpg"));
    ASSERT_TRUE(QFile::copy(loaderImagePath(QStringLiteral("formats/quadrants.jpg")), thumbed));
    QFile::setPermissions(thumbed, QFile::ReadOwner | QFile::WriteOwner);
    const QString thumbPath = dir.filePath(QStringLiteral("thumb.jpg"));
    ASSERT_TRUE(QImage(loaderImagePath(QStringLiteral("formats/quadrants.png")))
                    .scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .save(thumbPath, "JPEG", 95));
    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"),
                    QStringLiteral("-ThumbnailImage<=") + thumbPath, thumbed});

    KyImageLoader *loader = KyImageLoader::instance();
    const KyImageLoader::ImageLoaderFlags saved = loader->flags();
    const KyMediaDescriptor photos[] = {KyMediaDescriptor(QFileInfo(thumbed)),
                                        loaderDescriptor(QStringLiteral("goexif/orientation/f5-exif.jpg")),
                                        loaderDescriptor(QStringLiteral("goexif/orientation/f8-exif.jpg")),
                                        loaderDescriptor(QStringLiteral("formats/quadrants.png"))};
    const QSize shown[] = {QSize(48, 64), QSize(40, 80), QSize(40, 80), QSize(64, 48)};
    const QSize requests[] = {QSize(), QSize(24, 24), QSize(30, 60), QSize(150, 150)};

    std::atomic<int> wrong{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 40; ++round) {
                const int which = (t + round) % 4;
                const QSize request = requests[(round / 4) % 4];
                const KyDrawable drawable = loader->drawable(photos[which], request, IMAGE_OPTION_NONE);
                const QSize expected = KyBitmapDecoder::fittedSize(shown[which], request);
                // The thumbnail of 160 x 120 fills requests up to 160 wholly.
                if (drawable.isNull() || qAbs(drawable.width() - expected.width()) > 1
                    || qAbs(drawable.height() - expected.height()) > 1 || loader->size(photos[which]) != shown[which])
                    ++wrong;
            }
        });
    }
    std::thread disturber([&] {
        for (int round = 0; !done.load(); ++round) {
            loader->invalidateMetaData(photos[round % 4]);
            loader->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL, round % 2 == 0);
            std::this_thread::yield();
        }
    });
    for (std::thread &thread : threads)
        thread.join();
    done = true;
    disturber.join();
    loader->setFlags(saved);
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(KyImageLoaderFileTest, anOrientedWebpIsSizedAsItIsShown)
{
    const QString path = m_dir.filePath(QStringLiteral("photo.webp"));
    QImageWriter writer(path, "webp");
    writer.setQuality(100);
    ASSERT_TRUE(writer.write(QImage(loaderImagePath(QStringLiteral("formats/quadrants.png"))))) << writer.errorString().toStdString();
    loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Orientation#=6"), path});
    const KyMediaDescriptor webp{QFileInfo(path)};
    loader()->invalidateMetaData(webp);

    const KyDrawable shown = loader()->drawable(webp, QSize(), IMAGE_OPTION_NONE);
    EXPECT_EQ(shown.size(), QSize(48, 64));
    EXPECT_EQ(loader()->size(webp), shown.size());
    loader()->invalidateMetaData(webp);
}

TEST_F(KyImageLoaderFileTest, orientationCodesOutsideOneToEightNameNoOrientation)
{
    for (const char *code : {"0", "9", "300", "16020"}) {
        SCOPED_TRACE(code);
        loaderExiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                        QStringLiteral("-Orientation#=") + QLatin1String(code), m_path});
        loader()->invalidateMetaData(descriptor());
        EXPECT_EQ(loader()->imageOrientation(descriptor()), IMAGE_ORIENTATION_NONE);
        EXPECT_EQ(loader()->size(descriptor()), QSize(64, 48));
        const KyDrawable drawable = loader()->drawable(descriptor(), QSize(32, 16), IMAGE_OPTION_NONE);
        EXPECT_EQ(drawable.size(), QSize(21, 16));
        expectQuadrants(drawable.image());
    }
}
