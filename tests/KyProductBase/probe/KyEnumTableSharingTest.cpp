#include "KyPageContext.h"
#include "KyProductBaseProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// The keyword table of an enumeration is created once per process, however
// many libraries use the enumeration: the test executable, the probe library
// and the vocabulary library itself all reach the same one.
TEST(KyEnumTableSharingTest, OneKeywordTablePerProcess)
{
    constexpr int threadCount = 8;
    std::vector<const void *> seen(threadCount, nullptr);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            // Half ask through the probe library, half from here, all at once.
            seen[i] = (i % 2) ? kyPageTypeTableSeenFromProbe() : KyPageTypeProbe().table();
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();

    ASSERT_NE(seen[0], nullptr);
    for (int i = 1; i < threadCount; ++i)
        EXPECT_EQ(seen[i], seen[0]) << "thread " << i;
    EXPECT_EQ(KyPageTypeProbe::fillCount(), 1);
    EXPECT_EQ(kyPageTypeTableSeenFromProbe(), KyPageTypeProbe().table());

    // Encoded inside the vocabulary library: it reads the table the probe filled.
    EXPECT_EQ(KyPageContext(KyPageType(), KyPageAlignment(KyPageAlignmentLeft)).dump(), "probe left");
}
