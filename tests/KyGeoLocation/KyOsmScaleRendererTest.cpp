#include "KyOsmScaleRenderer.h"

#include "KyMapOverlayTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct ShownLengthCase
{
    const char *name;
    double maximumKilometers;
    double shown;
    const char *label;
};

// The kilometre's page length is chosen so that a 1200 pixel wide image
// (longest bar 300) allows exactly the given maximum.
const ShownLengthCase shownLengthCases[] = {
    {"ThreeKilometresShowTwoAndAHalf", 3.0, 2.5, "2.5 km"},
    {"SevenHundredMetresShowFiveHundred", 0.7, 0.5, "500 m"},
    {"ExactlyFiveStaysBelowFive", 5.0, 2.5, "2.5 km"},
    {"TwelveShowTen", 12.0, 10.0, "10 km"},
    {"JustAboveOneShowsOne", 1.2, 1.0, "1 km"},
    {"AHalfMetreShowsOneMetre", 0.0005, 0.001, "1 m"},
    {"BeyondTheLastDecadeShowsTheMaximum", 200000.0, 200000.0, "200000 km"},
};

class ShownLength : public ::testing::TestWithParam<ShownLengthCase>
{
};

TEST_P(ShownLength, IsTheLargestRoundLengthBelowTheMaximum)
{
    const ShownLengthCase &entry = GetParam();
    const KyOsmScaleRenderer renderer(KyDistance(300.0 / entry.maximumKilometers), QSize(1200, 400));
    EXPECT_NEAR(renderer.maximumPaintFactor(), entry.maximumKilometers, 1e-9 * entry.maximumKilometers);
    EXPECT_NEAR(renderer.shownKilometers(), entry.shown, 1e-9 * entry.shown);
    EXPECT_EQ(renderer.scaleText(), QString::fromUtf8(entry.label));
}

INSTANTIATE_TEST_SUITE_P(KyOsmScaleRenderer, ShownLength, ::testing::ValuesIn(shownLengthCases),
                         [](const ::testing::TestParamInfo<ShownLengthCase> &info) { return info.param.name; });

TEST(KyOsmScaleRenderer, TheImageWidthLimitsTheLongestBar)
{
    const struct
    {
        int width;
        double longest;
    } cases[] = {{300, 200}, {301, 200}, {449, 299}, {450, 300}, {2000, 300}, {0, 0}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.width);
        EXPECT_EQ(KyOsmScaleRenderer::longestBar(entry.width).value(), entry.longest);
        EXPECT_DOUBLE_EQ(KyOsmScaleRenderer(KyDistance(100), QSize(entry.width, 100)).maximumPaintFactor(),
                         entry.longest / 100);
    }
}

TEST(KyOsmScaleRenderer, AKilometreOfNoLengthShowsTheShortestBar)
{
    const KyOsmScaleRenderer renderer(KyDistance(0), QSize(600, 400));
    EXPECT_EQ(renderer.maximumPaintFactor(), 0);
    EXPECT_DOUBLE_EQ(renderer.strokeLength(1), 0);
}

TEST(KyOsmScaleRenderer, BarAndLabelSitSideBySideInTheBottomLeftCorner)
{
    // Maximum 3 km, shown 2.5 km of 100 units each.
    const KyOsmScaleRenderer renderer(KyDistance(100), QSize(600, 400));
    const double scale = 2.0;
    EXPECT_DOUBLE_EQ(renderer.strokeLength(scale), 500);

    const QRectF bar = renderer.strokeRect(QRectF(0, 0, 600, 400), scale);
    EXPECT_EQ(bar, QRectF(20, 400 - 40 - 20, 500, 40));

    const QRectF text = renderer.textRect(QRect(0, 0, 600, 400), scale);
    EXPECT_EQ(text.size(), renderer.textSize(scale));
    EXPECT_DOUBLE_EQ(text.left(), 20 + 500);
    EXPECT_DOUBLE_EQ(text.bottom(), 399 - 20);
    EXPECT_EQ(renderer.textFont(scale).pointSizeF(), 48);
    EXPECT_EQ(renderer.textSize(scale), renderer.textSize(1) * scale);
}

TEST(KyOsmScaleRenderer, StrokeLengthKeepsTheKilometresUnit)
{
    // 2 points per kilometre: the bar length is counted in points.
    const KyOsmScaleRenderer renderer(KyDistance(2, KyDistanceUnit(KyDistanceUnitEnum(16))), QSize(1200, 400));
    const double shown = renderer.shownKilometers();
    EXPECT_DOUBLE_EQ(renderer.strokeLength(3), 2 * shown * 3);
}

// Row of the bar's base line, found by its dark pixels in the bar's first
// column; -1 when there is none.
int baseLineRow(const QImage &image, int column)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        if (qGray(image.pixel(column, y)) < 150)
            return y;
    }
    return -1;
}

using KyMapOverlayTest::whiteImage;

TEST(KyOsmScaleRenderer, DrawsTheBarInTheBottomStripWhenItFitsTheFirstThird)
{
    QImage image = whiteImage(1200, 400);
    const KyOsmScaleRenderer renderer(KyDistance(100), image.size());
    renderer.renderScale(&image, 1.0);
    // Bar from x 10 to 260, 20 high with its lower edge at 390; the base line
    // lies a third of the height above the lower edge.
    const int row = baseLineRow(image, 100);
    EXPECT_NEAR(row, 390 - 20 / 3.0, 1.5);
    // Right tick and left tick reach up to the bar's top.
    EXPECT_LT(qGray(image.pixel(10, 372)), 200);
    EXPECT_LT(qGray(image.pixel(260, 372)), 200);
    // The box behind it is the translucent grey over white; far away nothing.
    const QColor box = image.pixelColor(100, 375);
    EXPECT_NEAR(box.red(), 234, 2);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1100, 380), QColor(Qt::white));
}

TEST(KyOsmScaleRenderer, MovesUpByOneAndAHalfBoxHeightsWhenItReachesPastTheFirstThird)
{
    QImage low = whiteImage(1200, 400);
    QImage high = whiteImage(600, 400);
    const KyOsmScaleRenderer lowRenderer(KyDistance(100), low.size());
    const KyOsmScaleRenderer highRenderer(KyDistance(100), high.size());
    lowRenderer.renderScale(&low, 1.0);
    highRenderer.renderScale(&high, 1.0);

    QRectF box = highRenderer.textRect(high.rect(), 1.0).united(highRenderer.strokeRect(QRectF(high.rect()), 1.0));
    ASSERT_GT(box.right(), 200);
    EXPECT_NEAR(baseLineRow(low, 100) - baseLineRow(high, 100), 1.5 * box.height(), 1.5);
    // The bottom strip stays free.
    EXPECT_EQ(high.pixelColor(100, 385), QColor(Qt::white));
}

TEST(KyOsmScaleRenderer, BelowATenthDrawsOnlyTheBoxAndADashDotLine)
{
    QImage image = whiteImage(1200, 400);
    // Maximum 0.1 km: 50 m of 3000 units each.
    const KyOsmScaleRenderer renderer(KyDistance(3000), image.size());
    const double scale = 0.09;
    renderer.renderScale(&image, scale);
    const QRectF text = renderer.textRect(image.rect(), scale);
    QRectF box = text.united(renderer.strokeRect(QRectF(image.rect()), scale));
    box.setLeft(0);
    EXPECT_TRUE(KyMapOverlayTest::isPlaceholder(image, box, int(text.center().y()), int(box.center().x())));
}

} // namespace
