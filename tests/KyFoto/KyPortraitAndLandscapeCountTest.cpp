#include "KyPortraitAndLandscapeCount.h"

#include <QDebug>
#include <QString>

#include <gtest/gtest.h>

#include <limits>

namespace {

struct KyCountDistanceCase
{
    const char *name;
    KyPortraitAndLandscapeCount a;
    KyPortraitAndLandscapeCount b;
    int distance;
};

class KyPortraitAndLandscapeDistanceTest : public ::testing::TestWithParam<KyCountDistanceCase>
{
};

TEST_P(KyPortraitAndLandscapeDistanceTest, WeighsTheTotalAHundredTimesTheSplit)
{
    const KyCountDistanceCase &row = GetParam();
    EXPECT_EQ(row.a.metricDistance(row.b), row.distance);
    EXPECT_EQ(row.b.metricDistance(row.a), row.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, KyPortraitAndLandscapeDistanceTest,
    ::testing::Values(KyCountDistanceCase{"Itself", {2, 3}, {2, 3}, 0},
                      KyCountDistanceCase{"OneTurned", {2, 3}, {3, 2}, 2},
                      KyCountDistanceCase{"OneMore", {2, 3}, {2, 4}, 101},
                      KyCountDistanceCase{"TwoMoreAndOneTurned", {1, 1}, {0, 4}, 1 + 3 + 200},
                      // Differences beyond int must neither wrap nor come out small.
                      KyCountDistanceCase{"BadAgainstNothing", KyPortraitAndLandscapeCount::createBadCount(), {0, 0},
                                          std::numeric_limits<int>::max()},
                      KyCountDistanceCase{"BadAgainstFew", KyPortraitAndLandscapeCount::createBadCount(), {2, 3},
                                          std::numeric_limits<int>::max()},
                      KyCountDistanceCase{"BadAgainstBad", KyPortraitAndLandscapeCount::createBadCount(),
                                          KyPortraitAndLandscapeCount::createBadCount(), 0}),
    [](const ::testing::TestParamInfo<KyCountDistanceCase> &info) { return std::string(info.param.name); });

TEST(KyPortraitAndLandscapeCountTest, FieldsArithmeticAndComparison)
{
    KyPortraitAndLandscapeCount count(2, 3);
    EXPECT_EQ(count.portraitCount(), 2);
    EXPECT_EQ(count.landscapeCount(), 3);
    EXPECT_EQ(count.totalCount(), 5);
    count.addPortrait(4);
    count.addLandscape(-1);
    EXPECT_EQ(count, KyPortraitAndLandscapeCount(6, 2));
    count.setPortraitCount(1);
    count.setLandscapeCount(7);
    EXPECT_EQ(count, KyPortraitAndLandscapeCount(1, 7));

    const KyPortraitAndLandscapeCount other(4, 2);
    EXPECT_EQ(count.diffPortrait(other), -3);
    EXPECT_EQ(count.diffLandscape(other), 5);
    EXPECT_EQ(count.diffTotal(other), 2);
    EXPECT_EQ(count + other, KyPortraitAndLandscapeCount(5, 9));
    EXPECT_EQ(count - other, KyPortraitAndLandscapeCount(-3, 5));
    EXPECT_EQ(other * 3, KyPortraitAndLandscapeCount(12, 6));
    EXPECT_NE(count, other);
    EXPECT_NE(KyPortraitAndLandscapeCount(1, 2), KyPortraitAndLandscapeCount(2, 1));

    EXPECT_TRUE(KyPortraitAndLandscapeCount(2, 2).hasLessPortraitThanLandscape());
    EXPECT_TRUE(KyPortraitAndLandscapeCount(1, 3).hasLessPortraitThanLandscape());
    EXPECT_FALSE(KyPortraitAndLandscapeCount(3, 1).hasLessPortraitThanLandscape());
}

TEST(KyPortraitAndLandscapeCountTest, BadCountIsEqualOnlyToABadCount)
{
    const KyPortraitAndLandscapeCount bad = KyPortraitAndLandscapeCount::createBadCount();
    EXPECT_EQ(bad, KyPortraitAndLandscapeCount::createBadCount());
    EXPECT_NE(bad, KyPortraitAndLandscapeCount(0, 0));
    EXPECT_EQ(bad.portraitCount(), std::numeric_limits<int>::min());
    EXPECT_EQ(bad.landscapeCount(), std::numeric_limits<int>::min());
    EXPECT_EQ(KyPortraitAndLandscapeCount(), KyPortraitAndLandscapeCount(0, 0));
}

TEST(KyPortraitAndLandscapeCountTest, DebugOutputNamesLandscapeFirst)
{
    QString text;
    QDebug(&text) << KyPortraitAndLandscapeCount(2, 3);
    EXPECT_EQ(text.trimmed(), QStringLiteral("(LS / P): (3 / 2)"));
}

} // namespace
