#include "KyAngle.h"

#include <gtest/gtest.h>

namespace {

struct AngleCase
{
    int degrees;
    bool straight;
    bool tilted;
    int mirrored;
    int reversed;
};

const AngleCase kAngleCases[] = {
    {0, true, false, 0, 180},
    {44, false, false, 316, 224},
    {45, false, true, 315, 225},
    {90, false, true, 270, 270},
    {134, false, true, 226, 314},
    {135, false, false, 225, 315},
    {180, true, false, 180, 0},
    {225, false, true, 135, 45},
    {270, false, true, 90, 90},
    {314, false, true, 46, 134},
    {315, false, false, 45, 135},
    {-360, true, false, 0, 180},
};

} // namespace

TEST(KyAngleQueries, straightTiltedMirroredAndReversed)
{
    for (const AngleCase &c : kAngleCases) {
        SCOPED_TRACE(c.degrees);
        const KyAngle angle(c.degrees);
        EXPECT_EQ(angle.isStraight(), c.straight);
        EXPECT_EQ(angle.isInTiltedRange(), c.tilted);
        EXPECT_EQ(angle.mirroredX().degrees(), c.mirrored);
        EXPECT_EQ(angle.reversed().degrees(), c.reversed);
    }
}

TEST(KyAngleQueries, exactSineAndCosineAtQuarterTurns)
{
    // Compared with ==: a rounding error here would tilt every straight area.
    const struct
    {
        int degrees;
        double sine;
        double cosine;
    } rows[] = {{0, 0.0, 1.0}, {90, 1.0, 0.0}, {180, 0.0, -1.0}, {270, -1.0, 0.0}, {-90, -1.0, 0.0}, {450, 1.0, 0.0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.degrees);
        EXPECT_EQ(KyAngle(row.degrees).sinus(), row.sine);
        EXPECT_EQ(KyAngle(row.degrees).cosinus(), row.cosine);
    }
    EXPECT_NEAR(KyAngle(30).sinus(), 0.5, 1e-12);
}

TEST(KyAngleQueries, fuzzyCompareAllowsOneDegreeAcrossZero)
{
    const struct
    {
        int a;
        int b;
        bool equal;
    } rows[] = {{10, 10, true}, {10, 11, true}, {11, 10, true}, {10, 12, false},
                {0, 359, true}, {359, 0, true}, {358, 0, false}, {0, 180, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " vs " << row.b);
        EXPECT_EQ(KyAngle(row.a).fuzzyCompare(KyAngle(row.b)), row.equal);
    }
}
