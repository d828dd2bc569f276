#include "KyBitmapDecoderISource5.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

QString iSourceImagePath(const QString &relativePath)
{
    return KyTest::dataFile(QStringLiteral("images/") + relativePath);
}

QByteArray iSourceBytes(const QString &relativePath)
{
    QFile file(iSourceImagePath(relativePath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    return file.readAll();
}

QImage iSourceDecode(const QByteArray &bytes, const QByteArray &format, const QSize &requested)
{
    return KyBitmapDecoderISource5().decode(bytes, format, requested, KyMediaDescriptor());
}

bool iSourceNear(QRgb actual, QColor expected)
{
    return std::abs(qRed(actual) - expected.red()) <= 8 && std::abs(qGreen(actual) - expected.green()) <= 8
        && std::abs(qBlue(actual) - expected.blue()) <= 8 && qAlpha(actual) == 255;
}

void iSourceExpectQuadrants(const QImage &image)
{
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    EXPECT_TRUE(iSourceNear(image.pixel(w / 4, h / 4), Qt::red));
    EXPECT_TRUE(iSourceNear(image.pixel(3 * w / 4, h / 4), Qt::green));
    EXPECT_TRUE(iSourceNear(image.pixel(w / 4, 3 * h / 4), Qt::blue));
    EXPECT_TRUE(iSourceNear(image.pixel(3 * w / 4, 3 * h / 4), Qt::white));
}

TEST(KyBitmapDecoderISource5Test, ReadsTiffBmpAndNamelessFilesAndWritesNothing)
{
    KyBitmapDecoderISource5 decoder;
    EXPECT_EQ(decoder.readableImageFileFormats(),
              (KyMediaFormatList{MEDIA_FORMAT_TIFF, MEDIA_FORMAT_BMP, MEDIA_FORMAT_ISOURCE_EXTRA}));
    EXPECT_TRUE(decoder.writableImageFileFormats().isEmpty());
    EXPECT_EQ(decoder.name(), QStringLiteral("ISource5"));

    const QImage image = iSourceDecode(iSourceBytes(QStringLiteral("formats/quadrants.bmp")), "bmp", QSize());
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_FALSE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_BMP), image));
    EXPECT_FALSE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_BMP), KyDrawable(image)));
    QTemporaryDir folder;
    const QFileInfo target(folder.filePath(QStringLiteral("out.bmp")));
    EXPECT_FALSE(decoder.save(target, image));
    EXPECT_FALSE(target.exists());
    EXPECT_EQ(buffer.size(), 0);
}

struct ISourceDecodeCase
{
    const char *name;
    const char *file;
    const char *format;
    QSize requested;
    QSize expected;
};

class KyBitmapDecoderISource5DecodeTest : public testing::TestWithParam<ISourceDecodeCase>
{
};

// The content decides the type, whatever the format name says; the picture
// is fitted into the requested size, larger or smaller, and comes back as
// stored for an invalid request or its own size.
TEST_P(KyBitmapDecoderISource5DecodeTest, FitsThePictureIntoTheRequest)
{
    const ISourceDecodeCase c = GetParam();
    const QImage image = iSourceDecode(iSourceBytes(QLatin1String(c.file)), c.format, c.requested);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.size(), c.expected);
    iSourceExpectQuadrants(image);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, KyBitmapDecoderISource5DecodeTest,
    testing::Values(
        ISourceDecodeCase{"tiff_invalid_request", "formats/quadrants.tif", "tif", QSize(), QSize(64, 48)},
        ISourceDecodeCase{"tiff_own_size", "formats/quadrants.tif", "tif", QSize(64, 48), QSize(64, 48)},
        ISourceDecodeCase{"bmp_smaller", "formats/quadrants.bmp", "bmp", QSize(32, 32), QSize(32, 24)},
        ISourceDecodeCase{"bmp_larger", "formats/quadrants.bmp", "bmp", QSize(200, 200), QSize(200, 150)},
        ISourceDecodeCase{"png_named_bmp", "formats/quadrants.png", "bmp", QSize(), QSize(64, 48)},
        ISourceDecodeCase{"tiff_without_extension", "formats/tiff-without-extension", "", QSize(48, 48),
                          QSize(48, 36)},
        ISourceDecodeCase{"pcx", "formats/quadrants.pcx", "", QSize(), QSize(64, 48)},
        ISourceDecodeCase{"tga", "formats/quadrants.tga", "", QSize(), QSize(64, 48)},
        ISourceDecodeCase{"psd", "formats/quadrants.psd", "", QSize(), QSize(64, 48)}),
    [](const testing::TestParamInfo<ISourceDecodeCase> &info) { return std::string(info.param.name); });

TEST(KyBitmapDecoderISource5Test, AskedForAHundredABigPhotoGivesAHundredBySeventyFive)
{
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(qRgb(20, 140, 220));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.save(&buffer, "BMP"));
    const QImage image = iSourceDecode(bmp, "bmp", QSize(100, 100));
    EXPECT_EQ(image.size(), QSize(100, 75));
    EXPECT_TRUE(iSourceNear(image.pixel(50, 37), QColor(20, 140, 220)));
}

struct ISourceRefusedCase
{
    const char *name;
    QByteArray bytes;
    QSize size;
};

class KyBitmapDecoderISource5RefusedTest : public testing::TestWithParam<ISourceRefusedCase>
{
};

// Content outside the library's formats gives nothing and a size of 0 x 0;
// a picture over the pixel limit gives nothing yet its stored size.
TEST_P(KyBitmapDecoderISource5RefusedTest, DecodesToNothing)
{
    const ISourceRefusedCase c = GetParam();
    EXPECT_TRUE(iSourceDecode(c.bytes, "bmp", QSize()).isNull());
    EXPECT_TRUE(iSourceDecode(c.bytes, "bmp", QSize(100, 100)).isNull());
    EXPECT_EQ(KyBitmapDecoderISource5().size(c.bytes, "bmp"), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, KyBitmapDecoderISource5RefusedTest,
    testing::Values(
        ISourceRefusedCase{"postscript", QByteArrayLiteral("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 8 8\nshowpage\n"),
                           QSize(0, 0)},
        ISourceRefusedCase{"gif", QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x00\x00\x00;"), QSize(0, 0)},
        ISourceRefusedCase{"empty", QByteArray(), QSize(0, 0)},
        ISourceRefusedCase{"png_bomb", iSourceBytes(QStringLiteral("bombs/bomb-png-30000x30000.png")),
                           QSize(30000, 30000)},
        ISourceRefusedCase{"bmp_bomb", iSourceBytes(QStringLiteral("bombs/bomb-bmp-50000x50000.bmp")),
                           QSize(50000, 50000)}),
    [](const testing::TestParamInfo<ISourceRefusedCase> &info) { return std::string(info.param.name); });

TEST(KyBitmapDecoderISource5Test, SizesFromFilesAndDevices)
{
    KyBitmapDecoderISource5 decoder;
    EXPECT_EQ(decoder.size(QFileInfo(iSourceImagePath(QStringLiteral("formats/oriented-6.tif"))), "tif"), QSize(64, 48));

    QFile file(iSourceImagePath(QStringLiteral("formats/quadrants.bmp")));
    EXPECT_EQ(decoder.size(&file, "bmp"), QSize(64, 48));

    KyTest::MessageCapture messages;
    QFile missing(iSourceImagePath(QStringLiteral("formats/no-such-file.bmp")));
    EXPECT_FALSE(decoder.size(&missing, "bmp").isValid());
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("could not open theIODevice ")));
}

TEST(KyBitmapDecoderISource5Test, NamesTheFileItTriesToDecode)
{
    KyTest::MessageCapture messages;
    const QString path = iSourceImagePath(QStringLiteral("formats/quadrants.tif"));
    KyBitmapDecoderISource5().decode(iSourceBytes(QStringLiteral("formats/quadrants.tif")), "tif", QSize(),
                                     KyMediaDescriptor(QFileInfo(path)));
    EXPECT_TRUE(messages.all().join(QLatin1Char('\n')).contains(QStringLiteral("trying to decode ") + path));
}

} // namespace
