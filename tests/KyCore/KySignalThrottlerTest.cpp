#include "KySignalThrottler.h"

#include "KyTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Puts the process-wide pass-through switch back, whatever a test did.
class ScopedThrottlerPassThru
{
public:
    explicit ScopedThrottlerPassThru(bool on) : m_former(KySignalThrottler::setPassThru(on)) {}
    ~ScopedThrottlerPassThru() { KySignalThrottler::setPassThru(m_former); }

private:
    bool m_former;
};

TEST(KySignalThrottler, MergesARunOfRequestsIntoOneLaterCall)
{
    ScopedThrottlerPassThru normal(false);
    int calls = 0;
    KySignalThrottler throttle([&calls] { ++calls; }, 40);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i)
        throttle.signalIn();
    EXPECT_TRUE(throttle.isPending());
    // Nothing happens before the event loop runs the timer.
    EXPECT_EQ(calls, 0);

    ASSERT_TRUE(KyTest::waitUntil([&calls] { return calls > 0; }));
    EXPECT_GE(clock.elapsed(), 35);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(throttle.isPending());

    // The merged run is over: nothing more follows, and a new request is
    // answered again.
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 120)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(calls, 1);
    throttle.signalIn();
    ASSERT_TRUE(KyTest::waitUntil([&calls] { return calls == 2; }));
}

TEST(KySignalThrottler, ASteadyStreamStillGetsThroughEveryInterval)
{
    ScopedThrottlerPassThru normal(false);
    int calls = 0;
    KySignalThrottler throttle([&calls] { ++calls; }, 30);
    QElapsedTimer clock;
    clock.start();
    // A drag: a request every few milliseconds for far longer than the
    // interval must not starve the listener.
    while (clock.elapsed() < 400) {
        throttle.signalIn();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_GE(calls, 2);
    // Never more often than the requests could justify.
    EXPECT_LE(calls, 400 / 30 + 2);
}

TEST(KySignalThrottler, PassThroughAnswersEachRequestAtOnceAndReportsTheFormerValue)
{
    ScopedThrottlerPassThru restore(false);
    int calls = 0;
    KySignalThrottler throttle([&calls] { ++calls; }, 10000);
    throttle.signalIn();
    EXPECT_TRUE(throttle.isPending());

    EXPECT_FALSE(KySignalThrottler::setPassThru(true));
    EXPECT_TRUE(KySignalThrottler::isPassThru());
    throttle.signalIn();
    // The waiting request is answered by this call, not a second time later.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(throttle.isPending());
    throttle.signalIn();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(KySignalThrottler::setPassThru(false));
}

TEST(KySignalThrottler, ANegativeIntervalIsTreatedAsNoDelayAndDestructionCancels)
{
    ScopedThrottlerPassThru normal(false);
    int calls = 0;
    {
        KySignalThrottler throttle([&calls] { ++calls; }, -5);
        EXPECT_EQ(throttle.interval(), 0);
        throttle.signalIn();
        ASSERT_TRUE(KyTest::waitUntil([&calls] { return calls == 1; }));
    }
    {
        KySignalThrottler doomed([&calls] { ++calls; }, 0);
        doomed.signalIn();
    }
    // The request of a destroyed throttle never reaches its callback.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(calls, 1);
}

} // namespace
