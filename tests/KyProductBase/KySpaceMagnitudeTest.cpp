#include "KyOrientation.h"
#include "KySpaceMagnitude.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QFont>

#include <limits>

TEST(KySpaceMagnitudeTest, AreaToClassAtEveryBoundary)
{
    const struct {
        int area;
        KySpaceMagnitudeEnum expected;
    } cases[] = {
        {std::numeric_limits<int>::min(), KySpaceMagnitude50},
        {-5, KySpaceMagnitude50},       {0, KySpaceMagnitude50},
        {100, KySpaceMagnitude50},      {101, KySpaceMagnitude150},
        {175, KySpaceMagnitude150},     {176, KySpaceMagnitude200},
        {204, KySpaceMagnitude200},     {205, KySpaceMagnitude220},
        {220, KySpaceMagnitude220},     {221, KySpaceMagnitude280},
        {295, KySpaceMagnitude280},     {296, KySpaceMagnitude310},
        {355, KySpaceMagnitude310},     {356, KySpaceMagnitude400},
        {512, KySpaceMagnitude400},     {513, KySpaceMagnitude600},
        {762, KySpaceMagnitude600},     {763, KySpaceMagnitude900},
        {950, KySpaceMagnitude900},     {951, KySpaceMagnitude1200},
        {1900, KySpaceMagnitude1200},   {1901, KySpaceMagnitude2000},
        {2100, KySpaceMagnitude2000},   {2101, KySpaceMagnitude2400},
        {std::numeric_limits<int>::max(), KySpaceMagnitude2400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(KySpaceMagnitude::fromSquareCentimeters(c.area).value(), c.expected);
    }
}

TEST(KySpaceMagnitudeTest, EstimateFromTheSmallestPhotoShare)
{
    const struct {
        double share;
        KySpaceMagnitudeEnum expected;
    } cases[] = {
        {0.1, KySpaceMagnitude310},       // 300 cm²
        {0.0, KySpaceMagnitudeNull},
        {0.5, KySpaceMagnitude50},        // 60 cm²
        {0.03, KySpaceMagnitude1200},     // 1000 cm²
        {1e-12, KySpaceMagnitude2400},    // beyond int
        {-0.5, KySpaceMagnitude50},
        {std::numeric_limits<double>::quiet_NaN(), KySpaceMagnitudeNull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.share);
        EXPECT_EQ(KySpaceMagnitude::estimateByAreaSizes(c.share).value(), c.expected);
    }
}

TEST(KySpaceMagnitudeTest, LayoutSuggestionsPerClass)
{
    const KyOrientation portrait(KyOrientationPortrait);
    const KyOrientation slimPortrait(KyOrientationPortraitSlim);
    const KyOrientation square(KyOrientationSquare);
    const struct {
        KySpaceMagnitudeEnum value;
        int normativeSize;
        int maxImages;
        double fotosPortrait, fotosSlimPortrait, fotosSquare;
        int fontSize;
        const char *name;
    } cases[] = {
        {KySpaceMagnitude50, 50, 1, 1.5, 1.5, 1.5, 12, "Undefiniert"},
        {KySpaceMagnitude150, 150, 1, 1.5, 1.5, 1.5, 12, "Mini"},
        {KySpaceMagnitude200, 200, 4, 1.5, 1.5, 1.5, 12, "Klein"},
        {KySpaceMagnitude220, 225, 4, 1.5, 1.5, 1.5, 12, "Compact Quadratisch"},
        {KySpaceMagnitude280, 280, 5, 1.5, 1.5, 1.5, 12, "Compact"},
        {KySpaceMagnitude310, 310, 5, 1.5, 1.5, 1.5, 12, "A5"},
        {KySpaceMagnitude400, 400, 6, 2.0, 2.0, 2.0, 16, "Quadratisch"},
        {KySpaceMagnitude600, 625, 8, 2.8, 2.8, 3.0, 16, "A4"},
        {KySpaceMagnitude900, 900, 12, 3.3, 3.3, 3.3, 24, "XL"},
        {KySpaceMagnitude1200, 1250, 14, 3.2, 3.2, 3.2, 24, "A3"},
        {KySpaceMagnitude2000, 2025, 14, 4.0, 4.0, 4.0, 32, "XXL"},
        {KySpaceMagnitude2400, 2500, 14, 4.0, 4.0, 4.0, 32, "A2"},
        {KySpaceMagnitudeNull, 0, 1, 2.1, 2.1, 2.1, 12, "Undefiniert"},
        {KySpaceMagnitudeNormal, 0, 1, 2.1, 2.1, 2.1, 12, "Undefiniert"},
        {KySpaceMagnitudeEnum(KySpaceMagnitude50 | KySpaceMagnitude150), 0, 1, 2.1, 2.1, 2.1, 12, "Undefiniert"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const KySpaceMagnitude magnitude(c.value);
        EXPECT_EQ(magnitude.normativeSize(), c.normativeSize);
        EXPECT_EQ(magnitude.maxReasonableImagesPerPage(), c.maxImages);
        EXPECT_DOUBLE_EQ(magnitude.optimumFotosPerPage(portrait), c.fotosPortrait);
        EXPECT_DOUBLE_EQ(magnitude.optimumFotosPerPage(slimPortrait), c.fotosSlimPortrait);
        EXPECT_DOUBLE_EQ(magnitude.optimumFotosPerPage(square), c.fotosSquare);
        EXPECT_EQ(magnitude.suitableFontSizeInPoints(), c.fontSize);
        EXPECT_EQ(magnitude.humanReadableName(), c.name);
    }
}

TEST(KySpaceMagnitudeTest, DisplayNamesReadBack)
{
    EXPECT_EQ(KySpaceMagnitude::createFromHumanReadable(QStringLiteral("XXL")).value(), KySpaceMagnitude2000);
    EXPECT_EQ(KySpaceMagnitude::createFromHumanReadable(QStringLiteral("A4")).value(), KySpaceMagnitude600);
    EXPECT_EQ(KySpaceMagnitude::createFromHumanReadable(QStringLiteral("Riesig")).value(), KySpaceMagnitudeNull);
    // The name of the null class is no class's name.
    EXPECT_EQ(KySpaceMagnitude::createFromHumanReadable(QStringLiteral("Undefiniert")).value(), KySpaceMagnitudeNull);
}

TEST(KySpaceMagnitudeTest, ScaleFactorsBetweenClasses)
{
    const struct {
        const char *name;
        KySpaceMagnitudeEnum from;
        KySpaceMagnitudeEnum to;
        double area;
        double dimension;
    } cases[] = {
        {"A4 to A2", KySpaceMagnitude600, KySpaceMagnitude2400, 4.0, 2.0},
        {"A2 to A4", KySpaceMagnitude2400, KySpaceMagnitude600, 0.25, 0.5},
        {"same class", KySpaceMagnitude310, KySpaceMagnitude310, 1.0, 1.0},
        {"from the null class", KySpaceMagnitudeNull, KySpaceMagnitude2400, 1.0, 1.0},
        {"to the null class", KySpaceMagnitude600, KySpaceMagnitudeNull, 1.0, 1.0},
        // A set of classes has no area: neither infinite nor zero scaling.
        {"from a set of classes", KySpaceMagnitudeNormal, KySpaceMagnitude600, 1.0, 1.0},
        {"to a set of classes", KySpaceMagnitude600, KySpaceMagnitudeXL, 1.0, 1.0},
        {"between sets of classes", KySpaceMagnitudeAny, KySpaceMagnitudeXL, 1.0, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KySpaceMagnitude from(c.from);
        EXPECT_DOUBLE_EQ(from.scaleFactorForArea(KySpaceMagnitude(c.to)), c.area);
        EXPECT_DOUBLE_EQ(from.scaleFactorPerDimension(KySpaceMagnitude(c.to)), c.dimension);
    }
}

TEST(KySpaceMagnitudeTest, AdaptFontScalesPointsOrWholePixels)
{
    const KySpaceMagnitude a4(KySpaceMagnitude600);
    const KySpaceMagnitude a2(KySpaceMagnitude2400);

    QFont points;
    points.setPointSizeF(10);
    EXPECT_DOUBLE_EQ(a4.adaptFont(points, a2).pointSizeF(), 20.0);

    QFont pixels;
    pixels.setPixelSize(15);
    const QFont smaller = a2.adaptFont(pixels, a4);
    EXPECT_EQ(smaller.pixelSize(), 7);
    EXPECT_EQ(smaller.pointSizeF(), -1);

    // No scaling leaves the font as it was, and a set of classes scales nothing.
    EXPECT_EQ(a4.adaptFont(points, KySpaceMagnitude(KySpaceMagnitudeNormal)), points);
    EXPECT_EQ(KySpaceMagnitude(KySpaceMagnitudeXL).adaptFont(pixels, a4), pixels);
}

TEST(KySpaceMagnitudeTest, DebugStreamShowsTheKeyword)
{
    const struct {
        KySpaceMagnitudeEnum value;
        const char *text;
    } cases[] = {
        {KySpaceMagnitude600, "KySpaceMagnitude: 600cm2"},
        {KySpaceMagnitudeXL, "KySpaceMagnitude: xl"},
        {KySpaceMagnitudeNull, "KySpaceMagnitude: any"},
        {KySpaceMagnitudeEnum(3), "KySpaceMagnitude: any"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QString text;
        QDebug(&text) << KySpaceMagnitude(c.value);
        EXPECT_EQ(text.trimmed(), c.text);
    }
}
