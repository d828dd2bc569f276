#include "KyBlinkAnimation.h"

#include "KyTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QList<int> valuesOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

TEST(KyBlinkAnimation, BlinksWithinTheByteRangeAndEndsByItselfWithZero)
{
    KyBlinkAnimation animation;
    QSignalSpy blinks(&animation, &KyBlinkAnimation::blink);
    EXPECT_EQ(animation.animationValue(), 0);
    animation.start();
    EXPECT_TRUE(animation.isRunning());
    EXPECT_GT(animation.animationValue(), 0);

    ASSERT_TRUE(KyTest::waitUntil([&] { return !animation.isRunning(); }, 10000));
    const QList<int> values = valuesOf(blinks);
    ASSERT_GE(values.size(), 3);
    EXPECT_EQ(values.last(), 0);
    for (int i = 0; i < values.size() - 1; ++i) {
        EXPECT_GE(values.at(i), 1);
        EXPECT_LE(values.at(i), 255);
    }
    // It really blinks: both brighter and darker than the neutral value.
    EXPECT_GT(*std::max_element(values.begin(), values.end() - 1), 200);
    EXPECT_LT(*std::min_element(values.begin(), values.end() - 1), 60);
    EXPECT_EQ(animation.animationValue(), 0);
}

TEST(KyBlinkAnimation, StopEndsAtOnceWithZeroAndOnlyOnce)
{
    KyBlinkAnimation animation;
    animation.start();
    QSignalSpy blinks(&animation, &KyBlinkAnimation::blink);
    animation.stop();
    EXPECT_FALSE(animation.isRunning());
    EXPECT_EQ(animation.animationValue(), 0);
    animation.stop();
    EXPECT_EQ(valuesOf(blinks), QList<int>{0});
}

} // namespace
