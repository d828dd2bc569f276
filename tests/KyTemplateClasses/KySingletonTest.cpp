#include "KySingleton.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class KyCountedService : public KySingleton<KyCountedService>
{
    friend class KySingleton<KyCountedService>;

public:
    static std::atomic<int> constructed;
    static std::atomic<int> setUp;
    bool ready = false;

protected:
    KyCountedService()
    {
        ++constructed;
        QThread::msleep(30);
    }
    void setupInstance() override
    {
        // A reader that got the pointer before this finished would see ready == false.
        QThread::msleep(30);
        ready = true;
        ++setUp;
    }
};
std::atomic<int> KyCountedService::constructed{0};
std::atomic<int> KyCountedService::setUp{0};

class KyPlainService : public KySingleton<KyPlainService>
{
    friend class KySingleton<KyPlainService>;

public:
    int value = 42;

protected:
    KyPlainService() = default;
};

class KyFragileService : public KySingleton<KyFragileService>
{
    friend class KySingleton<KyFragileService>;

public:
    static std::atomic<bool> failNext;
    static std::atomic<int> attempts;

protected:
    KyFragileService()
    {
        ++attempts;
        if (failNext.exchange(false))
            throw std::runtime_error("not today");
    }
};
std::atomic<bool> KyFragileService::failNext{true};
std::atomic<int> KyFragileService::attempts{0};

} // namespace

TEST(KySingleton, concurrentFirstUseCreatesAndSetsUpOnce)
{
    constexpr int threads = 8;
    std::atomic<int> started{0};
    std::vector<KyCountedService *> seen(threads, nullptr);
    // Not vector<bool>: its elements share words, and the threads write them at once.
    std::vector<char> sawReady(threads, 0);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] {
            ++started;
            while (started.load() < threads)
                std::this_thread::yield();
            seen[i] = KyCountedService::instance();
            sawReady[i] = seen[i]->ready;
        });
    }
    for (auto &worker : workers)
        worker.join();

    EXPECT_EQ(KyCountedService::constructed.load(), 1);
    EXPECT_EQ(KyCountedService::setUp.load(), 1);
    for (int i = 0; i < threads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_TRUE(sawReady[i]) << "thread " << i << " saw the instance before its setup finished";
    }
    EXPECT_EQ(KyCountedService::instance(), seen[0]);
}

TEST(KySingleton, classWithoutSetupIsCreatedPlainly)
{
    KyPlainService *service = KySingleton<KyPlainService>::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->value, 42);
    EXPECT_EQ(KyPlainService::instance(), service);
}

TEST(KySingleton, throwingConstructorLeavesNoInstanceAndNextCallRetries)
{
    EXPECT_THROW(KyFragileService::instance(), std::runtime_error);
    EXPECT_EQ(KyFragileService::attempts.load(), 1);

    KyFragileService *service = nullptr;
    EXPECT_NO_THROW(service = KyFragileService::instance());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(KyFragileService::attempts.load(), 2);
    EXPECT_EQ(KyFragileService::instance(), service);
    EXPECT_EQ(KyFragileService::attempts.load(), 2);
}
