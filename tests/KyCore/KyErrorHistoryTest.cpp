#include "KyErrorHistory.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(KyErrorHistoryTest, keepsEventsInOrderWithTheirFields)
{
    KyErrorHistory history;
    EXPECT_TRUE(history.isEmpty());
    history.append(KyErrorEvent(KyErrorType::FileNotFound, QStringLiteral("a.xml is missing")));
    history.append(KyErrorType::ParseError, QStringLiteral("b.xml is broken"), 12);

    const QVector<KyErrorEvent> events = history.events();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].type(), KyErrorType::FileNotFound);
    EXPECT_EQ(events[0].text().toStdString(), "a.xml is missing");
    EXPECT_EQ(events[0].number(), 0);
    EXPECT_EQ(events[1].type(), KyErrorType::ParseError);
    EXPECT_EQ(events[1].number(), 12);
    EXPECT_EQ(history.toString().toStdString(), "a.xml is missing\nb.xml is broken (12)");

    history.clear();
    EXPECT_TRUE(history.isEmpty());
    EXPECT_TRUE(history.events().isEmpty());
    EXPECT_TRUE(history.toString().isEmpty());
}

TEST(KyErrorHistoryTest, aHistoryOfOnesOwnIsSeparateFromTheProgramWideOne)
{
    KyErrorHistory *programWide = KyErrorHistory::instance();
    ASSERT_EQ(programWide, KyErrorHistory::instance());
    const int before = programWide->events().size();

    KyErrorHistory own;
    own.append(KyErrorType::FileNotWritable, QStringLiteral("read-only folder"));

    EXPECT_EQ(programWide->events().size(), before);
    EXPECT_EQ(own.events().size(), 1);
}

TEST(KyErrorHistoryTest, concurrentAppendsAreAllKept)
{
    KyErrorHistory history;
    const int threads = 8;
    const int perThread = 500;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([&history, t] {
            for (int i = 0; i < perThread; ++i)
                history.append(KyErrorType::Other, QStringLiteral("thread %1").arg(t), i);
        });
    }
    for (std::thread &writer : writers)
        writer.join();

    const QVector<KyErrorEvent> events = history.events();
    ASSERT_EQ(events.size(), threads * perThread);
    // Each writer's events keep their order.
    QVector<int> next(threads, 0);
    for (const KyErrorEvent &event : events) {
        const int t = event.text().section(QLatin1Char(' '), 1).toInt();
        EXPECT_EQ(event.number(), next[t]++);
    }
}
