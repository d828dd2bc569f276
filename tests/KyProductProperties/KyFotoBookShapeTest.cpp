#include "KyFotoBookShape.h"

#include "../KyProductBase/KyContextTranslator.h"
#include "../KyProductBase/KyKeywordRoundTrip.h"

#include <KyOrientation.h>
#include <KySpaceMagnitude.h>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(KyFotoBookShapeTest, Keywords)
{
    expectKeywordRoundTrip<KyFotoBookShape>("KyFotoBookShape",
                                            {
                                                {KyFotoBookShapeUnknown, "UNKONWN", {}},
                                                {KyFotoBookShapeMini, "mini", {}},
                                                {KyFotoBookShapeTiny, "tiny", {}},
                                                {KyFotoBookShapeA5Landscape, "a5-landscape", {}},
                                                {KyFotoBookShapeA5Quadratic, "a5-quadratic", {}},
                                                {KyFotoBookShapeA4, "a4", {}},
                                                {KyFotoBookShapeA4Landscape, "a4-landscape", {}},
                                                {KyFotoBookShapeQuadratic, "quadratic", {}},
                                                {KyFotoBookShapeXL, "xl", {}},
                                                {KyFotoBookShapeXXL, "xxl", {}},
                                                {KyFotoBookShapeXXLLandscape, "xxl-landscape", {}},
                                            });
    EXPECT_EQ(KyFotoBookShape().allKnownKeywords().size(), 11) << "no aliases";

    KyTest::MessageCapture capture;
    EXPECT_TRUE(KyFotoBookShape(QStringLiteral("XL")) == KyFotoBookShapeXL);
    EXPECT_TRUE(KyFotoBookShape(QStringLiteral("unknown")) == KyFotoBookShapeUnknown);
    EXPECT_TRUE(KyFotoBookShape(QStringLiteral("mini, a4")) == KyFotoBookShapeEnum(KyFotoBookShapeMini | KyFotoBookShapeA4));
    EXPECT_TRUE(capture.warnings().isEmpty()) << "text is read as a list, silently";
}

TEST(KyFotoBookShapeTest, ShapeFromSizeClassAndOrientation)
{
    struct Case {
        KySpaceMagnitudeEnum magnitude;
        KyOrientationEnum orientation;
        KyFotoBookShapeEnum shape;
    };
    const Case cases[] = {
        {KySpaceMagnitude150, KyOrientationPortrait, KyFotoBookShapeMini},
        {KySpaceMagnitude150, KyOrientationNone, KyFotoBookShapeMini},
        {KySpaceMagnitude200, KyOrientationLandscape, KyFotoBookShapeTiny},
        {KySpaceMagnitude220, KyOrientationSquare, KyFotoBookShapeA5Quadratic},
        {KySpaceMagnitude220, KyOrientationLandscape, KyFotoBookShapeUnknown},
        {KySpaceMagnitude280, KyOrientationLandscape, KyFotoBookShapeA5Landscape},
        {KySpaceMagnitude280, KyOrientationLandscapeSlim, KyFotoBookShapeA5Landscape},
        {KySpaceMagnitude280, KyOrientationPortrait, KyFotoBookShapeUnknown},
        {KySpaceMagnitude400, KyOrientationSquare, KyFotoBookShapeQuadratic},
        {KySpaceMagnitude400, KyOrientationPortrait, KyFotoBookShapeUnknown},
        {KySpaceMagnitude600, KyOrientationLandscape, KyFotoBookShapeA4Landscape},
        {KySpaceMagnitude600, KyOrientationPortrait, KyFotoBookShapeA4},
        {KySpaceMagnitude600, KyOrientationSquare, KyFotoBookShapeUnknown},
        {KySpaceMagnitude600, KyOrientationAll, KyFotoBookShapeA4Landscape},
        {KySpaceMagnitude900, KyOrientationSquare, KyFotoBookShapeXL},
        {KySpaceMagnitude900, KyOrientationLandscape, KyFotoBookShapeUnknown},
        {KySpaceMagnitude1200, KyOrientationLandscape, KyFotoBookShapeXXLLandscape},
        {KySpaceMagnitude1200, KyOrientationPortraitSlim, KyFotoBookShapeXXL},
        {KySpaceMagnitude1200, KyOrientationSquare, KyFotoBookShapeUnknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "size class " << c.magnitude << ", orientation " << c.orientation);
        EXPECT_EQ(KyFotoBookShape::createFromArticleProperties(KySpaceMagnitude(c.magnitude), KyOrientation(c.orientation))
                      .value(),
                  c.shape);
    }

    const KySpaceMagnitudeEnum noBookClasses[] = {KySpaceMagnitudeNull, KySpaceMagnitude50, KySpaceMagnitude310,
                                                  KySpaceMagnitude2000, KySpaceMagnitude2400, KySpaceMagnitudeXL,
                                                  KySpaceMagnitudeEnum(KySpaceMagnitude150 | KySpaceMagnitude200)};
    for (const KySpaceMagnitudeEnum magnitude : noBookClasses) {
        for (const KyOrientationEnum orientation : {KyOrientationPortrait, KyOrientationLandscape, KyOrientationSquare}) {
            SCOPED_TRACE(testing::Message() << "size class " << magnitude << ", orientation " << orientation);
            EXPECT_TRUE(KyFotoBookShape::createFromArticleProperties(KySpaceMagnitude(magnitude),
                                                                     KyOrientation(orientation))
                            .isNull());
        }
    }
}

TEST(KyFotoBookShapeTest, Texts)
{
    struct Case {
        KyFotoBookShapeEnum shape;
        const char *description;
        const char *size;
    };
    const Case cases[] = {
        {KyFotoBookShapeUnknown, "", ""},
        {KyFotoBookShapeMini, "Mini", "(ca. 15 x 11 cm)"},
        {KyFotoBookShapeTiny, "Kids", "(ca. 14 x 14 cm)"},
        {KyFotoBookShapeA5Landscape, "Compact Panorama", "(ca. 19 x 15 cm)"},
        {KyFotoBookShapeA5Quadratic, "Compact Quadratisch", "(ca. 15 x 15 cm)"},
        {KyFotoBookShapeA4, "Groß", "(ca. 21 x 28 cm)"},
        {KyFotoBookShapeA4Landscape, "Groß Panorama", "(ca. 28 x 21 cm)"},
        {KyFotoBookShapeQuadratic, "Quadratisch", "(ca. 21 x 21 cm)"},
        {KyFotoBookShapeXL, "XL", "(ca. 30 x 30 cm)"},
        {KyFotoBookShapeXXL, "XXL", "(ca. 28 x 36 cm)"},
        {KyFotoBookShapeXXLLandscape, "XXL Panorama", "(ca. 38 x 29 cm)"},
        {KyFotoBookShapeEnum(KyFotoBookShapeXL | KyFotoBookShapeXXL), "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        const KyFotoBookShape shape(c.shape);
        EXPECT_EQ(shape.sizeDescription(), QString::fromUtf8(c.description));
        EXPECT_EQ(shape.size(), QString::fromUtf8(c.size));
        EXPECT_EQ(shape.completeDescription(),
                  QStringLiteral("VEMO PIXBAND ") + QString::fromUtf8(c.description) + QLatin1Char(' ')
                      + QString::fromUtf8(c.size));
    }
    EXPECT_EQ(KyFotoBookShape().completeDescription(), QStringLiteral("VEMO PIXBAND  "));
}

// A translator installed after a shape's first query shows which tables the
// shape filled before and which it fills now.
TEST(KyFotoBookShapeTest, EachObjectKeepsTheTextsOfItsFirstQuery)
{
    KyFotoBookShape queried(KyFotoBookShapeA4);
    ASSERT_EQ(queried.size(), QStringLiteral("(ca. 21 x 28 cm)"));
    ASSERT_EQ(KyFotoBookShape().completeDescription(), QStringLiteral("VEMO PIXBAND  "));

    KyContextTranslator translator;
    const QString translatedSize = QStringLiteral("KyFotoBookShape|(ca. 21 x 28 cm)");

    EXPECT_EQ(KyFotoBookShape(KyFotoBookShapeA4).size(), translatedSize) << "a new object translates now";
    EXPECT_EQ(queried.size(), QStringLiteral("(ca. 21 x 28 cm)"));
    EXPECT_EQ(queried.sizeDescription(), QStringLiteral("KyFotoBookShape|Groß"))
        << "the description table was still empty";
    EXPECT_EQ(KyFotoBookShape(KyFotoBookShapeUnknown).sizeDescription(), QString());

    const KyFotoBookShape copy = queried;
    EXPECT_EQ(copy.size(), QStringLiteral("(ca. 21 x 28 cm)")) << "a copy shares the filled table";

    KyFotoBookShape moved = std::move(queried);
    EXPECT_EQ(moved.size(), QStringLiteral("(ca. 21 x 28 cm)")) << "a move takes the table over";
    EXPECT_EQ(queried.size(), translatedSize) << "the moved-from object refills its table";

    EXPECT_EQ(KyFotoBookShape(KyFotoBookShapeXL).completeDescription(),
              QStringLiteral("VEMO PIXBAND KyFotoBookShape|XL KyFotoBookShape|(ca. 30 x 30 cm)"))
        << "the brand is translated once per process";
}

} // namespace
