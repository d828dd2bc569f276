#include "KyDrawable.h"
#include "KyDrawableInterfaceQImage.h"
#include "KyMediaFormat.h"
#include "KyScalingOption.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Left half red, right half blue: a scaled or cropped rendering shows which
// part of the document landed where.
const char *const halvesSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"150\" viewBox=\"0 0 300 150\">"
    "<rect x=\"0\" y=\"0\" width=\"150\" height=\"150\" fill=\"#ff0000\"/>"
    "<rect x=\"150\" y=\"0\" width=\"150\" height=\"150\" fill=\"#0000ff\"/></svg>";

KyDrawable halvesDrawable()
{
    return KyDrawable(QByteArray(halvesSvg));
}

QImage filledImage(int width, int height, QRgb colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 50 && qBlue(pixel) < 50 && qAlpha(pixel) == 255;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 50 && qGreen(pixel) < 50 && qAlpha(pixel) == 255;
}

TEST(KyDrawableTest, defaultDrawableIsANullBitmapEqualToAnother)
{
    const KyDrawable drawable;
    EXPECT_TRUE(drawable.isNull());
    EXPECT_TRUE(drawable.isBitmap());
    EXPECT_FALSE(drawable.isVector());
    EXPECT_FALSE(drawable.isPlaceholder());
    EXPECT_EQ(drawable.size(), QSize(0, 0));
    EXPECT_TRUE(drawable.image().isNull());
    EXPECT_TRUE(drawable == KyDrawable());
    EXPECT_EQ(drawable.bestImageFileFormat(), KyMediaFormat(MEDIA_FORMAT_JPEG));
}

TEST(KyDrawableTest, equalityFollowsTheSharedRecord)
{
    const QImage image = filledImage(20, 10, 0xff336699);
    const KyDrawable first(image);
    const KyDrawable second(image);
    EXPECT_FALSE(first == second);
    const KyDrawable copy = first;
    EXPECT_TRUE(copy == first);
    // Null drawables are equal whatever their records.
    EXPECT_TRUE(KyDrawable(QImage()) == KyDrawable(QByteArray("no svg")));
}

TEST(KyDrawableTest, movedFromHandleReadsAsNull)
{
    KyDrawable source(filledImage(20, 10, 0xff336699));
    const KyDrawable target(std::move(source));
    EXPECT_EQ(target.size(), QSize(20, 10));
    // NOLINTNEXTLINE(bugprone-use-after-move): a moved-from handle stays readable.
    EXPECT_TRUE(source.isNull());
    source = target;
    EXPECT_TRUE(source == target);
}

TEST(KyDrawableTest, changingOneHandleLeavesTheSharersAlone)
{
    const KyDrawable original(filledImage(20, 10, 0xff336699));
    KyDrawable flagged = original;
    flagged.setIsPlaceholder(true);
    EXPECT_TRUE(flagged.isPlaceholder());
    EXPECT_FALSE(original.isPlaceholder());
    EXPECT_FALSE(flagged == original);

    KyDrawable optimized = original;
    optimized.optimizeForDrawing();
    EXPECT_EQ(optimized.image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(original.image().format(), QImage::Format_ARGB32);

    // Scaled copies keep the flag.
    EXPECT_TRUE(flagged.scaled(QSize(10, 10)).isPlaceholder());
    EXPECT_FALSE(original.scaled(QSize(10, 10)).isPlaceholder());
}

TEST(KyDrawableTest, constructorFromPointerSharesADetachedRecord)
{
    KyDrawable original(filledImage(20, 10, 0xff336699));
    const KyDrawable sharer = original;
    const KyDrawable fromPointer(&original);
    EXPECT_TRUE(fromPointer == original);
    EXPECT_FALSE(fromPointer == sharer);
    EXPECT_TRUE(KyDrawable(static_cast<KyDrawable *>(nullptr)).isNull());
}

struct ScaledCase
{
    const char *name;
    std::function<KyDrawable()> make;
    QSize request;
    QSize expected;
};

class KyDrawableScaledTest : public testing::TestWithParam<ScaledCase>
{
};

TEST_P(KyDrawableScaledTest, fitsIntoTheRequestWithTheAspectRatioKept)
{
    const KyDrawable scaled = GetParam().make().scaled(GetParam().request);
    EXPECT_EQ(scaled.size(), GetParam().expected);
    EXPECT_EQ(scaled.image().size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, KyDrawableScaledTest,
    testing::Values(
        ScaledCase{"bitmapShrunk", [] { return KyDrawable(filledImage(400, 200, 0xff000000)); }, QSize(100, 100),
                   QSize(100, 50)},
        ScaledCase{"bitmapEnlarged", [] { return KyDrawable(filledImage(40, 20, 0xff000000)); }, QSize(100, 100),
                   QSize(100, 50)},
        ScaledCase{"bitmapInvalidRequest", [] { return KyDrawable(filledImage(40, 20, 0xff000000)); },
                   QSize(-1, -1), QSize(40, 20)},
        ScaledCase{"nullBitmap", [] { return KyDrawable(); }, QSize(100, 100), QSize(0, 0)},
        ScaledCase{"vectorShrunk", [] { return halvesDrawable(); }, QSize(100, 100), QSize(100, 50)},
        ScaledCase{"vectorEnlarged", [] { return halvesDrawable(); }, QSize(900, 900), QSize(900, 450)},
        ScaledCase{"vectorInvalidRequest", [] { return halvesDrawable(); }, QSize(-1, -1), QSize(300, 150)}),
    [](const testing::TestParamInfo<ScaledCase> &info) { return info.param.name; });

TEST(KyDrawableTest, vectorRendersTheWholeDocumentAtItsOwnSize)
{
    const KyDrawable vector = halvesDrawable();
    EXPECT_TRUE(vector.isVector());
    EXPECT_FALSE(vector.isNull());
    EXPECT_TRUE(vector.hasAlpha());
    EXPECT_EQ(vector.numBytes(), int(qstrlen(halvesSvg)));

    const QImage small = vector.scaled(QSize(100, 100)).image();
    ASSERT_EQ(small.size(), QSize(100, 50));
    EXPECT_TRUE(isRed(small.pixel(10, 25)));
    EXPECT_TRUE(isBlue(small.pixel(90, 25)));

    const QImage byHeight = vector.imageScaledToHeight(75);
    ASSERT_EQ(byHeight.size(), QSize(150, 75));
    EXPECT_TRUE(isRed(byHeight.pixel(5, 40)));
    EXPECT_TRUE(isBlue(byHeight.pixel(145, 40)));
    // The drawable's own bytes come back unchanged.
    EXPECT_EQ(vector.svg(), QByteArray(halvesSvg));
}

TEST(KyDrawableTest, undecodableSvgIsANullVector)
{
    const KyDrawable broken(QByteArray("<svg><unclosed"));
    EXPECT_TRUE(broken.isNull());
    EXPECT_TRUE(broken.isVector());
    EXPECT_EQ(broken.size(), QSize(0, 0));
    EXPECT_TRUE(broken.image().isNull());
    QImage canvas = filledImage(10, 10, 0xffffffff);
    QPainter painter(&canvas);
    EXPECT_FALSE(broken.draw(&painter, QRectF(0, 0, 1, 1), QRectF(0, 0, 10, 10), KyScalingOption(SCALING_OPTION_SMOOTH)));
}

TEST(KyDrawableTest, vectorDrawsOnlyTheSourcePartIntoTheTarget)
{
    const KyDrawable vector = halvesDrawable();
    QImage canvas = filledImage(60, 40, 0xff00ff00);
    QPainter painter(&canvas);
    // The right half of the document into the middle of the canvas.
    ASSERT_TRUE(vector.draw(&painter, QRectF(150, 0, 150, 150), QRectF(20, 10, 20, 20),
                            KyScalingOption(SCALING_OPTION_NONE)));
    painter.end();
    EXPECT_TRUE(isBlue(canvas.pixel(21, 11)));
    EXPECT_TRUE(isBlue(canvas.pixel(38, 28)));
    // Outside the target the canvas is untouched: the red half is clipped.
    EXPECT_EQ(canvas.pixel(18, 20), 0xff00ff00u);
    EXPECT_EQ(canvas.pixel(42, 20), 0xff00ff00u);
    EXPECT_EQ(canvas.pixel(30, 8), 0xff00ff00u);
}

TEST(KyDrawableTest, bitmapSurvivesTheTripThroughSvg)
{
    const KyDrawable bitmap(filledImage(30, 20, 0xff0000ff));
    const KyDrawable vector(bitmap.svg());
    ASSERT_FALSE(vector.isNull());
    EXPECT_EQ(vector.size(), QSize(30, 20));
    EXPECT_TRUE(isBlue(vector.image().pixel(15, 10)));
}

struct DrawCase
{
    const char *name;
    KyScalingOptionEnum option;
};

class KyDrawableDrawTest : public testing::TestWithParam<DrawCase>
{
};

TEST_P(KyDrawableDrawTest, everyMethodFillsTheTargetFromTheSourceRegion)
{
    // Left half red, right half blue; only the right half is drawn.
    QImage picture = filledImage(40, 20, qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    }
    const KyDrawable drawable(picture);
    QImage canvas = filledImage(50, 50, 0xff00ff00);
    QPainter painter(&canvas);
    ASSERT_TRUE(drawable.draw(&painter, QRectF(20, 0, 20, 20), QRectF(5, 5, 40, 40), KyScalingOption(GetParam().option)));
    painter.end();
    EXPECT_TRUE(isBlue(canvas.pixel(6, 6)));
    EXPECT_TRUE(isBlue(canvas.pixel(25, 25)));
    EXPECT_TRUE(isBlue(canvas.pixel(44, 44)));
    EXPECT_EQ(canvas.pixel(2, 2), 0xff00ff00u);
    EXPECT_EQ(canvas.pixel(47, 47), 0xff00ff00u);
}

INSTANTIATE_TEST_SUITE_P(Methods, KyDrawableDrawTest,
                         testing::Values(DrawCase{"smooth", SCALING_OPTION_SMOOTH},
                                         DrawCase{"fast", SCALING_OPTION_FAST},
                                         DrawCase{"bilinear", SCALING_OPTION_BILINEAR},
                                         DrawCase{"bicubic", SCALING_OPTION_BICUBIC}),
                         [](const testing::TestParamInfo<DrawCase> &info) { return info.param.name; });

TEST(KyDrawableTest, drawingWithoutAMethodOrPictureFailsAndLeavesThePainter)
{
    const KyDrawable drawable(filledImage(10, 10, 0xffff0000));
    QImage canvas = filledImage(10, 10, 0xff00ff00);
    QPainter painter(&canvas);
    KyTest::MessageCapture messages;
    for (KyScalingOptionEnum option : {SCALING_OPTION_NONE, KyScalingOptionEnum(6)}) {
        EXPECT_FALSE(drawable.draw(&painter, QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10), KyScalingOption(option)));
    }
    EXPECT_EQ(messages.warnings().count(QStringLiteral(" out of memory on any operation")), 2);

    messages.clear();
    EXPECT_FALSE(KyDrawable().draw(&painter, QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10),
                                   KyScalingOption(SCALING_OPTION_SMOOTH)));
    EXPECT_TRUE(messages.warnings().isEmpty());
    painter.end();
    EXPECT_EQ(canvas.pixel(5, 5), 0xff00ff00u);
}

TEST(KyDrawableTest, bilinearScalerInterpolatesBetweenStoredChannels)
{
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0, 10, 200, 255));
    source.setPixel(1, 0, qRgba(255, 11, 100, 0));
    const QImage result = KyDrawableInterfaceQImage::scaledBilinear(source, QSize(4, 2));
    ASSERT_EQ(result.size(), QSize(4, 2));
    ASSERT_EQ(result.format(), QImage::Format_ARGB32);
    EXPECT_EQ(result.pixel(0, 0), qRgba(0, 10, 200, 255));
    // Halves round away from zero: 127.5 -> 128, 10.5 -> 11, 127.5 -> 128.
    EXPECT_EQ(result.pixel(1, 0), qRgba(128, 11, 150, 128));
    // Past the last column the last one repeats.
    EXPECT_EQ(result.pixel(2, 0), qRgba(255, 11, 100, 0));
    EXPECT_EQ(result.pixel(3, 1), qRgba(255, 11, 100, 0));
    EXPECT_TRUE(KyDrawableInterfaceQImage::scaledBilinear(QImage(), QSize(4, 2)).isNull());
    EXPECT_TRUE(KyDrawableInterfaceQImage::scaledBilinear(source, QSize(0, 2)).isNull());
}

TEST(KyDrawableTest, bicubicScalerKeepsConstantsAndSamplesAtWholePositions)
{
    // A constant area stays exactly constant, whatever the source width.
    for (int width : {1, 2, 3, 4, 9}) {
        SCOPED_TRACE(width);
        const QImage constant = filledImage(width, 3, qRgba(12, 34, 56, 78));
        const QImage result = KyDrawableInterfaceQImage::scaledBicubic(constant, QSize(7, 5));
        ASSERT_EQ(result.size(), QSize(7, 5));
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(result.pixel(x, y), qRgba(12, 34, 56, 78)) << x << "," << y;
        }
    }
    // At the same size every position is a whole one: the picture comes back
    // unchanged, edges included.
    QImage ramp(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            ramp.setPixel(x, y, qRgba(x * 40, y * 60, 255 - x * 30, 255));
    }
    EXPECT_EQ(KyDrawableInterfaceQImage::scaledBicubic(ramp, ramp.size()), ramp);
}

struct SizeCase
{
    const char *name;
    QSize size;
    bool acceptable;
};

class KyDrawableAcceptableSizeTest : public testing::TestWithParam<SizeCase>
{
};

TEST_P(KyDrawableAcceptableSizeTest, needsEightPixelsAndARatioBelow64)
{
    EXPECT_EQ(KyDrawable::isAcceptableSize(GetParam().size), GetParam().acceptable);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KyDrawableAcceptableSizeTest,
                         testing::Values(SizeCase{"eightByEight", QSize(8, 8), true},
                                         SizeCase{"sevenWide", QSize(7, 100), false},
                                         SizeCase{"ratioJustBelow64", QSize(8, 511), true},
                                         SizeCase{"ratio64", QSize(8, 512), false},
                                         SizeCase{"ratio64Landscape", QSize(512, 8), false},
                                         SizeCase{"empty", QSize(0, 0), false},
                                         SizeCase{"invalid", QSize(-1, -1), false}),
                         [](const testing::TestParamInfo<SizeCase> &info) { return info.param.name; });

TEST(KyDrawableTest, pixelLimitCapsKeepTheAspectRatio)
{
    const qint64 limit = KyDrawable::MaximumPixelCount;
    EXPECT_TRUE(KyDrawable::isWithinPixelLimit(QSize(8192, 16384)));
    EXPECT_FALSE(KyDrawable::isWithinPixelLimit(QSize(8192, 16385)));
    EXPECT_FALSE(KyDrawable::isWithinPixelLimit(QSize(-1, -1)));
    // Products above 2^31 must not wrap around.
    EXPECT_FALSE(KyDrawable::isWithinPixelLimit(QSize(65536, 65536)));

    EXPECT_EQ(KyDrawable::cappedToPixelLimit(QSize(4000, 3000)), QSize(4000, 3000));
    for (const QSize size : {QSize(65536, 65536), QSize(40000, 30000), QSize(1, 2147483647), QSize(2147483647, 3)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QSize capped = KyDrawable::cappedToPixelLimit(size);
        EXPECT_TRUE(KyDrawable::isWithinPixelLimit(capped));
        EXPECT_GT(qint64(capped.width()) * capped.height(), limit / 2);
    }
    EXPECT_EQ(KyDrawable::cappedToPixelLimit(QSize(65536, 65536)), QSize(11585, 11585));
    const QSize photo = KyDrawable::cappedToPixelLimit(QSize(40000, 30000));
    EXPECT_NEAR(double(photo.width()) / photo.height(), 4.0 / 3.0, 0.001);
}

TEST(KyDrawableTest, alphaChannelIsNotTransparency)
{
    const KyDrawable opaque(filledImage(10, 10, 0xffffffff));
    EXPECT_TRUE(opaque.hasAlphaChannel());
    EXPECT_FALSE(opaque.hasAlpha());
    QImage translucent = filledImage(10, 10, 0xffffffff);
    translucent.setPixel(9, 9, qRgba(255, 255, 255, 254));
    EXPECT_TRUE(KyDrawable(translucent).hasAlpha());
    // Only real transparency makes a bitmap worth PNG.
    EXPECT_EQ(opaque.bestImageFileFormat(), KyMediaFormat(MEDIA_FORMAT_JPEG));
    EXPECT_EQ(KyDrawable(translucent).bestImageFileFormat(), KyMediaFormat(MEDIA_FORMAT_PNG));
    EXPECT_EQ(halvesDrawable().bestImageFileFormat(), KyMediaFormat(MEDIA_FORMAT_SVG));
    EXPECT_EQ(opaque.numBytes(), 400);
    EXPECT_EQ(opaque.pixmap().size(), QSize(10, 10));
}

TEST(KyDrawableTest, imageHistoryRecordsOperationsAndSizes)
{
    const QImage loaded = filledImage(40, 30, 0xff000000);
    QImage rotated = filledImage(30, 40, 0xff000000);
    KyDrawable::trackImageChange(loaded, rotated, QStringLiteral("rotate"));
    EXPECT_EQ(rotated.text(QStringLiteral("VEMO-ImagePipeline")), QStringLiteral("ExNihilorotate (40, 30) -> (30, 40)"));

    QImage sharpened = rotated.copy();
    KyDrawable::trackImageChange(rotated, sharpened, QStringLiteral("sharpen"));
    EXPECT_EQ(sharpened.text(QStringLiteral("VEMO-ImagePipeline")),
              QStringLiteral("ExNihilorotate (40, 30) -> (30, 40); sharpen"));

    // A picture made from nothing has no prefix and no size before.
    QImage made = filledImage(5, 6, 0xff000000);
    KyDrawable::trackImageChange(QImage(), made, QStringLiteral("create"));
    EXPECT_EQ(made.text(QStringLiteral("VEMO-ImagePipeline")), QStringLiteral("create(5, 6)"));

    KyTest::MessageCapture messages;
    KyDrawable::imageChange(sharpened);
    EXPECT_TRUE(messages.all().contains(QStringLiteral("Image History: ExNihilorotate (40, 30) -> (30, 40); sharpen")))
        << messages.all().join(QLatin1Char('|')).toStdString();
}

// Decoding runs on worker threads and the caches hand drawables to the GUI
// thread: handles sharing one vector picture render it from several threads.
TEST(KyDrawableStressTest, sharedVectorRendersTheSameFromManyThreads)
{
    const KyDrawable shared = halvesDrawable().scaled(QSize(120, 120));
    const QImage expected = shared.image();
    ASSERT_EQ(expected.size(), QSize(120, 60));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&shared, &expected, &mismatches] {
            for (int i = 0; i < 40; ++i) {
                const KyDrawable copy = shared;
                if (copy.image() != expected)
                    ++mismatches;
                KyDrawable flagged = copy;
                flagged.setIsPlaceholder(true);
                if (!flagged.isPlaceholder() || copy.isPlaceholder())
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
