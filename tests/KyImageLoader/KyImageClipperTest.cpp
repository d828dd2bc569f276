#include "KyImageClipper.h"

#include "KyDrawable.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace {

// Exposes the size rules and replaces the configured scaling bound, which
// the process-wide configuration fixes once per run.
class ClipperUnderTest : public KyImageClipper
{
public:
    explicit ClipperUnderTest(double minFactor = 0.0)
        : m_minFactor(minFactor)
    {
    }
    using KyImageClipper::calcResultImageSize;
    using KyImageClipper::ratioWidthByHeight;
    using KyImageClipper::safeValidSize;

protected:
    double scalingMinFactor() const override { return m_minFactor; }

private:
    double m_minFactor;
};

struct ClipSizeCase
{
    const char *name;
    QSizeF physical;
    int dpi;
    QSizeF clip;
    bool isBitmap;
    bool allowEnlargement;
    double minFactor;
    QSizeF expected;
};

class KyImageClipperSizeTest : public testing::TestWithParam<ClipSizeCase>
{
};

TEST_P(KyImageClipperSizeTest, boundsThePixelsBetweenPrintAndPhoto)
{
    const ClipSizeCase &c = GetParam();
    const QSizeF result = ClipperUnderTest(c.minFactor)
                              .calcResultImageSize(c.physical, c.dpi, c.clip, c.isBitmap, c.allowEnlargement);
    EXPECT_NEAR(result.width(), c.expected.width(), 0.01);
    EXPECT_NEAR(result.height(), c.expected.height(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Prints, KyImageClipperSizeTest,
    testing::Values(
        // 150 x 100 mm at 300 dpi: exactly the print's pixels.
        ClipSizeCase{"largePrint", {1500, 1000}, 300, {6000, 4000}, true, false, 0.0, {1771.65, 1181.10}},
        // 50 x 50 mm from a big clip gets the pixels of a 100 mm print.
        ClipSizeCase{"smallPrintRaised", {500, 500}, 300, {4000, 4000}, true, false, 0.0, {1181.10, 1181.10}},
        // Portrait: the short side becomes 100 mm, the long one follows.
        ClipSizeCase{"smallPortraitRaised", {500, 1000}, 300, {4000, 8000}, true, false, 0.0, {1181.10, 2362.20}},
        // The clip has too few pixels for a 100 mm print: the print's own.
        ClipSizeCase{"smallPrintFromSmallClip", {500, 500}, 300, {1000, 1000}, true, false, 0.0, {590.55, 590.55}},
        ClipSizeCase{"bitmapNotEnlarged", {3000, 2000}, 300, {1000, 667}, true, false, 0.0, {1000, 667}},
        ClipSizeCase{"bitmapEnlargementAllowed", {3000, 2000}, 300, {1000, 667}, true, true, 0.0, {3543.31, 2362.20}},
        // Vector pictures have no pixels of their own to keep to.
        ClipSizeCase{"vectorEnlarged", {3000, 2000}, 300, {1000, 667}, false, false, 0.0, {3543.31, 2362.20}},
        // The height alone being short still falls back to the clip.
        ClipSizeCase{"bitmapShortInHeightOnly", {1000, 3000}, 254, {2000, 1000}, true, false, 0.0, {2000, 1000}},
        ClipSizeCase{"configuredLowerBound", {254, 169}, 300, {4000, 3000}, true, false, 0.5, {2000, 1500}},
        ClipSizeCase{"lowerBoundNotNeeded", {3000, 2000}, 300, {4000, 3000}, true, false, 0.5, {3543.31, 2362.20}},
        ClipSizeCase{"capsAtTheLargestSide", {3000, 2000}, 4000, {1000, 667}, true, true, 0.0, {32767, 21844.67}},
        ClipSizeCase{"capsAPortrait", {2000, 3000}, 4000, {1000, 667}, false, true, 0.0, {21844.67, 32767}},
        ClipSizeCase{"emptyPrintTakesTheClip", {0, 0}, 300, {640, 480}, true, true, 0.0, {640, 480}},
        ClipSizeCase{"zeroDpiTakesTheClip", {1500, 1000}, 0, {640, 480}, true, false, 0.0, {640, 480}}),
    [](const testing::TestParamInfo<ClipSizeCase> &info) { return std::string(info.param.name); });

TEST(KyImageClipperTest, ratioAndValidSizeNeverGiveZeroOrNaN)
{
    EXPECT_DOUBLE_EQ(ClipperUnderTest::ratioWidthByHeight(QSizeF(300, 200)), 1.5);
    EXPECT_DOUBLE_EQ(ClipperUnderTest::ratioWidthByHeight(QSizeF(300, 0)), 1.0);
    EXPECT_DOUBLE_EQ(ClipperUnderTest::ratioWidthByHeight(QSizeF(-1, -1)), 1.0);
    EXPECT_EQ(ClipperUnderTest::safeValidSize(QSizeF(0.4, 0)), QSize(1, 1));
    EXPECT_EQ(ClipperUnderTest::safeValidSize(QSizeF(10.5, -3)), QSize(11, 1));
    EXPECT_EQ(ClipperUnderTest::safeValidSize(QSizeF(1771.65, 1181.1)), QSize(1772, 1181));
}

// Left half red, right half blue, so that the cut shows which part was taken.
KyDrawable clipperHalvesDrawable(QImage::Format format)
{
    QImage image(400, 200, format);
    image.fill(QColor(Qt::red));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 200; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(Qt::blue));
    return KyDrawable(image);
}

bool clipperIsBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 50 && qGreen(pixel) < 50;
}

TEST(KyImageClipperTest, cutsTheClipAndResamplesItToThePrint)
{
    // 254 dpi: one pixel per tenth of a millimetre, so 100 x 100 units need
    // 100 x 100 pixels of the 200 x 200 clip.
    const QImage result = ClipperUnderTest().clipForProduction(clipperHalvesDrawable(QImage::Format_RGB32),
                                                               QSizeF(400, 200), QRectF(200, 0, 200, 200),
                                                               QSizeF(100, 100), 254, false);
    ASSERT_EQ(result.size(), QSize(100, 100));
    EXPECT_EQ(result.format(), QImage::Format_RGB32);
    for (const QPoint point : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99)})
        EXPECT_TRUE(clipperIsBlue(result.pixel(point))) << point.x() << "," << point.y();
}

TEST(KyImageClipperTest, keepsAlphaOnlyForDrawablesThatCanHoldIt)
{
    const QImage withAlpha = ClipperUnderTest().clipForProduction(clipperHalvesDrawable(QImage::Format_ARGB32),
                                                                  QSizeF(400, 200), QRectF(0, 0, 400, 200),
                                                                  QSizeF(40, 20), 254, false);
    EXPECT_EQ(withAlpha.format(), QImage::Format_ARGB32);
    EXPECT_EQ(withAlpha.size(), QSize(40, 20));
}

TEST(KyImageClipperTest, clipIsCutToThePhoto)
{
    // Half of the clip lies right of the photo: only the blue half remains,
    // and it is not enlarged beyond its 100 pixels.
    const QImage result = ClipperUnderTest().clipForProduction(clipperHalvesDrawable(QImage::Format_RGB32),
                                                               QSizeF(400, 200), QRectF(300, 0, 200, 200),
                                                               QSizeF(1000, 2000), 254, false);
    ASSERT_EQ(result.size(), QSize(100, 200));
    EXPECT_TRUE(clipperIsBlue(result.pixel(0, 0)));
    EXPECT_TRUE(clipperIsBlue(result.pixel(99, 199)));
}

TEST(KyImageClipperTest, clipOutsideThePhotoDrawsNothingOfIt)
{
    const QImage result = ClipperUnderTest().clipForProduction(clipperHalvesDrawable(QImage::Format_RGB32),
                                                               QSizeF(400, 200), QRectF(1000, 1000, 0, 0),
                                                               QSizeF(20, 20), 254, true);
    ASSERT_EQ(result.size(), QSize(20, 20));
    EXPECT_EQ(qRed(result.pixel(10, 10)), 0);
    EXPECT_EQ(qBlue(result.pixel(10, 10)), 0);
}

TEST(KyImageClipperTest, nullDrawableGivesANullImage)
{
    EXPECT_TRUE(ClipperUnderTest()
                    .clipForProduction(KyDrawable(), QSizeF(400, 200), QRectF(0, 0, 100, 100), QSizeF(100, 100), 254,
                                       false)
                    .isNull());
}

} // namespace
