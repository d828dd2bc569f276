#include "KyRotatedRect.h"

#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void expectRectNear(const QRectF &actual, const QRectF &expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

class Probe : public KyRotatedRect
{
public:
    using KyRotatedRect::measureDistance;
};

TEST(KyRotatedRectTest, NormalizingAndDenormalizingGiveTheRectangleBack)
{
    const QSizeF page(300, 200);
    for (int degrees : {0, 30, 44, 45, 90, 134, 135, 180, 225, 270, 314, 315}) {
        SCOPED_TRACE(degrees);
        const KyRotatedRect start(QRectF(30, 40, 60, 20), KyAngle(degrees));
        KyRotatedRect rect = start;
        rect.normalize(page);
        EXPECT_LE(rect.rectF().right(), 1.0);
        rect.denormalize(page);
        expectRectNear(rect.rectF(), start.rectF());
        EXPECT_EQ(rect.rotationCW(), start.rotationCW());
    }
}

TEST(KyRotatedRectTest, TiltedRectangleLiesAcrossThePage)
{
    const QSizeF page(300, 200);
    KyRotatedRect untilted(QRectF(30, 40, 60, 20), KyAngle(0));
    untilted.normalize(page);
    expectRectNear(untilted.rectF(), QRectF(0.1, 0.2, 0.2, 0.1));

    // Centre (60, 50); the width runs along the page's height.
    KyRotatedRect tilted(QRectF(30, 40, 60, 20), KyAngle(90));
    tilted.normalize(page);
    EXPECT_NEAR(tilted.rectF().center().x(), 0.2, 1e-12);
    EXPECT_NEAR(tilted.rectF().center().y(), 0.25, 1e-12);
    EXPECT_NEAR(tilted.rectF().width(), 0.3, 1e-12);
    EXPECT_NEAR(tilted.rectF().height(), 20.0 / 300.0, 1e-12);
}

TEST(KyRotatedRectTest, NormalizingWithoutAPageSizeChangesNothing)
{
    for (const QSizeF &size : {QSizeF(), QSizeF(0, 0), QSizeF(-1, 200), QSizeF(300, -5)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        KyRotatedRect rect(QRectF(30, 40, 60, 20), KyAngle(90));
        rect.normalize(size);
        EXPECT_EQ(rect.rectF(), QRectF(30, 40, 60, 20));
    }
}

TEST(KyRotatedRectTest, LegacyDenormalizingTakesTheCentreCrosswise)
{
    const QSizeF page(300, 200);
    KyRotatedRect legacy(QRectF(QPointF(0.1, 0.6), QSizeF(0.2, 0.2)), KyAngle(90));
    KyRotatedRect current = legacy;
    legacy.fixedV1Denormalize(page);
    current.denormalize(page);
    // Centre (0.2, 0.7): the legacy form takes x from y and y from x.
    EXPECT_NEAR(legacy.rectF().center().x(), 0.7 * 300, 1e-9);
    EXPECT_NEAR(legacy.rectF().center().y(), 0.2 * 200, 1e-9);
    EXPECT_NEAR(current.rectF().center().x(), 0.2 * 300, 1e-9);
    EXPECT_EQ(legacy.size(), current.size());

    KyRotatedRect straight(QRectF(0.1, 0.6, 0.2, 0.2), KyAngle(180));
    straight.fixedV1Denormalize(page);
    expectRectNear(straight.rectF(), QRectF(30, 120, 60, 40));
}

struct MirrorCase
{
    const char *name;
    int rule;
    QRectF rect;
    int degrees;
};

const MirrorCase kMirrorCases[] = {
    {"FlipTopToBottom", 1, QRectF(0.1, 0.4, 0.3, 0.4), 330},
    {"FlipLeftToRight", 2, QRectF(0.6, 0.2, 0.3, 0.4), 330},
    {"BothFlips", 3, QRectF(0.6, 0.4, 0.3, 0.4), 30},
    {"TopToBottomPositionOnly", 8, QRectF(0.1, 0.4, 0.3, 0.4), 30},
    {"LeftToRightPositionOnly", 16, QRectF(0.6, 0.2, 0.3, 0.4), 30},
    {"MixedFlipsDoNothing", 1 | 8, QRectF(0.1, 0.2, 0.3, 0.4), 30},
    {"ReverseRotation", 4, QRectF(0.1, 0.2, 0.3, 0.4), 210},
    {"FlipThenSwapSize", 2 | 32, QRectF(0.6, 0.2, 0.4, 0.3), 330},
    {"FlipAndReverse", 2 | 4, QRectF(0.6, 0.2, 0.3, 0.4), 150},
    {"None", 0, QRectF(0.1, 0.2, 0.3, 0.4), 30},
};

class KyRotatedRectMirrorTest : public testing::TestWithParam<MirrorCase>
{
};

TEST_P(KyRotatedRectMirrorTest, MirrorsWithinTheUnitSquare)
{
    const MirrorCase &c = GetParam();
    const KyRotatedRect original(QRectF(0.1, 0.2, 0.3, 0.4), KyAngle(30));
    const KyRotatedRect mirrored(original, KyMirrorRule(KyMirrorRuleEnum(c.rule)));
    expectRectNear(mirrored.rectF(), c.rect);
    EXPECT_EQ(mirrored.rotationCW().degrees(), c.degrees);
}

INSTANTIATE_TEST_SUITE_P(MirrorRules, KyRotatedRectMirrorTest, testing::ValuesIn(kMirrorCases),
                         [](const testing::TestParamInfo<MirrorCase> &info) { return info.param.name; });

TEST(KyRotatedRectTest, ClassifiesOverlap)
{
    struct Case
    {
        const char *name;
        KyRotatedRect mine;
        KyRotatedRect other;
        KyAreaIntersect expected;
    };
    const QRectF big(0, 0, 100, 100);
    const Case cases[] = {
        {"inside", KyRotatedRect(QRectF(10, 10, 20, 20)), KyRotatedRect(big), KyAreaIntersectCompletelyInside},
        {"centreInside", KyRotatedRect(QRectF(80, 80, 40, 40)), KyRotatedRect(big), KyAreaIntersectCenterInside},
        {"overlapping", KyRotatedRect(QRectF(90, 90, 40, 40)), KyRotatedRect(big), KyAreaIntersectOverlapping},
        {"touching", KyRotatedRect(QRectF(100, 0, 40, 40)), KyRotatedRect(big), KyAreaIntersectOverlapping},
        {"apart", KyRotatedRect(QRectF(150, 150, 10, 10)), KyRotatedRect(big), KyAreaIntersectNone},
        {"rotatedInside", KyRotatedRect(QRectF(40, 40, 20, 20), KyAngle(45)), KyRotatedRect(big),
         KyAreaIntersectCompletelyInside},
        {"rotatedCornerOut", KyRotatedRect(QRectF(80, 40, 20, 20), KyAngle(45)), KyRotatedRect(big),
         KyAreaIntersectCenterInside},
        {"rotatedOverlapping", KyRotatedRect(QRectF(95, 40, 20, 20), KyAngle(45)), KyRotatedRect(big),
         KyAreaIntersectOverlapping},
        {"rotatedApart", KyRotatedRect(QRectF(200, 40, 20, 20), KyAngle(45)), KyRotatedRect(big),
         KyAreaIntersectNone},
        {"bigAroundSmall", KyRotatedRect(big), KyRotatedRect(QRectF(10, 10, 20, 20), KyAngle(10)),
         KyAreaIntersectOverlapping},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mine.intersects(c.other), c.expected);
    }
}

TEST(KyRotatedRectTest, FuzzyEqualityToleratesRoundingToWholeUnits)
{
    struct Case
    {
        const char *name;
        QRectF other;
        int otherDegrees;
        bool expected;
    };
    const QRectF mine(10, 20, 30, 40);
    const Case cases[] = {
        {"same", mine, 15, true},
        {"oneInXAndWidth", QRectF(11, 20, 31, 40), 15, true},
        {"xBy1025", QRectF(11.025, 20, 30, 40), 15, false},
        {"heightBy1025", QRectF(10, 20, 30, 41.025), 15, false},
        {"sameRightAndBottomEdges", QRectF(5, 15, 35, 45), 15, true},
        {"otherRotation", mine, 16, false},
    };
    const KyRotatedRect rect(mine, KyAngle(15));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rect.fuzzyIsEqual(KyRotatedRect(c.other, KyAngle(c.otherDegrees))), c.expected);
    }
    EXPECT_NE(rect, KyRotatedRect(QRectF(11, 20, 31, 40), KyAngle(15)));
    EXPECT_EQ(rect, KyRotatedRect(QRectF(10, 20, 30, 40 + 1e-14), KyAngle(15)));
}

TEST(KyRotatedRectTest, DistanceCountsWholeUnitsOnly)
{
    EXPECT_DOUBLE_EQ(Probe::measureDistance(QPointF(0, 0), QPointF(3.9, 4.9)), 5.0);
    EXPECT_DOUBLE_EQ(Probe::measureDistance(QPointF(0, 0), QPointF(-0.9, 0.9)), 0.0);
    EXPECT_DOUBLE_EQ(Probe::measureDistance(QPointF(1, 1), QPointF(-2.5, 1)), 3.0);
}

TEST(KyRotatedRectTest, ShapeQueries)
{
    EXPECT_TRUE(KyRotatedRect(QRectF(5, 5, 1, 1)).isPoint());
    EXPECT_FALSE(KyRotatedRect(QRectF(5, 5, 1.01, 1)).isPoint());
    EXPECT_TRUE(KyRotatedRect::hasExtension(QSizeF(-1e-11, 1e-11)));
    EXPECT_FALSE(KyRotatedRect::hasExtension(QSizeF(5, 1e-13)));
    EXPECT_FALSE(KyRotatedRect().isValid());

    const KyRotatedRect upsideDown(QRectF(0, 0, 40, 20), KyAngle(180));
    EXPECT_EQ(upsideDown.boundingRect(), QRectF(0, 0, 40, 20));
    const KyRotatedRect quarter(QRectF(0, 0, 40, 20), KyAngle(90));
    expectRectNear(quarter.boundingRect(), QRectF(10, -10, 20, 40));
    EXPECT_DOUBLE_EQ(quarter.coveredArea(), 800.0);
}

TEST(KyRotatedRectTest, AnchorPointsFollowSizeAndRotation)
{
    // A 40 by 20 rectangle at (10, 20), centre (30, 30).
    struct Case
    {
        const char *name;
        QPointF relative;
        int degrees;
        QPointF unrotated;
        QPointF rotated;
    };
    const Case cases[] = {
        {"top left upright", QPointF(0, 0), 0, QPointF(10, 20), QPointF(10, 20)},
        {"top left quarter turn", QPointF(0, 0), 90, QPointF(10, 20), QPointF(40, 10)},
        {"right middle quarter turn", QPointF(1, 0.5), 90, QPointF(50, 30), QPointF(30, 50)},
        {"top left half turn", QPointF(0, 0), 180, QPointF(10, 20), QPointF(50, 40)},
        {"bottom quarter three quarter turn", QPointF(0.25, 1), 270, QPointF(20, 40), QPointF(40, 40)},
        {"centre stays", QPointF(0.5, 0.5), 30, QPointF(30, 30), QPointF(30, 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyRotatedRect rect(QRectF(10, 20, 40, 20), KyAngle(c.degrees));
        const KyRelativePinAnchorPoint anchor(c.relative);
        const QPointF unrotated = rect.definePointUnrotated(anchor);
        const QPointF rotated = rect.definePointRotated(anchor);
        EXPECT_NEAR(unrotated.x(), c.unrotated.x(), 1e-9);
        EXPECT_NEAR(unrotated.y(), c.unrotated.y(), 1e-9);
        EXPECT_NEAR(rotated.x(), c.rotated.x(), 1e-9);
        EXPECT_NEAR(rotated.y(), c.rotated.y(), 1e-9);
    }
}

TEST(KyRotatedRectTest, ResizingToAnAspectRatioKeepsTheCentre)
{
    struct Case
    {
        double ratio;
        QRectF expected;
    };
    const Case cases[] = {{2.0, QRectF(0, 10, 40, 20)}, {0.5, QRectF(10, 0, 20, 40)}, {1.0, QRectF(0, 0, 40, 40)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ratio);
        KyRotatedRect rect(QRectF(0, 0, 40, 40), KyAngle(30));
        rect.resizeToAspectRatio(c.ratio);
        expectRectNear(rect.rectF(), c.expected);
        EXPECT_EQ(rect.rotationCW().degrees(), 30);
    }
}

TEST(KyRotatedRectTest, StretchingAnUprightAreaScalesItsEdges)
{
    KyRotatedRect rect(QRectF(20, 30, 30, 20));
    rect.stretchedRect2Rect(QRectF(0, 0, 100, 100), QRectF(0, 0, 200, 100), QSizeF(5, 5));
    expectRectNear(rect.rectF(), QRectF(40, 30, 60, 20));

    KyRotatedRect tiny(QRectF(20, 30, 3, 2), KyAngle(90));
    tiny.stretchedRect2Rect(QRectF(0, 0, 100, 100), QRectF(0, 0, 200, 100), QSizeF(10, 10));
    EXPECT_EQ(tiny.size(), QSizeF(10, 10));
    EXPECT_EQ(tiny.rotationCW().degrees(), 90);
}

TEST(KyRotatedRectTest, StretchingAnObliqueAreaMatchesTheStretchedBox)
{
    KyRotatedRect rect(QRectF(40, 40, 20, 20), KyAngle(45));
    const QRectF source(0, 0, 100, 100);
    const QRectF target(0, 0, 200, 100);
    QPolygonF stretchedCorners;
    for (const QPointF &corner : rect.toPolygon())
        stretchedCorners << QPointF(corner.x() * 2, corner.y());
    const QRectF goal = stretchedCorners.boundingRect();

    rect.stretchedRect2Rect(source, target, QSizeF(1, 1));
    EXPECT_EQ(rect.rotationCW().degrees(), 45);
    EXPECT_NEAR(rect.rectF().center().x(), 100.0, 1e-9);
    EXPECT_NEAR(rect.rectF().center().y(), 50.0, 1e-9);
    // The height keeps the edge length of the corners: |(-28, 14)|.
    EXPECT_NEAR(rect.size().height(), std::sqrt(28.0 * 28 + 14 * 14), 1e-9);
    // The width grew in steps of one percent until the box just passed the goal.
    const double step = 0.01 * std::sqrt(28.0 * 28 + 14 * 14);
    EXPECT_GT(rect.boundingRect().width(), goal.width());
    EXPECT_LT(rect.boundingRect().width(), goal.width() + step);
}

class KyRotatedRectXmlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(KyTest::dataFile(QStringLiteral("modelbase/areavalues/rotated-rects.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(m_document.setContent(&file));
    }

    KyRotatedRect read(const char *name) const
    {
        for (QDomElement e = m_document.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            if (e.attribute(QStringLiteral("name")) == QLatin1String(name))
                return KyRotatedRect::fromXml(e.attributes());
        }
        ADD_FAILURE() << "no fixture " << name;
        return {};
    }

    QDomDocument m_document;
};

TEST_F(KyRotatedRectXmlTest, ReadsRectangleAndRotation)
{
    struct Case
    {
        const char *name;
        QRectF rect;
        int degrees;
    };
    const Case cases[] = {
        {"plain", QRectF(10.5, 20, 30, 40), 30},
        {"edges", QRectF(10, 20, 30, 40), 270},
        {"halfDegree", QRectF(0, 0, 1, 1), 0},
        {"noRotation", QRectF(1, 2, 3, 4), 0},
        // Without an extent the rotation means nothing.
        {"zeroWidth", QRectF(), 0},
        {"noVertical", QRectF(), 0},
        {"garbage", QRectF(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyRotatedRect rect = read(c.name);
        EXPECT_EQ(rect.rectF(), c.rect);
        EXPECT_EQ(rect.rotationCW().degrees(), c.degrees);
    }
}

TEST_F(KyRotatedRectXmlTest, RoundTripsThroughAttributes)
{
    const KyRotatedRect rects[] = {
        KyRotatedRect(QRectF(10.5, 20.25, 30, 40), KyAngle(30)),
        KyRotatedRect(QRectF(0.123457, 0.5, 0.25, 1e-5), KyAngle(359)),
    };
    for (const KyRotatedRect &rect : rects) {
        SCOPED_TRACE(testing::Message() << rect.rectF().x());
        QDomElement element = m_document.createElement(QStringLiteral("area"));
        rect.toXml(element);
        EXPECT_EQ(KyRotatedRect::fromXml(element.attributes()), rect);
    }
    // A negative extent is written turned positive.
    QDomElement element = m_document.createElement(QStringLiteral("area"));
    KyRotatedRect(QRectF(50, 60, -20, -10), KyAngle(90)).toXml(element);
    EXPECT_EQ(KyRotatedRect::fromXml(element.attributes()), KyRotatedRect(QRectF(30, 50, 20, 10), KyAngle(90)));
}

} // namespace
