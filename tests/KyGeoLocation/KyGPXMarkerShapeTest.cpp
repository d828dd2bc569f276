#include "KyGPXMarkerShape.h"

#include "KyGPXTrackTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using KyGPXTest::Xml;

// Opens the drawing steps the renderer relies on.
class TestMarker : public KyGPXMarkerShape
{
public:
    explicit TestMarker(KyGPXMarkerShapeEnum value)
        : KyGPXMarkerShape(value)
    {
    }
    using KyGPXMarkerShape::configurePainter;
    using KyGPXMarkerShape::drawStar;
};

bool isPenColoured(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 200 && qBlue(pixel) < 60;
}

bool isBrushColoured(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qBlue(pixel) > 200 && qRed(pixel) < 60;
}

TEST(KyGPXMarkerShapeTest, xmlFormReadsDiskWhenMissingAndKeepsTheSquare)
{
    const std::vector<std::pair<const char *, int>> reads = {
        {"<c/>", MARKER_SHAPE_DISK},
        {"<c><markerShape></markerShape></c>", MARKER_SHAPE_NONE},
        {"<c><markerShape> STAR9 </markerShape></c>", MARKER_SHAPE_STAR9},
        {"<c><markerShape>disk, x</markerShape></c>", MARKER_SHAPE_DISK | MARKER_SHAPE_X},
        {"<c><markerShape>hexagon</markerShape></c>", MARKER_SHAPE_NONE},
    };
    for (const auto &read : reads) {
        SCOPED_TRACE(read.first);
        const Xml xml(QString::fromUtf8(read.first));
        EXPECT_EQ(int(KyGPXMarkerShape::fromXml(xml.root()).value()), read.second);
    }

    // Every marker the chooser offers must come back from a saved project.
    QList<KyGPXMarkerShape> offered = KyGPXMarkerShape::allPointShapes();
    offered << KyGPXMarkerShape::allLineStringShapes();
    for (const KyGPXMarkerShape &marker : offered) {
        SCOPED_TRACE(int(marker.value()));
        Xml xml(QStringLiteral("<c/>"));
        QDomElement root = xml.root();
        marker.toXml(root);
        EXPECT_EQ(KyGPXMarkerShape::fromXml(root), marker);
    }
}

TEST(KyGPXMarkerShapeTest, iconOfADiskIsABrushFilledDiskWithAWideOutline)
{
    const QImage image = KyGPXMarkerShape(MARKER_SHAPE_DISK).createImage(QSize(20, 20), 12, Qt::red, Qt::blue);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Radius 10 round (16, 16); the outline of width 5 covers radii 7.5 to 12.5.
    EXPECT_TRUE(isBrushColoured(image.pixel(16, 16)));
    EXPECT_TRUE(isBrushColoured(image.pixel(20, 16)));
    EXPECT_TRUE(isPenColoured(image.pixel(26, 16)));
    EXPECT_TRUE(isPenColoured(image.pixel(16, 6)));
    EXPECT_TRUE(isPenColoured(image.pixel(24, 16)));
    EXPECT_EQ(qAlpha(image.pixel(30, 16)), 0);
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
}

TEST(KyGPXMarkerShapeTest, iconOfACircleIsLargerWithAThinOutline)
{
    const QImage image = KyGPXMarkerShape(MARKER_SHAPE_CIRCLE).createImage(QSize(20, 20), 12, Qt::red, Qt::blue);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Radius 10 + 0.4 × 5 = 12 with a cosmetic outline of width 1.
    EXPECT_TRUE(isBrushColoured(image.pixel(16, 16)));
    EXPECT_TRUE(isBrushColoured(image.pixel(24, 16)));
    EXPECT_TRUE(isBrushColoured(image.pixel(26, 16)));
    EXPECT_GT(qRed(image.pixel(27, 16)) + qRed(image.pixel(28, 16)), 100);
    EXPECT_EQ(qAlpha(image.pixel(30, 16)), 0);
}

TEST(KyGPXMarkerShapeTest, noIconWithoutAPointMarker)
{
    EXPECT_TRUE(KyGPXMarkerShape(MARKER_SHAPE_NONE).createIcon(Qt::red, Qt::blue).isNull());
    EXPECT_TRUE(KyGPXMarkerShape(MARKER_SHAPE_ARROW).createIcon(Qt::red, Qt::blue).isNull());
    const QIcon block = KyGPXMarkerShape(MARKER_SHAPE_BLOCK).createIcon(Qt::red, Qt::blue);
    ASSERT_FALSE(block.isNull());
    EXPECT_EQ(block.availableSizes().value(0), QSize(32, 32));
}

struct PenCase
{
    KyGPXMarkerShapeEnum marker;
    int width;
    int expectedWidth;
    bool expectedCosmetic;
};

TEST(KyGPXMarkerShapeTest, configurePainterThinsThePenExceptForDiskAndBlock)
{
    const std::vector<PenCase> cases = {
        {MARKER_SHAPE_CIRCLE, 10, 2, false}, {MARKER_SHAPE_CIRCLE, 9, 1, true}, {MARKER_SHAPE_STAR6, 3, 1, true},
        {MARKER_SHAPE_X, 25, 5, false},      {MARKER_SHAPE_DISK, 10, 10, false}, {MARKER_SHAPE_BLOCK, 10, 10, false},
    };
    for (const PenCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.marker << " width " << c.width);
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, c.width));
        TestMarker(c.marker).configurePainter(&painter);
        EXPECT_EQ(painter.pen().width(), c.expectedWidth);
        EXPECT_EQ(painter.pen().isCosmetic(), c.expectedCosmetic);
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    }
}

TEST(KyGPXMarkerShapeTest, drawLeavesThePainterAsItWas)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 10));
    KyGPXMarkerShape(MARKER_SHAPE_STAR12).draw(&painter, QPointF(20, 20), 10, 10);
    EXPECT_EQ(painter.pen().width(), 10);
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

TEST(KyGPXMarkerShapeTest, sixPointStarHasItsInnerCornerBelowTheCentre)
{
    // A large star without outline, so that only the geometry decides.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::blue);
    TestMarker(MARKER_SHAPE_STAR6).drawStar(&painter, QRectF(0, 0, 200, 200), 6, 0.5);
    painter.end();

    const QPointF centre(100, 100);
    auto filledAt = [&](double radius, double degrees) {
        // Angles as the star counts them: 0 points down the screen.
        const double a = degrees * M_PI / 180.0;
        const QPoint p = (centre + QPointF(std::sin(a) * radius, std::cos(a) * radius)).toPoint();
        return qAlpha(image.pixel(p)) > 128;
    };
    // Inner corners (radius 50) at 0, 60, ... degrees; outer ones (radius 100) at 30, 90, ...
    EXPECT_TRUE(filledAt(45, 0));
    EXPECT_FALSE(filledAt(56, 0));
    EXPECT_TRUE(filledAt(95, 30));
    EXPECT_TRUE(filledAt(95, 90));
    EXPECT_FALSE(filledAt(70, 60));
    EXPECT_TRUE(filledAt(45, 60));
    EXPECT_TRUE(filledAt(10, 200));
}

TEST(KyGPXMarkerShapeTest, eachMarkerDrawsItsOwnOutline)
{
    // Pixels that tell the shapes apart in a 40 x 40 marker: the corner of the
    // rectangle, the middle of an edge and a point on the diagonal.
    struct Expectation
    {
        KyGPXMarkerShapeEnum marker;
        bool corner;
        bool edgeMiddle;
    };
    const std::vector<Expectation> expectations = {
        {MARKER_SHAPE_BLOCK, true, true},   {MARKER_SHAPE_SQUARE, true, true}, {MARKER_SHAPE_DISK, false, true},
        {MARKER_SHAPE_RHOMBUS, false, true}, {MARKER_SHAPE_X, true, false},
    };
    for (const Expectation &e : expectations) {
        SCOPED_TRACE(int(e.marker));
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::blue);
        KyGPXMarkerShape(e.marker).draw(&painter, QPointF(30, 30), 20, 20);
        painter.end();
        // NoPen has width 1, so thin-pen markers grow by 0.4 pixels.
        EXPECT_EQ(qAlpha(image.pixel(15, 15)) > 128, e.corner);
        EXPECT_EQ(qAlpha(image.pixel(30, 12)) > 128, e.edgeMiddle);
        EXPECT_GT(qAlpha(image.pixel(30, 30)), 128);
    }
}

} // namespace
