#include "KySizeConstraint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct SizeConstraintRow
{
    const char *name;
    QSizeF minimum;
    QSizeF maximum;
    QSizeF size;
    QSizeF expected;
    // A size scaled down into the maximum may end below the minimum.
    bool settled = true;
};

class KySizeConstraintTest : public ::testing::TestWithParam<SizeConstraintRow>
{
};

const double sizeConstraintNan = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST_P(KySizeConstraintTest, Constrain)
{
    const SizeConstraintRow &row = GetParam();
    const KySizeConstraint constraint(row.minimum, row.maximum);
    const QSizeF constrained = constraint.constrain(row.size);
    EXPECT_NEAR(constrained.width(), row.expected.width(), 1e-9);
    EXPECT_NEAR(constrained.height(), row.expected.height(), 1e-9);
    EXPECT_EQ(constraint.isValidSize(constrained), row.settled);
    EXPECT_EQ(constraint.isValidSize(row.size), row.size == row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KySizeConstraintTest,
    ::testing::Values(
        SizeConstraintRow{"insideStays", {10, 10}, {100, 100}, {50, 20}, {50, 20}},
        // The tighter axis decides, and the proportions stay.
        SizeConstraintRow{"tooWideScaledDown", {10, 10}, {100, 100}, {400, 100}, {100, 25}},
        SizeConstraintRow{"tooHighScaledDown", {10, 10}, {100, 100}, {50, 200}, {25, 100}},
        SizeConstraintRow{"bothTooLargeTighterAxisWins", {10, 10}, {100, 200}, {300, 300}, {100, 100}},
        // Scaled up until the minimum is covered, not merely touched.
        SizeConstraintRow{"tooNarrowScaledUp", {10, 10}, {100, 100}, {5, 20}, {10, 40}},
        SizeConstraintRow{"bothTooSmallCovers", {10, 20}, {100, 100}, {4, 4}, {20, 20}},
        SizeConstraintRow{"maximumWinsOverMinimum", {10, 10}, {100, 100}, {400, 2}, {100, 0.5}, false},
        SizeConstraintRow{"noLengthOnOneAxisScalesTheOther", {10, 10}, {100, 100}, {0, 5}, {0, 10}},
        SizeConstraintRow{"noExtentAtAllCannotGrow", {10, 10}, {100, 100}, {0, 0}, {0, 0}},
        SizeConstraintRow{"invalidMinimumLeavesAlone", {-1, -1}, {100, 100}, {400, 100}, {400, 100}},
        SizeConstraintRow{"invalidMaximumLeavesAlone", {10, 10}, {-1, -1}, {4, 4}, {4, 4}}),
    [](const ::testing::TestParamInfo<SizeConstraintRow> &info) { return std::string(info.param.name); });

TEST(KySizeConstraintPlainTest, DefaultConstrainsNothingAndBrokenSizesComeBackUnchanged)
{
    const KySizeConstraint none;
    EXPECT_EQ(none.constrain(QSizeF(1e9, 0.001)), QSizeF(1e9, 0.001));
    EXPECT_TRUE(none.isValidSize(QSizeF(1e9, 0.001)));

    const KySizeConstraint constraint(QSizeF(10, 10), QSizeF(100, 100));
    const QSizeF broken(sizeConstraintNan, 500);
    const QSizeF constrained = constraint.constrain(broken);
    EXPECT_TRUE(std::isnan(constrained.width()));
    EXPECT_EQ(constrained.height(), 500);
    EXPECT_EQ(constraint.constrain(QSizeF(std::numeric_limits<double>::infinity(), 5)).height(), 5);
}
