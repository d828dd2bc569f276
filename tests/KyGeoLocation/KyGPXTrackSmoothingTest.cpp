#include "KyGPXTrackSmoothing.h"

#include <QPointF>
#include <QVector>
#include <QtMath>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Alternating above and below the x axis, with a bend so that no three of
// the points lie on one line.
QVector<QPointF> zigzag(int count)
{
    QVector<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(QPointF(i * 10.0, (i % 2 ? 7.0 : -3.0) + std::sqrt(double(i))));
    return points;
}

QVector<QPointF> smoothed(QVector<QPointF> points, double weight, int steps)
{
    KyGPXTrackSmoothing(points.data(), points.size(), weight, steps).run();
    return points;
}

// Signed distance of p from the line through a and b.
double offChord(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const QPointF ap = p - a;
    return (ab.x() * ap.y() - ab.y() * ap.x()) / std::hypot(ab.x(), ab.y());
}

// Position of p's projection along a -> b, 0 at a and 1 at b.
double alongChord(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    return QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab);
}

struct Sections
{
    const char *name;
    int count;
    int steps;
    QVector<int> fixPoints; // empty: the line stays as it is
};

class KyGPXTrackSmoothingSections : public ::testing::TestWithParam<Sections>
{
};

// With weight 0 every point lands on the chord of its own section and keeps
// its order along it; fix points never move. That pins down where the
// section borders lie.
TEST_P(KyGPXTrackSmoothingSections, pointsLandOnTheChordOfTheirSection)
{
    const Sections &c = GetParam();
    const QVector<QPointF> before = zigzag(c.count);
    const QVector<QPointF> after = smoothed(before, 0.0, c.steps);

    if (c.fixPoints.isEmpty()) {
        EXPECT_EQ(after, before);
        return;
    }
    for (int fix : c.fixPoints)
        EXPECT_EQ(after[fix], before[fix]) << "fix point " << fix;
    for (int s = 0; s + 1 < c.fixPoints.size(); ++s) {
        const int from = c.fixPoints[s];
        const int to = c.fixPoints[s + 1];
        double previousAlong = 0.0;
        for (int i = from + 1; i < to; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(after[i], before[i]);
            EXPECT_NEAR(offChord(after[i], before[from], before[to]), 0.0, 1e-9);
            const double along = alongChord(after[i], before[from], before[to]);
            EXPECT_GT(along, previousAlong);
            EXPECT_LT(along, 1.0);
            previousAlong = along;
        }
    }
}

const Sections kSections[] = {
    {"tenPointsSixSteps", 10, 6, {}}, // 10 / 6 == 1
    {"tenPointsTwoSteps", 10, 2, {0, 4, 9}},
    {"tenPointsThreeSteps", 10, 3, {0, 2, 5, 9}},
    {"stepsZeroIsOneSection", 10, 0, {0, 9}},
    {"stepsOneIsOneSection", 10, 1, {0, 9}},
    {"negativeStepsIsOneSection", 7, -4, {0, 6}},
    {"moreStepsThanPoints", 5, 50, {}},
    {"twoPoints", 2, 1, {}},
    {"onePoint", 1, 1, {}},
    {"noPoint", 0, 3, {}},
};

INSTANTIATE_TEST_SUITE_P(Smoothing, KyGPXTrackSmoothingSections, ::testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KyGPXTrackSmoothing, targetOnTheChordSplitsItByTheDistancesToBothEnds)
{
    // |PA| = sqrt(2), |PB| = sqrt(10): t = sqrt(10) / (sqrt(2) + sqrt(10)),
    // the target is B (1 - t) + A t = (4 (1 - t), 0), about (1.23607, 0):
    // a point near A moves toward A's end of the chord.
    QVector<QPointF> points{{0, 0}, {1, 1}, {4, 0}};
    const double t = std::sqrt(10.0) / (std::sqrt(2.0) + std::sqrt(10.0));
    const QPointF target(4.0 * (1.0 - t), 0.0);

    QVector<QPointF> full = smoothed(points, 0.0, 1);
    EXPECT_NEAR(full[1].x(), 1.2360680, 1e-6);
    EXPECT_NEAR(full[1].y(), 0.0, 1e-12);

    // The weight is the share of the old place: 0.25 of P, 0.75 of T.
    QVector<QPointF> quarter = smoothed(points, 0.25, 1);
    EXPECT_NEAR(quarter[1].x(), 0.25 * 1.0 + 0.75 * target.x(), 1e-12);
    EXPECT_NEAR(quarter[1].y(), 0.25, 1e-12);
}

TEST(KyGPXTrackSmoothing, weightOneKeepsEveryPointAndHalfWeightHalvesTheDistanceToTheChord)
{
    const QVector<QPointF> before = zigzag(10);
    EXPECT_EQ(smoothed(before, 1.0, 2), before);

    const QVector<QPointF> half = smoothed(before, 0.5, 2);
    const QVector<QPointF> full = smoothed(before, 0.0, 2);
    for (int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(offChord(half[i], before[0], before[4]), 0.5 * offChord(before[i], before[0], before[4]), 1e-9);
        EXPECT_NEAR(half[i].x(), (before[i].x() + full[i].x()) / 2, 1e-9);
    }
}

TEST(KyGPXTrackSmoothing, pointsOnTopOfBothFixPointsStayFinite)
{
    // A parked receiver writes the same position many times over.
    QVector<QPointF> points(9, QPointF(3.0, 4.0));
    points = smoothed(points, 0.0, 2);
    for (const QPointF &p : points) {
        EXPECT_TRUE(qIsFinite(p.x()) && qIsFinite(p.y()));
        EXPECT_EQ(p, QPointF(3.0, 4.0));
    }
}

TEST(KyGPXTrackSmoothing, manySectionsOnAMillionPointsFindEveryFixPoint)
{
    // Sections of two points: the fix points are the odd indexes. Their
    // positions are k * n / f - 1 with k * n far beyond the int range.
    constexpr int count = 1000000;
    const QVector<QPointF> before = zigzag(count);
    const QVector<QPointF> after = smoothed(before, 0.0, count / 2);
    ASSERT_EQ(after.size(), count);
    EXPECT_EQ(after[0], before[0]);
    for (int i = 1; i < count; i += 2)
        ASSERT_EQ(after[i], before[i]) << i;
    for (int i = 2; i < count; i += 2)
        ASSERT_NEAR(offChord(after[i], before[i - 1], before[i + 1]), 0.0, 1e-6) << i;
}

} // namespace
