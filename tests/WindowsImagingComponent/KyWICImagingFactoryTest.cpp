#include "KyWICBitmapDecoder.h"
#include "KyWICBitmapFrameDecode.h"
#include "KyWICBitmapScaler.h"
#include "KyWICImagingFactory.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>

#include <atomic>
#include <thread>
#include <vector>

namespace {

QString heicPath(const char *name)
{
    return KyTest::dataFile(QStringLiteral("images/heic/") + QLatin1String(name));
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Pixels of a whole source as an ARGB32 image, or a null image with the
// result of the failing call.
QImage copyAll(KyWICBitmapSource &source, KyHRESULT *result)
{
    quint32 width = 0;
    quint32 height = 0;
    *result = source.getSize(&width, &height);
    if (kyFailed(*result))
        return QImage();
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    *result = source.copyPixels(QRect(0, 0, image.width(), image.height()), quint32(image.bytesPerLine()),
                                quint32(image.sizeInBytes()), image.bits());
    return kySucceeded(*result) ? image : QImage();
}

bool near(QRgb actual, QColor expected, int tolerance)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance
        && std::abs(qGreen(actual) - expected.green()) <= tolerance
        && std::abs(qBlue(actual) - expected.blue()) <= tolerance && qAlpha(actual) == 255;
}

// The quadrant pictures: red, green / blue, white; HEVC's chroma
// subsampling blurs only the borders.
void expectQuadrants(const QImage &image)
{
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    EXPECT_TRUE(near(image.pixel(w / 4, h / 4), Qt::red, 40)) << std::hex << image.pixel(w / 4, h / 4);
    EXPECT_TRUE(near(image.pixel(3 * w / 4, h / 4), Qt::green, 40));
    EXPECT_TRUE(near(image.pixel(w / 4, 3 * h / 4), Qt::blue, 40));
    EXPECT_TRUE(near(image.pixel(3 * w / 4, 3 * h / 4), Qt::white, 40));
}

class KyWICImagingFactoryTest : public testing::Test
{
protected:
    std::unique_ptr<KyWICBitmapFrameDecode> firstFrame(const QByteArray &bytes, KyHRESULT *result)
    {
        std::unique_ptr<KyWICBitmapDecoder> decoder;
        *result = factory.createDecoderFromStream(bytes, &decoder);
        if (kyFailed(*result))
            return nullptr;
        std::unique_ptr<KyWICBitmapFrameDecode> frame;
        *result = decoder->getFrame(0, &frame);
        // The frame keeps the container alive on its own.
        return frame;
    }

    KyWICImagingFactory factory;
};

TEST_F(KyWICImagingFactoryTest, DecodesThePrimaryPictureFromMemory)
{
    ASSERT_EQ(factory.initResult(), KY_S_OK);
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    ASSERT_EQ(factory.createDecoderFromStream(readBytes(heicPath("quadrants.heic")), &decoder), KY_S_OK);
    quint32 count = 0;
    ASSERT_EQ(decoder->getFrameCount(&count), KY_S_OK);
    EXPECT_EQ(count, 1u);
    std::unique_ptr<KyWICBitmapFrameDecode> frame;
    EXPECT_EQ(decoder->getFrame(1, &frame), KY_WINCODEC_ERR_FRAMEMISSING);
    EXPECT_EQ(frame, nullptr);
    ASSERT_EQ(decoder->getFrame(0, &frame), KY_S_OK);
    decoder.reset();

    KyHRESULT result = KY_E_FAIL;
    const QImage image = copyAll(*frame, &result);
    EXPECT_EQ(result, KY_S_OK);
    EXPECT_EQ(image.size(), QSize(256, 192));
    expectQuadrants(image);

    // A part of the picture is the same part of the whole.
    QImage part(10, 3, QImage::Format_ARGB32);
    ASSERT_EQ(frame->copyPixels(QRect(100, 50, 10, 3), quint32(part.bytesPerLine()), quint32(part.sizeInBytes()),
                                part.bits()),
              KY_S_OK);
    EXPECT_EQ(part, image.copy(100, 50, 10, 3));
}

TEST_F(KyWICImagingFactoryTest, OffersTheEmbeddedThumbnail)
{
    KyHRESULT result = KY_E_FAIL;
    std::unique_ptr<KyWICBitmapFrameDecode> frame = firstFrame(readBytes(heicPath("quadrants-thumb.heic")), &result);
    ASSERT_EQ(result, KY_S_OK);
    std::unique_ptr<KyWICBitmapFrameDecode> thumbnail;
    ASSERT_EQ(frame->getThumbnail(&thumbnail), KY_S_OK);
    const QImage image = copyAll(*thumbnail, &result);
    EXPECT_EQ(image.size(), QSize(64, 48));
    expectQuadrants(image);

    std::unique_ptr<KyWICBitmapFrameDecode> plain = firstFrame(readBytes(heicPath("quadrants.heic")), &result);
    ASSERT_EQ(result, KY_S_OK);
    EXPECT_EQ(plain->getThumbnail(&thumbnail), KY_WINCODEC_ERR_CODECNOTHUMBNAIL);
    EXPECT_EQ(thumbnail, nullptr);
}

// A small file that decodes to a huge picture is refused before decoding,
// yet its size is still told; the limit is inclusive.
TEST_F(KyWICImagingFactoryTest, RefusesPicturesOverThePixelLimitBeforeDecoding)
{
    factory.setMaximumPixels(8192 * 8192 - 1);
    KyHRESULT result = KY_E_FAIL;
    std::unique_ptr<KyWICBitmapFrameDecode> frame = firstFrame(readBytes(heicPath("bomb-heic-8192x8192.heic")), &result);
    ASSERT_EQ(result, KY_S_OK);
    quint32 width = 0;
    quint32 height = 0;
    ASSERT_EQ(frame->getSize(&width, &height), KY_S_OK);
    EXPECT_EQ(width, 8192u);
    EXPECT_EQ(height, 8192u);
    QElapsedTimer timer;
    timer.start();
    uchar row[16] = {};
    EXPECT_EQ(frame->copyPixels(QRect(0, 0, 4, 1), 16, 16, row), KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
    EXPECT_LT(timer.elapsed(), 2000);

    // A scaler over the refused frame fails the same way.
    KyWICBitmapScaler scaler;
    ASSERT_EQ(scaler.initialize(frame.get(), 64, 64, KyWICBitmapInterpolationMode::Cubic), KY_S_OK);
    timer.restart();
    EXPECT_EQ(scaler.copyPixels(QRect(0, 0, 4, 1), 16, 16, row), KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
    EXPECT_LT(timer.elapsed(), 2000);

    factory.setMaximumPixels(256 * 192);
    frame = firstFrame(readBytes(heicPath("quadrants.heic")), &result);
    ASSERT_EQ(result, KY_S_OK);
    EXPECT_EQ(frame->copyPixels(QRect(0, 0, 4, 1), 16, 16, row), KY_S_OK);
    factory.setMaximumPixels(256 * 192 - 1);
    frame = firstFrame(readBytes(heicPath("quadrants.heic")), &result);
    EXPECT_EQ(frame->copyPixels(QRect(0, 0, 4, 1), 16, 16, row), KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
}

// libheif's own size limit stops a container whose header promises
// 100000 x 100000 when it is read.
TEST_F(KyWICImagingFactoryTest, ReadingStopsAtLibheifsSizeLimit)
{
    KyHRESULT result = KY_S_OK;
    std::unique_ptr<KyWICBitmapFrameDecode> frame = firstFrame(readBytes(heicPath("bomb-heic-ispe-100000.heic")), &result);
    EXPECT_EQ(result, KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
    EXPECT_EQ(frame, nullptr);
}

struct ForeignContent
{
    const char *name;
    QByteArray bytes;
    KyHRESULT expected;
};

class KyWICForeignContentTest : public testing::TestWithParam<ForeignContent>
{
};

TEST_P(KyWICForeignContentTest, GivesNoDecoder)
{
    const ForeignContent c = GetParam();
    KyWICImagingFactory factory;
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    EXPECT_EQ(factory.createDecoderFromStream(c.bytes, &decoder), c.expected);
    EXPECT_EQ(decoder, nullptr);
}

QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Contents, KyWICForeignContentTest,
    testing::Values(ForeignContent{"empty", QByteArray(), KY_WINCODEC_ERR_COMPONENTNOTFOUND},
                    ForeignContent{"png", pngBytes(), KY_WINCODEC_ERR_COMPONENTNOTFOUND},
                    ForeignContent{"heic_cut_in_the_header", readBytes(heicPath("quadrants.heic")).left(200),
                                   KY_WINCODEC_ERR_BADIMAGE}),
    [](const testing::TestParamInfo<ForeignContent> &info) { return std::string(info.param.name); });

// A container cut after its header reads, but its picture does not decode.
TEST_F(KyWICImagingFactoryTest, ACutPictureFailsWhenDecoded)
{
    const QByteArray whole = readBytes(heicPath("quadrants.heic"));
    KyHRESULT result = KY_E_FAIL;
    std::unique_ptr<KyWICBitmapFrameDecode> frame = firstFrame(whole.left(whole.size() - 300), &result);
    if (kySucceeded(result)) {
        copyAll(*frame, &result);
        EXPECT_TRUE(kyFailed(result));
    } else {
        EXPECT_EQ(result, KY_WINCODEC_ERR_BADIMAGE);
    }
}

TEST_F(KyWICImagingFactoryTest, ReadsFilesByName)
{
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    EXPECT_EQ(factory.createDecoderFromFilename(heicPath("no-such-file.heic"), &decoder), KY_E_FILENOTFOUND);
    EXPECT_EQ(factory.createDecoderFromFilename(heicPath("quadrants.heic"), &decoder), KY_S_OK);
    EXPECT_NE(decoder, nullptr);
}

TEST_F(KyWICImagingFactoryTest, ScalesAFrame)
{
    KyHRESULT result = KY_E_FAIL;
    std::unique_ptr<KyWICBitmapFrameDecode> frame = firstFrame(readBytes(heicPath("quadrants.heic")), &result);
    ASSERT_EQ(result, KY_S_OK);
    std::unique_ptr<KyWICBitmapScaler> scaler;
    ASSERT_EQ(factory.createBitmapScaler(&scaler), KY_S_OK);
    quint32 width = 0;
    quint32 height = 0;
    EXPECT_EQ(scaler->getSize(&width, &height), KY_WINCODEC_ERR_NOTINITIALIZED);
    EXPECT_EQ(scaler->initialize(frame.get(), 0, 10, KyWICBitmapInterpolationMode::Cubic), KY_E_INVALIDARG);
    ASSERT_EQ(scaler->initialize(frame.get(), 100, 75, KyWICBitmapInterpolationMode::Cubic), KY_S_OK);
    EXPECT_EQ(scaler->initialize(frame.get(), 100, 75, KyWICBitmapInterpolationMode::Cubic), KY_E_UNEXPECTED);
    const QImage image = copyAll(*scaler, &result);
    EXPECT_EQ(result, KY_S_OK);
    EXPECT_EQ(image.size(), QSize(100, 75));
    expectQuadrants(image);

    uchar row[400] = {};
    EXPECT_EQ(scaler->copyPixels(QRect(0, 75, 100, 1), 400, 400, row), KY_E_INVALIDARG);
    EXPECT_EQ(scaler->copyPixels(QRect(0, 0, 100, 2), 400, 400, row), KY_E_INVALIDARG);
    EXPECT_EQ(scaler->copyPixels(QRect(0, 0, 100, 1), 399, 400, row), KY_E_INVALIDARG);
    EXPECT_EQ(scaler->copyPixels(QRect(0, 74, 100, 1), 400, 400, row), KY_S_OK);
}

// HEIC has one decoding path: the words Qt's plug-ins use for it come out of
// any list built from Qt's readers, whichever plug-ins are installed.
TEST(KyWICFormatNames, HeifWordsLeaveQtsLists)
{
    const QList<QByteArray> filtered =
        KyWICImagingFactory::withoutContainerFormats({"png", "HEIC", "heif", "jpeg", "heics", "avif"});
    EXPECT_EQ(filtered, QList<QByteArray>({"png", "jpeg", "avif"}));
    for (const QByteArray &format : KyWICImagingFactory::withoutContainerFormats(QImageReader::supportedImageFormats()))
        EXPECT_FALSE(format.toLower().startsWith("hei")) << format.constData();
}

// Loading threads share one factory, each with its own decoder and frame.
TEST(KyWICThreads, ConcurrentDecodesOfOneFactoryAgree)
{
    KyWICImagingFactory factory;
    const QByteArray bytes = readBytes(heicPath("quadrants-thumb.heic"));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i) {
                std::unique_ptr<KyWICBitmapDecoder> decoder;
                std::unique_ptr<KyWICBitmapFrameDecode> frame;
                KyHRESULT result = factory.createDecoderFromStream(bytes, &decoder);
                if (kySucceeded(result))
                    result = decoder->getFrame(0, &frame);
                const QImage image = kySucceeded(result) ? copyAll(*frame, &result) : QImage();
                if (image.size() != QSize(256, 192) || !near(image.pixel(200, 150), Qt::white, 40))
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
