#include "KyBitmapDecoderWindowsImagingComponentAPI.h"
#include "KyDrawable.h"
#include "KyImageLoadingReporter.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"
#include "KyWICBitmapDecoder.h"
#include "KyWICBitmapFrameDecode.h"
#include "KyWindowsImagingComponentAPI.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

QString wicHeicPath(const char *name)
{
    return KyTest::dataFile(QStringLiteral("images/heic/") + QLatin1String(name));
}

QByteArray wicBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

bool wicNear(QRgb actual, QColor expected)
{
    return std::abs(qRed(actual) - expected.red()) <= 40 && std::abs(qGreen(actual) - expected.green()) <= 40
        && std::abs(qBlue(actual) - expected.blue()) <= 40 && qAlpha(actual) == 255;
}

void wicExpectQuadrants(const QImage &image)
{
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    EXPECT_TRUE(wicNear(image.pixel(w / 4, h / 4), Qt::red));
    EXPECT_TRUE(wicNear(image.pixel(3 * w / 4, h / 4), Qt::green));
    EXPECT_TRUE(wicNear(image.pixel(w / 4, 3 * h / 4), Qt::blue));
    EXPECT_TRUE(wicNear(image.pixel(3 * w / 4, 3 * h / 4), Qt::white));
}

// Each test starts with the reporter unreported and counts its signals.
class KyBitmapDecoderWICTest : public testing::Test
{
protected:
    void SetUp() override { KyImageLoadingReporter::instance()->reset(); }
    void TearDown() override { KyImageLoadingReporter::instance()->reset(); }

    QImage decode(const QByteArray &bytes, const QSize &requested, const QString &path = QString())
    {
        return decoder.decode(bytes, "heic", requested,
                              path.isEmpty() ? KyMediaDescriptor() : KyMediaDescriptor(QFileInfo(path)));
    }

    KyBitmapDecoderWindowsImagingComponentAPI decoder;
    QSignalSpy reported{KyImageLoadingReporter::instance(), &KyImageLoadingReporter::heicErrorReported};
};

TEST_F(KyBitmapDecoderWICTest, ReadsHeicOnlyAndWritesNothing)
{
    EXPECT_EQ(decoder.readableImageFileFormats(), (KyMediaFormatList{MEDIA_FORMAT_HEIC}));
    EXPECT_TRUE(decoder.writableImageFileFormats().isEmpty());
    EXPECT_EQ(decoder.name(), QStringLiteral("WindowsImagingComponentAPI"));
    const QImage image = decode(wicBytes(wicHeicPath("quadrants.heic")), QSize());
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_FALSE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_HEIC), image));
    EXPECT_FALSE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_HEIC), KyDrawable(image)));
    QTemporaryDir folder;
    const QFileInfo target(folder.filePath(QStringLiteral("out.heic")));
    EXPECT_FALSE(decoder.save(target, image));
    EXPECT_FALSE(target.exists());
    EXPECT_EQ(reported.count(), 0);
}

struct WicRequestCase
{
    const char *name;
    QSize requested;
    QSize expected;
};

class KyBitmapDecoderWICRequestTest : public KyBitmapDecoderWICTest,
                                      public testing::WithParamInterface<WicRequestCase>
{
};

// An invalid request decodes at full size; any other fits the picture into
// it, enlarging as well as shrinking.
TEST_P(KyBitmapDecoderWICRequestTest, FitsThePictureIntoTheRequest)
{
    const WicRequestCase c = GetParam();
    const QImage image = decode(wicBytes(wicHeicPath("quadrants.heic")), c.requested);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.size(), c.expected);
    wicExpectQuadrants(image);
    EXPECT_EQ(reported.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, KyBitmapDecoderWICRequestTest,
                         testing::Values(WicRequestCase{"invalid", QSize(), QSize(256, 192)},
                                         WicRequestCase{"own_size", QSize(256, 192), QSize(256, 192)},
                                         WicRequestCase{"smaller", QSize(100, 100), QSize(100, 75)},
                                         WicRequestCase{"larger", QSize(1000, 1000), QSize(1000, 750)}),
                         [](const testing::TestParamInfo<WicRequestCase> &info) {
                             return std::string(info.param.name);
                         });

// The test file's thumbnail is flat magenta, unlike its main picture: a
// request the 64 x 48 thumbnail covers comes from it, a larger one from the
// main picture.
TEST_F(KyBitmapDecoderWICTest, SmallRequestsComeFromTheEmbeddedThumbnail)
{
    const QByteArray bytes = wicBytes(wicHeicPath("quadrants-magenta-thumb.heic"));
    const QImage small = decode(bytes, QSize(60, 60));
    ASSERT_EQ(small.size(), QSize(60, 45));
    EXPECT_TRUE(wicNear(small.pixel(15, 11), Qt::magenta));
    EXPECT_TRUE(wicNear(small.pixel(45, 33), Qt::magenta));

    const QImage large = decode(bytes, QSize(100, 100));
    EXPECT_EQ(large.size(), QSize(100, 75));
    wicExpectQuadrants(large);
    wicExpectQuadrants(decode(bytes, QSize()));
}

struct WicFailureCase
{
    const char *name;
    QByteArray bytes;
};

class KyBitmapDecoderWICFailureTest : public KyBitmapDecoderWICTest,
                                      public testing::WithParamInterface<WicFailureCase>
{
};

// What cannot be decoded gives a null picture and 0 x 0, and is reported:
// the user is told once that HEIC photos cannot be shown.
TEST_P(KyBitmapDecoderWICFailureTest, GivesNothingAndReports)
{
    const WicFailureCase c = GetParam();
    KyTest::MessageCapture messages;
    const QString path = wicHeicPath("broken.heic");
    EXPECT_TRUE(decode(c.bytes, QSize(100, 100), path).isNull());
    EXPECT_EQ(reported.count(), 1);
    EXPECT_TRUE(messages.all().join(QLatin1Char('\n')).contains(QStringLiteral("HEIC error occured with")));
    EXPECT_TRUE(messages.all().join(QLatin1Char('\n')).contains(path));
    EXPECT_EQ(decoder.size(c.bytes, "heic"), QSize(0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Contents, KyBitmapDecoderWICFailureTest,
    testing::Values(WicFailureCase{"not_heif", QByteArrayLiteral("\x89PNG\r\n\x1a\n0000000000000000")},
                    WicFailureCase{"cut_header", wicBytes(wicHeicPath("quadrants.heic")).left(300)},
                    WicFailureCase{"header_bomb", wicBytes(wicHeicPath("bomb-heic-ispe-100000.heic"))}),
    [](const testing::TestParamInfo<WicFailureCase> &info) { return std::string(info.param.name); });

TEST_F(KyBitmapDecoderWICTest, SizesFromBytesFilesAndDevices)
{
    EXPECT_EQ(decoder.size(wicBytes(wicHeicPath("quadrants.heic")), "heic"), QSize(256, 192));
    EXPECT_EQ(decoder.size(QFileInfo(wicHeicPath("quadrants.heic")), "heic"), QSize(256, 192));
    QFile file(wicHeicPath("quadrants-thumb.heic"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decoder.size(&file, "heic"), QSize(256, 192));
    // The size of a picture too big to decode is still known.
    EXPECT_EQ(decoder.size(wicBytes(wicHeicPath("bomb-heic-8192x8192.heic")), "heic"), QSize(8192, 8192));
    EXPECT_EQ(reported.count(), 0);
    // A missing file is not reported by the file-size query.
    EXPECT_EQ(decoder.size(QFileInfo(wicHeicPath("no-such-file.heic")), "heic"), QSize(0, 0));
    EXPECT_EQ(reported.count(), 0);
}

TEST_F(KyBitmapDecoderWICTest, TheAccessObjectOpensFilesAndTheirFirstFrame)
{
    KyWindowsImagingComponentAPI *wic = KyWindowsImagingComponentAPI::instance();
    ASSERT_NE(wic->wicFactory(), nullptr);
    std::unique_ptr<KyWICBitmapDecoder> opened = wic->bitmapDecoder(wicHeicPath("quadrants.heic"));
    ASSERT_NE(opened, nullptr);
    std::unique_ptr<KyWICBitmapFrameDecode> frame = wic->firstFrame(opened.get());
    ASSERT_NE(frame, nullptr);
    quint32 width = 0;
    quint32 height = 0;
    EXPECT_EQ(frame->getSize(&width, &height), KY_S_OK);
    EXPECT_EQ(width, 256u);
    EXPECT_EQ(reported.count(), 0);

    KyTest::MessageCapture messages;
    EXPECT_EQ(wic->bitmapDecoder(wicHeicPath("no-such-file.heic")), nullptr);
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("Could not create BitmapDecoder for ")));
    EXPECT_EQ(wic->firstFrame(nullptr), nullptr);
    // Two failures, one signal: the reporter tells the user once.
    EXPECT_EQ(reported.count(), 1);
}

} // namespace
