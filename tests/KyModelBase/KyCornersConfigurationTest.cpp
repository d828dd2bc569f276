#include "KyCornersConfiguration.h"
#include "KyDecorationFixtures.h"

#include <QDomDocument>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using KyDecorationFixtures::load;
using KyDecorationFixtures::parse;

const KyCornerConfiguration kConvex5mm(KyCornerShapeConvex, KyDistance(50));

TEST(KyCornerTest, TransformsMapTheLocalFrameOntoEachCorner)
{
    struct Case
    {
        KyCornerEnum corner;
        QPointF origin;
        QPointF alongX;
    };
    const QSizeF size(100, 40);
    const Case cases[] = {
        {KyCornerTopLeft, {0, 0}, {1, 0}},
        {KyCornerTopRight, {100, 0}, {100, 1}},
        {KyCornerBottomRight, {100, 40}, {99, 40}},
        {KyCornerBottomLeft, {0, 40}, {0, 39}},
        {KyCornerCenter, {50, 20}, {51, 20}},
    };
    for (const Case &c : cases) {
        const KyCorner corner(c.corner);
        SCOPED_TRACE(corner.encode().toStdString());
        const QTransform transform = corner.createTransform(size);
        EXPECT_EQ(transform.map(QPointF(0, 0)), c.origin);
        EXPECT_EQ(transform.map(QPointF(1, 0)), c.alongX);
    }
    EXPECT_EQ(KyCorner::allNaturalCorners(),
              (QList<KyCorner>{KyCornerTopLeft, KyCornerTopRight, KyCornerBottomRight, KyCornerBottomLeft}));
    EXPECT_EQ(KyCorner(QStringLiteral(" Bottom-Right ")), KyCornerBottomRight);
    EXPECT_FALSE(KyCorner(QStringLiteral("middle")).isValid());
}

TEST(KyCornerTest, SymbolMarksItsCorner)
{
    const QImage symbol = KyCorner(KyCornerBottomRight).drawSymbol(Qt::black, Qt::red).toImage();
    ASSERT_EQ(symbol.size(), QSize(20, 20));
    // The filled marker sits at the bottom-right, the far corner stays clear.
    EXPECT_EQ(QColor(symbol.pixel(17, 17)), QColor(Qt::red));
    EXPECT_EQ(qAlpha(symbol.pixel(2, 2)), 0);
    const QImage all = KyCorner(KyCornerTopLeft).drawAllCornersSymbol(Qt::black, Qt::red).toImage();
    for (const QPoint &marker : {QPoint(2, 2), QPoint(2, 17), QPoint(17, 2), QPoint(17, 17)})
        EXPECT_EQ(QColor(all.pixel(marker)), QColor(Qt::red));
}

TEST(KyCornerShapeTest, PathsOfEachShape)
{
    struct Case
    {
        KyCornerShapeEnum shape;
        bool open;
        QPointF start;
        QPointF end;
        QRectF bounds;
    };
    const QRectF region(0, 0, 10, 10);
    const Case cases[] = {
        {KyCornerShapeSquare, true, {0, 10}, {10, 0}, {0, 0, 10, 10}},
        {KyCornerShapeSquare, false, {0, 10}, {10, 0}, {0, 0, 10, 10}},
        {KyCornerShapeConvex, true, {0, 10}, {10, 0}, {0, 0, 10, 10}},
        {KyCornerShapeConvex, false, {0, 10}, {0, 10}, {0, 0, 10, 10}},
        {KyCornerShapeConcave, true, {0, 10}, {10, 0}, {0, 0, 10, 10}},
        {KyCornerShapeBevelled, true, {0, 10}, {10, 0}, {0, 0, 10, 10}},
        {KyCornerShapeBevelled, false, {0, 10}, {0, 10}, {0, 0, 10, 10}},
        {KyCornerShapeNotched, true, {0, 10}, {10, 0}, {0, 0, 10, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(KyCornerShape(c.shape).encode().toStdString() + (c.open ? " open" : " closed"));
        const QPainterPath path = KyCornerShape(c.shape).createPath(region, c.open, 0);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(path.elementAt(0), c.start);
        EXPECT_EQ(path.currentPosition(), c.end);
        EXPECT_EQ(path.boundingRect(), c.bounds);
    }
    // Closed paths are the piece cut away from the area: a convex corner
    // loses the little piece beyond its arc, a concave one a quarter disc.
    const QPainterPath convex = KyCornerShape(KyCornerShapeConvex).createPath(region, false, 0);
    const QPainterPath concave = KyCornerShape(KyCornerShapeConcave).createPath(region, false, 0);
    EXPECT_TRUE(convex.contains(QPointF(1, 1)));
    EXPECT_FALSE(convex.contains(QPointF(4, 4)));
    EXPECT_TRUE(concave.contains(QPointF(4, 4)));
    EXPECT_FALSE(concave.contains(QPointF(9, 9)));
    EXPECT_TRUE(KyCornerShape(KyCornerShapeNotched).createPath(region, false, 0).contains(QPointF(9, 9)));
    EXPECT_TRUE(KyCornerShape().createPath(region, true, 0).isEmpty());
}

TEST(KyCornerShapeTest, OffsetsAndDegenerateRegions)
{
    const QRectF region(0, 0, 10, 10);
    EXPECT_EQ(KyCornerShape(KyCornerShapeBevelled).createPath(region, true, 2).elementAt(0), QPointF(0, 12));
    EXPECT_EQ(KyCornerShape(KyCornerShapeSquare).createPath(region, true, 2).currentPosition(), QPointF(12, 0));
    EXPECT_EQ(KyCornerShape(KyCornerShapeConvex).createPath(region, true, 2).currentPosition(), QPointF(12, 0));
    // The notch ignores the offset.
    EXPECT_EQ(KyCornerShape(KyCornerShapeNotched).createPath(region, true, 2).currentPosition(), QPointF(10, 0));
    for (KyCornerShapeEnum shape : {KyCornerShapeConvex, KyCornerShapeConcave, KyCornerShapeNone}) {
        SCOPED_TRACE(int(shape));
        const QPainterPath path = KyCornerConfiguration(shape, KyDistance()).createOutlinePath(3, 100);
        EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 4, 4));
    }
    EXPECT_TRUE(KyCornerShape::badRadiusWidthRatio(100, 85));
    EXPECT_FALSE(KyCornerShape::badRadiusWidthRatio(100, 84));
}

TEST(KyCornerConfigurationTest, VoidnessApplyAndSameAspects)
{
    EXPECT_TRUE(KyCornerConfiguration().isVoid());
    EXPECT_TRUE(KyCornerConfiguration(KyCornerShapeSquare, KyDistance(50)).isVoid());
    EXPECT_TRUE(KyCornerConfiguration(KyCornerShapeConvex, KyDistance()).isVoid());
    EXPECT_FALSE(KyCornerConfiguration(KyCornerShapeNone, KyDistance(5)).isVoid());
    EXPECT_EQ(KyCornerConfiguration::defaultConfiguration(), kConvex5mm);

    KyCornerConfiguration target = kConvex5mm;
    EXPECT_TRUE(target.apply(KyCornerConfiguration(KyCornerShapeNone, KyDistance(70))));
    EXPECT_EQ(target, KyCornerConfiguration(KyCornerShapeConvex, KyDistance(70)));
    target.scale(0.5);
    EXPECT_DOUBLE_EQ(target.extent().value(), 35);

    const KyCornerConfiguration bigger(KyCornerShapeConvex, KyDistance(80));
    const KyCornerConfiguration biggest(KyCornerShapeConvex, KyDistance(90));
    const KyCornerConfiguration bevelled(KyCornerShapeBevelled, KyDistance(50));
    EXPECT_TRUE(kConvex5mm.changesOnlyTheSameAspects(bigger, biggest));
    EXPECT_FALSE(kConvex5mm.changesOnlyTheSameAspects(bigger, bevelled));
}

TEST(KyCornerConfigurationTest, DrawFillsOnlyShapedCorners)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setBrush(Qt::blue);
        KyCornerConfiguration(KyCornerShapeSquare, KyDistance(10)).draw(&painter, 100, 1, false);
    }
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    {
        QPainter painter(&image);
        painter.setBrush(Qt::blue);
        KyCornerConfiguration(KyCornerShapeNotched, KyDistance(5)).draw(&painter, 100, 2, false);
    }
    EXPECT_EQ(QColor(image.pixel(8, 8)), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(image.pixel(12, 12)), 0);
}

TEST(KyCornersConfigurationTest, FixtureReplacesOnlyTheNamedCorners)
{
    const QDomDocument document = load(QStringLiteral("corners.xml"));
    const KyCornersConfiguration corners = KyCornersConfiguration::createFromXML(document.documentElement());
    EXPECT_TRUE(corners.isEnabled());
    EXPECT_EQ(corners.configuration(KyCornerTopLeft), KyCornerConfiguration(KyCornerShapeConcave, KyDistance(100)));
    EXPECT_EQ(corners.configuration(KyCornerBottomRight), KyCornerConfiguration(KyCornerShapeNotched, KyDistance(30)));
    EXPECT_EQ(corners.configuration(KyCornerTopRight), kConvex5mm);
    EXPECT_EQ(corners.configuration(KyCornerBottomLeft), kConvex5mm);
    EXPECT_FALSE(corners.isVoid());
    EXPECT_FALSE(corners.allCornersAreEqual());

    QDomDocument out;
    QDomElement area = out.createElement(QStringLiteral("area"));
    out.appendChild(area);
    ASSERT_FALSE(corners.toXml(area).isNull());
    EXPECT_EQ(KyCornersConfiguration::createFromXML(area), corners);
    const QDomElement first = area.firstChildElement().firstChildElement();
    EXPECT_EQ(area.firstChildElement().attribute(QStringLiteral("enabled")), QStringLiteral("yes"));
    EXPECT_EQ(out.toString(-1).count(QStringLiteral("<corner ")), 4);
    EXPECT_EQ(first.attribute(QStringLiteral("where")), QStringLiteral("top-left"));
    EXPECT_EQ(first.attribute(QStringLiteral("shape")), QStringLiteral("concave"));
    EXPECT_EQ(first.attribute(QStringLiteral("length")), QStringLiteral("100"));
}

TEST(KyCornersConfigurationTest, MissingOrMalformedCornersStayVoid)
{
    const QDomDocument bare = parse(QStringLiteral("<area/>"));
    const KyCornersConfiguration missing = KyCornersConfiguration::createFromXML(bare.documentElement());
    EXPECT_EQ(missing, KyCornersConfiguration());
    EXPECT_TRUE(missing.isVoid());
    QDomDocument out;
    QDomElement area = out.createElement(QStringLiteral("area"));
    EXPECT_TRUE(missing.toXml(area).isNull());
    EXPECT_FALSE(area.hasChildNodes());

    const QDomDocument document = load(QStringLiteral("corners-malformed.xml"));
    KyCornersConfiguration malformed = KyCornersConfiguration::createFromXML(document.documentElement());
    EXPECT_FALSE(malformed.isEnabled());
    EXPECT_EQ(malformed.configuration(KyCornerTopLeft), KyCornerConfiguration(KyCornerShapeNone, KyDistance()));
    EXPECT_EQ(malformed.configuration(KyCornerTopRight), KyCornerConfiguration());
    EXPECT_EQ(malformed.configuration(KyCornerNone), KyCornerConfiguration(KyCornerShapeBevelled, KyDistance(40)));
    EXPECT_EQ(malformed.configuration(KyCornerBottomLeft), kConvex5mm);
}

TEST(KyCornersConfigurationTest, UnknownShapeIsNotVoidButDrawsNothing)
{
    const QDomDocument document = parse(QStringLiteral(
        "<area><corners enabled='1'><corner where='top-left' shape='wavy' length='30'/></corners></area>"));
    KyCornersConfiguration corners = KyCornersConfiguration::createFromXML(document.documentElement());
    EXPECT_FALSE(corners.configuration(KyCornerTopLeft).isVoid());
    EXPECT_TRUE(corners.configuration(KyCornerTopLeft).createOutlinePath(0, 100).isEmpty());
}

TEST(KyCornersConfigurationTest, EqualityIsSymmetric)
{
    // One side names the centre with a square corner, the other leaves it
    // out: both count it as square, extent 0.
    KyCornersConfiguration withCentre;
    withCentre.setConfiguration(KyCornerCenter, KyCornerConfiguration());
    const KyCornersConfiguration plain;
    EXPECT_EQ(withCentre, plain);
    EXPECT_EQ(plain, withCentre);

    KyCornersConfiguration shapedCentre;
    shapedCentre.setShape(KyCornerCenter, KyCornerShapeConvex);
    shapedCentre.setExtent(KyCornerCenter, KyDistance(10));
    EXPECT_NE(shapedCentre, plain);
    EXPECT_NE(plain, shapedCentre);

    KyCornersConfiguration enabled;
    enabled.setEnabled(true);
    EXPECT_NE(enabled, plain);
    EXPECT_NE(plain, enabled);
}

TEST(KyCornersConfigurationTest, VoidnessAndEqualCorners)
{
    KyCornersConfiguration corners;
    corners.setEnabled(true);
    EXPECT_FALSE(corners.isVoid());
    EXPECT_TRUE(corners.allCornersAreEqual());
    corners.setShape(KyCornerCenter, KyCornerShapeNotched);
    EXPECT_TRUE(corners.allCornersAreEqual());
    corners.setExtent(KyCornerBottomRight, KyDistance(20));
    EXPECT_FALSE(corners.allCornersAreEqual());

    for (const KyCorner &corner : KyCorner::allNaturalCorners())
        corners.setShape(corner, KyCornerShapeSquare);
    EXPECT_TRUE(corners.isVoid());
}

TEST(KyCornersConfigurationTest, ApplyScaleAndSameAspects)
{
    QHash<KyCorner, KyCornerConfiguration> onlyTopLeft;
    onlyTopLeft.insert(KyCornerTopLeft, KyCornerConfiguration(KyCornerShapeBevelled, KyDistance(20)));
    const KyCornersConfiguration other(onlyTopLeft, true);

    KyCornersConfiguration target;
    EXPECT_TRUE(target.apply(other));
    EXPECT_TRUE(target.isEnabled());
    EXPECT_EQ(target.configuration(KyCornerTopLeft), KyCornerConfiguration(KyCornerShapeBevelled, KyDistance(20)));
    EXPECT_EQ(target.configuration(KyCornerBottomLeft), kConvex5mm);

    target.scale(2);
    EXPECT_DOUBLE_EQ(target.extent(KyCornerTopLeft).value(), 40);
    EXPECT_DOUBLE_EQ(target.extent(KyCornerTopRight).value(), 100);

    const KyCornersConfiguration base;
    KyCornersConfiguration on;
    on.setEnabled(true);
    KyCornersConfiguration bigger;
    bigger.setExtent(KyCornerTopLeft, KyDistance(90));
    KyCornersConfiguration biggest;
    biggest.setExtent(KyCornerTopLeft, KyDistance(99));
    EXPECT_FALSE(base.changesOnlyTheSameAspects(on, bigger));
    EXPECT_TRUE(base.changesOnlyTheSameAspects(bigger, biggest));
    EXPECT_FALSE(base.changesOnlyTheSameAspects(bigger, base));
}

TEST(KyCornersConfigurationTest, PainterPathAndAlphaMask)
{
    KyCornersConfiguration corners;
    corners.setEnabled(true);
    // Every 5 mm corner is capped at half the shorter side of 100 x 40.
    const QPainterPath outline = corners.createPainterPath(QSizeF(100, 40), 0, 0, 0);
    EXPECT_EQ(outline.boundingRect(), QRectF(0, 0, 100, 40));
    EXPECT_TRUE(outline.contains(QPointF(50, 20)));
    EXPECT_TRUE(outline.contains(QPointF(20, 1)));
    EXPECT_FALSE(outline.contains(QPointF(2, 2)));
    EXPECT_FALSE(outline.contains(QPointF(98, 38)));

    const QPainterPath capped = corners.createPainterPath(QSizeF(100, 40), 0, 5, 0);
    EXPECT_TRUE(capped.contains(QPointF(3, 3)));

    const QImage mask = corners.createAlphaMask(QSizeF(100, 40), QSize(50, 20));
    ASSERT_EQ(mask.size(), QSize(50, 20));
    EXPECT_EQ(QColor(mask.pixel(25, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(mask.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(mask.pixel(49, 19)), QColor(Qt::white));
    EXPECT_TRUE(KyCornersConfiguration().createAlphaMask(QSizeF(100, 40), QSize(50, 20)).isNull());
}

} // namespace
