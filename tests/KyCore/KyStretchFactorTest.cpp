#include "KyStretchFactor.h"

#include <gtest/gtest.h>

#include <limits>

TEST(KyStretchFactorTest, AxesMinimumAndProportionalForm)
{
    const KyStretchFactor none;
    EXPECT_EQ(none.x(), 1);
    EXPECT_EQ(none.y(), 1);

    const KyStretchFactor factor(QSizeF(2.5, 0.5));
    EXPECT_EQ(factor.x(), 2.5);
    EXPECT_EQ(factor.y(), 0.5);
    EXPECT_EQ(factor.min(), 0.5);
    EXPECT_EQ(factor.toPropotionalMin(), KyStretchFactor(0.5, 0.5));
}

TEST(KyStretchFactorTest, CompressUndoesTheStretchAndSurvivesZeroFactors)
{
    const KyStretchFactor factor(4, 0.5);
    EXPECT_EQ(factor.compress(QSizeF(400, 50)), QSizeF(100, 100));

    // A factor of 0 or one that is not finite has no inverse; that axis keeps
    // its length instead of turning into an infinity.
    EXPECT_EQ(KyStretchFactor(0, 2).compress(QSizeF(30, 40)), QSizeF(30, 20));
    EXPECT_EQ(KyStretchFactor(std::numeric_limits<double>::infinity(), -1).compress(QSizeF(30, 40)),
              QSizeF(30, 40));
    EXPECT_EQ(KyStretchFactor(std::numeric_limits<double>::quiet_NaN(), 1).compress(QSizeF(30, 40)),
              QSizeF(30, 40));
}
