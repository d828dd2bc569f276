#include "KyBleedMargin.h"
#include "KyMargins.h"

#include <gtest/gtest.h>

namespace {

struct MarginsCase {
    const char *name;
    KyMargins margins;
    int top, bottom, left, right;
    QPoint topLeft, bottomRight;
    QSize total;
    bool allNull;
};

TEST(KyMarginsTest, ConstructorsKeepTheOrderTopBottomLeftRight)
{
    const MarginsCase cases[] = {
        {"default", KyMargins(), 0, 0, 0, 0, QPoint(0, 0), QPoint(0, 0), QSize(0, 0), true},
        {"two values", KyMargins(3, 5), 3, 3, 5, 5, QPoint(5, 3), QPoint(5, 3), QSize(10, 6), false},
        {"four values", KyMargins(1, 2, 3, 4), 1, 2, 3, 4, QPoint(3, 1), QPoint(4, 2), QSize(7, 3), false},
        {"negative", KyMargins(-1, 0, 0, -2), -1, 0, 0, -2, QPoint(0, -1), QPoint(-2, 0), QSize(-2, -1), false},
        {"only right", KyMargins(0, 0, 0, 1), 0, 0, 0, 1, QPoint(0, 0), QPoint(1, 0), QSize(1, 0), false},
    };
    for (const MarginsCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.margins.top(), c.top);
        EXPECT_EQ(c.margins.bottom(), c.bottom);
        EXPECT_EQ(c.margins.left(), c.left);
        EXPECT_EQ(c.margins.right(), c.right);
        EXPECT_EQ(c.margins.topLeft(), c.topLeft);
        EXPECT_EQ(c.margins.bottomRight(), c.bottomRight);
        EXPECT_EQ(c.margins.totalMarginWH(), c.total);
        EXPECT_EQ(c.margins.allNull(), c.allNull);
    }
}

TEST(KyMarginsTest, EqualityComparesEveryMarginAcrossRecords)
{
    const KyMargins base(1, 2, 3, 4);
    KyMargins copy = base;
    EXPECT_TRUE(copy == base);
    EXPECT_TRUE(KyMargins(1, 2, 3, 4) == base);
    EXPECT_TRUE(KyMargins(2, 2) == KyMargins(2, 2, 2, 2));

    const KyMargins oneDiffers[] = {KyMargins(9, 2, 3, 4), KyMargins(1, 9, 3, 4), KyMargins(1, 2, 9, 4),
                                    KyMargins(1, 2, 3, 9)};
    for (const KyMargins &other : oneDiffers) {
        SCOPED_TRACE(other.top() * 1000 + other.bottom() * 100 + other.left() * 10 + other.right());
        EXPECT_FALSE(other == base);
        EXPECT_TRUE(other != base);
    }

    copy = KyMargins(7, 7);
    EXPECT_EQ(base.top(), 1) << "assigning to a copy must not change the original";
}

TEST(KyBleedMarginTest, KeepsHorizontalThenVertical)
{
    const KyBleedMargin margin(3, 5);
    EXPECT_EQ(margin.horizontal(), 3);
    EXPECT_EQ(margin.vertical(), 5);
    EXPECT_FALSE(margin.isNull());
    EXPECT_TRUE(KyBleedMargin().isNull());
    EXPECT_FALSE(KyBleedMargin(0, 1).isNull());

    EXPECT_TRUE(margin == KyBleedMargin(3, 5));
    EXPECT_TRUE(margin != KyBleedMargin(5, 3));
    EXPECT_TRUE(margin != KyBleedMargin(3, 4));
    EXPECT_FALSE(margin != KyBleedMargin(3, 5));
}

} // namespace
