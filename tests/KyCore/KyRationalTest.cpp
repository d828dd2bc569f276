#include "KyRational.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(KyRational, valueOverAGivenDenominator)
{
    struct Case
    {
        double value;
        int denominator;
        const char *text;
    };
    const Case cases[] = {
        {0.12, 100000, "12000/100000"},         // kept unreduced: Exif readers expect the denominator
        {13.92, 100000, "1392000/100000"},
        {0.0, 100000, "0/100000"},
        {-2.5, 10, "-25/10"},
        {0.000004, 100000, "0/100000"},         // rounded to the nearest step
        {0.000005, 100000, "1/100000"},         // halves away from zero
        {1e300, 100000, "2147483647/100000"},   // held inside the int range
        {-1e300, 1, "-2147483648/1"},
        {std::numeric_limits<double>::quiet_NaN(), 7, "0/7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const KyRational rational(c.value, c.denominator);
        EXPECT_EQ(rational.toString(), QString::fromLatin1(c.text));
        EXPECT_TRUE(rational.isValid());
        EXPECT_EQ(rational.denominator(), c.denominator);
    }
    EXPECT_DOUBLE_EQ(KyRational(13.92, 100000).value(), 13.92);
}

TEST(KyRational, zeroDenominatorIsInvalid)
{
    const KyRational rational(3, 0);
    EXPECT_FALSE(rational.isValid());
    EXPECT_EQ(rational.value(), 0.0);
    EXPECT_EQ(rational.toString(), QStringLiteral("3/0"));
    EXPECT_TRUE(KyRational().isValid());
    EXPECT_EQ(KyRational().toString(), QStringLiteral("0/1"));
    EXPECT_EQ(KyRational(1, 2), KyRational(0.5, 2));
    EXPECT_NE(KyRational(1, 2), KyRational(2, 4)) << "fractions compare by their terms";
}

} // namespace
