#include "KyCopyrightRenderer.h"

#include "KyMapOverlayTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using KyMapOverlayTest::whiteImage;

TEST(KyCopyrightRenderer, NamesTheMapDataSource)
{
    EXPECT_EQ(KyCopyrightRenderer().copyrightText(), QStringLiteral("\u00A9 openstreetmap.org"));
}

TEST(KyCopyrightRenderer, BoxSitsInTheBottomRightCornerAndGrowsWithTheScale)
{
    const KyCopyrightRenderer renderer;
    for (double scale : {0.05, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QRectF rect = renderer.copyrightRect(QRect(0, 0, 800, 600), scale);
        EXPECT_EQ(rect.size(), renderer.copyrightTextSize(1) * scale);
        EXPECT_DOUBLE_EQ(rect.right(), 799 - 10 * scale);
        EXPECT_DOUBLE_EQ(rect.bottom(), 599 - 10 * scale);
        EXPECT_DOUBLE_EQ(renderer.copyrightFont(scale).pointSizeF(), 24 * scale);
        EXPECT_EQ(renderer.copyrightFont(scale).family(), QStringLiteral("Arial"));
    }
    // The padding is part of the measured size.
    EXPECT_GT(renderer.copyrightTextSize(1).width(), 20);
    EXPECT_GT(renderer.copyrightTextSize(1).height(), 5);
}

TEST(KyCopyrightRenderer, DrawsAGreyBoxWithDarkTextOnlyInItsRectangle)
{
    QImage image = whiteImage(800, 600);
    const KyCopyrightRenderer renderer;
    renderer.renderCopyRight(&image, 1.0);
    const QRect rect = renderer.copyrightRect(image.rect(), 1.0).toAlignedRect();
    // Antialiasing may touch the pixels right around the box.
    const QRect touched = rect.adjusted(-1, -1, 1, 1);
    int darkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!touched.contains(x, y)) {
                ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
            } else if (qGray(image.pixel(x, y)) < 120) {
                ++darkPixels;
            }
        }
    }
    EXPECT_GT(darkPixels, 20);
    // Grey 225 at alpha 180 over white, beside the text in the padding.
    EXPECT_NEAR(image.pixelColor(rect.center().x(), rect.top() + 1).red(), 234, 2);
}

TEST(KyCopyrightRenderer, BelowATenthDrawsOnlyTheBoxAndADashDotLine)
{
    QImage image = whiteImage(800, 600);
    const KyCopyrightRenderer renderer;
    const double scale = 0.09;
    const QRectF rect = renderer.copyrightRect(image.rect(), scale);
    renderer.renderCopyRight(&image, scale);
    EXPECT_TRUE(KyMapOverlayTest::isPlaceholder(image, rect, int(rect.center().y()), int(rect.center().x())));
}

} // namespace
