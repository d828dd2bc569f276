#include "KyDistanceRange.h"

#include <gtest/gtest.h>

TEST(KyDistanceRange, boundClampsIntoTheRange)
{
    KyDistanceRange range(KyDistance(2.0), KyDistance(1000.0));
    const struct
    {
        double value;
        double bounded;
    } rows[] = {{0.0, 2.0}, {2.0, 2.0}, {500.0, 500.0}, {1000.0, 1000.0}, {1000.5, 1000.0}, {-7.0, 2.0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(range.bound(KyDistance(row.value)).value(), row.bounded);
    }
    // Millimetres against a range in model units.
    EXPECT_EQ(range.bound(KyDistance(200.0, KyDistanceUnitMillimetre)).value(), 1000.0);

    range.setMinimum(KyDistance(4.0));
    EXPECT_EQ(range.minimum().value(), 4.0);
    EXPECT_EQ(range.bound(KyDistance(3.0)).value(), 4.0);

    // Reversed ends: the minimum wins.
    const KyDistanceRange reversed(KyDistance(10.0), KyDistance(5.0));
    EXPECT_EQ(reversed.bound(KyDistance(12.0)).value(), 10.0);
    EXPECT_EQ(reversed.bound(KyDistance(7.0)).value(), 10.0);
}
