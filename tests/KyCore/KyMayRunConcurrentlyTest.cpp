#include "KyMayRunConcurrently.h"

#include "KyTestThreads.h"

#include <gtest/gtest.h>

namespace {

TEST(KyMayRunConcurrently, OnlyAnotherThreadBeforeABusyPoolWorksAlone)
{
    EXPECT_TRUE(kyMayRunConcurrently());
    EXPECT_TRUE(KyTest::onOtherThread([] { return kyMayRunConcurrently(); }));
    KyTest::SaturatedPool busy;
    EXPECT_TRUE(kyMayRunConcurrently());
    EXPECT_FALSE(KyTest::onOtherThread([] { return kyMayRunConcurrently(); }));
}

} // namespace
