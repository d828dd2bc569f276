#include "KyBitmapDecoderQt.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <functional>

namespace {

QImage qtTestPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / qMax(1, width - 1), (y * 255) / qMax(1, height - 1), 90));
    }
    return image;
}

QByteArray qtEncoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray &bytes, int at, quint32 value, int length)
{
    for (int i = 0; i < length; ++i)
        bytes[at + i] = char((value >> (8 * (length - 1 - i))) & 0xffu);
}

// A real PNG whose header is changed to name another size: a decoder that
// believed it would allocate that size before finding the data short.
QByteArray pngClaiming(int width, int height)
{
    QByteArray bytes = qtEncoded(qtTestPicture(16, 16), "png");
    const int ihdr = bytes.indexOf("IHDR");
    putBigEndian(bytes, ihdr + 4, quint32(width), 4);
    putBigEndian(bytes, ihdr + 8, quint32(height), 4);
    putBigEndian(bytes, ihdr + 17, pngCrc(bytes.mid(ihdr, 17)), 4);
    return bytes;
}

QByteArray jpegClaiming(int width, int height)
{
    QByteArray bytes = qtEncoded(qtTestPicture(16, 16), "jpeg");
    const int frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    putBigEndian(bytes, frame + 5, quint32(height), 2);
    putBigEndian(bytes, frame + 7, quint32(width), 2);
    return bytes;
}

QImage qtDecode(const QByteArray &bytes, const char *format, const QSize &requested)
{
    return KyBitmapDecoderQt().decode(bytes, format, requested, KyMediaDescriptor());
}

bool qtAnyWarningContains(const KyTest::MessageCapture &messages, const QString &text)
{
    for (const QString &warning : messages.warnings()) {
        if (warning.contains(text))
            return true;
    }
    return false;
}

TEST(KyBitmapDecoderQtTest, offersQtsFormatsWithoutTheExcludedOnes)
{
    const KyBitmapDecoderQt decoder;
    EXPECT_EQ(decoder.name(), QStringLiteral("Qt"));
    const KyMediaFormatList readable = decoder.readableImageFileFormats();
    for (KyMediaFormatEnum format : {MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_BMP, MEDIA_FORMAT_GIF,
                                     MEDIA_FORMAT_TIFF})
        EXPECT_TRUE(readable.contains(KyMediaFormat(format))) << KyMediaFormat(format).encode().toStdString();
    // SVG has a backend of its own, HEIC one decoding path elsewhere.
    EXPECT_FALSE(readable.contains(KyMediaFormat(MEDIA_FORMAT_SVG)));
    EXPECT_FALSE(readable.contains(KyMediaFormat(MEDIA_FORMAT_HEIC)));

    const KyMediaFormatList writable = decoder.writableImageFileFormats();
    for (KyMediaFormatEnum format : {MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_BMP, MEDIA_FORMAT_TIFF})
        EXPECT_TRUE(writable.contains(KyMediaFormat(format))) << KyMediaFormat(format).encode().toStdString();
    for (KyMediaFormatEnum format : {MEDIA_FORMAT_SVG, MEDIA_FORMAT_WEBP, MEDIA_FORMAT_XPM, MEDIA_FORMAT_HEIC})
        EXPECT_FALSE(writable.contains(KyMediaFormat(format))) << KyMediaFormat(format).encode().toStdString();
}

struct QtDecodeCase
{
    const char *name;
    std::function<QByteArray()> bytes;
    const char *format;
    QSize requested;
    QSize expected; // an invalid size: a null image
};

class KyBitmapDecoderQtDecodeTest : public testing::TestWithParam<QtDecodeCase>
{
};

TEST_P(KyBitmapDecoderQtDecodeTest, fitsThePictureIntoTheRequest)
{
    const QtDecodeCase &c = GetParam();
    const QImage image = qtDecode(c.bytes(), c.format, c.requested);
    if (!c.expected.isValid()) {
        EXPECT_TRUE(image.isNull()) << image.width() << "x" << image.height();
        return;
    }
    EXPECT_EQ(image.size(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, KyBitmapDecoderQtDecodeTest,
    testing::Values(
        // Read by the plug-in at the reduced size (libjpeg scales by 1/4).
        QtDecodeCase{"jpegReduced", [] { return qtEncoded(qtTestPicture(1600, 1200), "jpeg"); }, "jpg",
                     QSize(400, 400), QSize(400, 300)},
        QtDecodeCase{"jpegNotAMultipleOfEight", [] { return qtEncoded(qtTestPicture(1000, 750), "jpeg"); }, "jpeg",
                     QSize(333, 333), QSize(333, 249)},
        QtDecodeCase{"jpegStoredSize", [] { return qtEncoded(qtTestPicture(1600, 1200), "jpeg"); }, "jpg",
                     QSize(-1, -1), QSize(1600, 1200)},
        QtDecodeCase{"pngEnlarged", [] { return qtEncoded(qtTestPicture(100, 80), "png"); }, "png", QSize(200, 200),
                     QSize(200, 160)},
        QtDecodeCase{"tiffReduced", [] { return qtEncoded(qtTestPicture(300, 200), "tiff"); }, "tif", QSize(150, 150),
                     QSize(150, 100)},
        QtDecodeCase{"bmpStoredSize", [] { return qtEncoded(qtTestPicture(64, 48), "bmp"); }, "bmp", QSize(),
                     QSize(64, 48)},
        // Sizes a real photo never has: the next backend may try.
        QtDecodeCase{"tooThin", [] { return qtEncoded(qtTestPicture(5, 100), "png"); }, "png", QSize(), QSize()},
        QtDecodeCase{"tooLong", [] { return qtEncoded(qtTestPicture(1000, 10), "png"); }, "png", QSize(), QSize()},
        QtDecodeCase{"garbage", [] { return QByteArray("this is no picture at all"); }, "png", QSize(), QSize()},
        QtDecodeCase{"empty", [] { return QByteArray(); }, "jpg", QSize(100, 100), QSize()},
        // A renamed file is read by the handler of its name only: no other
        // plug-in is chosen by sniffing the content.
        QtDecodeCase{"pngNamedJpeg", [] { return qtEncoded(qtTestPicture(64, 48), "png"); }, "jpg", QSize(),
                     QSize()}),
    [](const testing::TestParamInfo<QtDecodeCase> &info) { return info.param.name; });

TEST(KyBitmapDecoderQtTest, refusesPicturesOverThePixelLimitBeforeDecoding)
{
    KyTest::MessageCapture messages;
    // 20000 x 20000 would be 1.6 GB of pixels from a few hundred bytes.
    EXPECT_TRUE(qtDecode(pngClaiming(20000, 20000), "png", QSize()).isNull());
    EXPECT_TRUE(qtDecode(pngClaiming(20000, 20000), "png", QSize(500, 500)).isNull());
    EXPECT_TRUE(qtAnyWarningContains(messages, QStringLiteral("20000 x 20000"))) << messages.warnings().join(QLatin1Char('|')).toStdString();

    // A JPEG counts at the size libjpeg decodes it: the full size is refused,
    // a thumbnail of it is not.
    messages.clear();
    EXPECT_TRUE(qtDecode(jpegClaiming(12000, 12000), "jpg", QSize()).isNull());
    EXPECT_TRUE(qtAnyWarningContains(messages, QStringLiteral("12000 x 12000")));
    messages.clear();
    qtDecode(jpegClaiming(12000, 12000), "jpg", QSize(1000, 1000));
    EXPECT_FALSE(qtAnyWarningContains(messages, QStringLiteral(" zu groß"))) << messages.warnings().join(QLatin1Char('|')).toStdString();
}

TEST(KyBitmapDecoderQtTest, jpegDecodedSizeFollowsTheDctScaling)
{
    EXPECT_EQ(KyBitmapDecoderQt::jpegDecodedSize(QSize(4000, 3000), QSize(400, 300)), QSize(500, 375));
    EXPECT_EQ(KyBitmapDecoderQt::jpegDecodedSize(QSize(1600, 1200), QSize(400, 300)), QSize(400, 300));
    EXPECT_EQ(KyBitmapDecoderQt::jpegDecodedSize(QSize(1600, 1200), QSize(1600, 1200)), QSize(1600, 1200));
    // Never below an eighth of the stored size.
    EXPECT_EQ(KyBitmapDecoderQt::jpegDecodedSize(QSize(65000, 65000), QSize(100, 100)), QSize(8125, 8125));
    // Enlarging requests decode at the stored size.
    EXPECT_EQ(KyBitmapDecoderQt::jpegDecodedSize(QSize(100, 80), QSize(200, 160)), QSize(100, 80));
    EXPECT_EQ(KyBitmapDecoderQt::jpegDecodedSize(QSize(100, 80), QSize()), QSize(100, 80));
}

struct QtSaveCase
{
    const char *name;
    KyMediaFormatEnum format;
    const char *writerFormat;
    int quality; // -1: the writer's default
};

class KyBitmapDecoderQtSaveTest : public testing::TestWithParam<QtSaveCase>
{
};

// The bytes equal those of a writer set up by hand with the format's writer
// name and encoder setting.
TEST_P(KyBitmapDecoderQtSaveTest, encodesWithTheFormatsWriterSettings)
{
    const QImage picture = qtTestPicture(120, 90);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(KyBitmapDecoderQt().save(&buffer, KyMediaFormat(GetParam().format), KyDrawable(picture)));
    EXPECT_EQ(bytes, qtEncoded(picture, GetParam().writerFormat, GetParam().quality));
}

INSTANTIATE_TEST_SUITE_P(Formats, KyBitmapDecoderQtSaveTest,
                         testing::Values(QtSaveCase{"jpegWithConfiguredQuality", MEDIA_FORMAT_JPEG, "jpeg", 90},
                                         QtSaveCase{"pngWithQuality50", MEDIA_FORMAT_PNG, "png", 50},
                                         QtSaveCase{"tiff", MEDIA_FORMAT_TIFF, "tif", -1},
                                         QtSaveCase{"bmp", MEDIA_FORMAT_BMP, "bmp", -1}),
                         [](const testing::TestParamInfo<QtSaveCase> &info) { return info.param.name; });

TEST(KyBitmapDecoderQtTest, refusesFormatsItDoesNotWrite)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const KyBitmapDecoderQt decoder;
    EXPECT_FALSE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_SVG), qtTestPicture(20, 20)));
    EXPECT_FALSE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_WEBP), qtTestPicture(20, 20)));
    EXPECT_TRUE(bytes.isEmpty());
}

QStringList qtFolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(KyBitmapDecoderQtTest, savedFileReplacesThePhotoOnlyWhenComplete)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    const KyBitmapDecoderQt decoder;
    ASSERT_TRUE(decoder.save(QFileInfo(path), KyDrawable(qtTestPicture(200, 100))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();
    EXPECT_EQ(qtDecode(original, "jpg", QSize()).size(), QSize(200, 100));

    // A save that cannot encode leaves the earlier photo as it was.
    KyTest::MessageCapture messages;
    EXPECT_FALSE(decoder.save(QFileInfo(path), KyDrawable()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
    file.close();

    // A successful one replaces it whole, with nothing left beside it.
    ASSERT_TRUE(decoder.save(QFileInfo(path), qtTestPicture(60, 40)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(qtDecode(file.readAll(), "jpg", QSize()).size(), QSize(60, 40));
    EXPECT_EQ(qtFolderEntries(folder.path()), QStringList{QStringLiteral("photo.jpg")});
}

TEST(KyBitmapDecoderQtTest, savingIntoAMissingFolderOrAnUnknownFormatFails)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const KyBitmapDecoderQt decoder;
    EXPECT_FALSE(decoder.save(QFileInfo(folder.filePath(QStringLiteral("missing/photo.png"))), qtTestPicture(20, 20)));
    EXPECT_FALSE(decoder.save(QFileInfo(folder.filePath(QStringLiteral("photo.unknown"))), qtTestPicture(20, 20)));
    EXPECT_TRUE(qtFolderEntries(folder.path()).isEmpty());
}

TEST(KyBitmapDecoderQtTest, tellsTheStoredSizeFromBytesFilesAndDevices)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray jpeg = qtEncoded(qtTestPicture(320, 200), "jpeg");
    const QString path = folder.filePath(QStringLiteral("a.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();

    const KyBitmapDecoderQt decoder;
    EXPECT_EQ(decoder.size(jpeg, "jpg"), QSize(320, 200));
    EXPECT_EQ(decoder.size(QFileInfo(path), "jpg"), QSize(320, 200));
    QBuffer buffer;
    buffer.setData(jpeg);
    EXPECT_EQ(decoder.size(&buffer, "jpg"), QSize(320, 200));
    EXPECT_FALSE(buffer.isOpen());
    // The header is read, not the picture: a claimed size comes back as is.
    EXPECT_EQ(decoder.size(pngClaiming(20000, 20000), "png"), QSize(20000, 20000));
    EXPECT_FALSE(decoder.size(QByteArray("garbage"), "png").isValid());

    KyTest::MessageCapture messages;
    EXPECT_FALSE(decoder.size(QFileInfo(folder.filePath(QStringLiteral("missing.jpg"))), "jpg").isValid());
    EXPECT_TRUE(qtAnyWarningContains(messages, QStringLiteral("could not open theIODevice ")));
}

} // namespace
