#include "KyCachingOption.h"

#include <gtest/gtest.h>

TEST(KyCachingOptionTest, matchesAnyOfTheGivenBits)
{
    const KyCachingOption common(CACHING_OPTION_COMMON);
    EXPECT_EQ(common.value(), 13);
    const struct
    {
        int bits;
        bool matches;
    } cases[] = {
        {CACHING_OPTION_USE_CACHE, true},
        {CACHING_OPTION_FOLLOW_COPIES, true},
        {CACHING_OPTION_ALLOW_ALTERNATIVE, true},
        {CACHING_OPTION_DO_NOT_LOAD, false},
        {CACHING_OPTION_FORCE_JOB, false},
        {CACHING_OPTION_DO_NOT_LOAD | CACHING_OPTION_USE_CACHE, true},
        {2, false},
        {CACHING_OPTION_NONE, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.bits);
        EXPECT_EQ(common.matches(row.bits), row.matches);
    }

    KyCachingOption option;
    EXPECT_EQ(option.value(), 0);
    option |= CACHING_OPTION_DO_NOT_LOAD;
    option |= CACHING_OPTION_FORCE_JOB;
    EXPECT_TRUE(option.matches(CACHING_OPTION_FORCE_JOB));
    EXPECT_EQ(option.without(CACHING_OPTION_FORCE_JOB), KyCachingOption(CACHING_OPTION_DO_NOT_LOAD));
    EXPECT_NE(option, KyCachingOption(CACHING_OPTION_DO_NOT_LOAD));
    EXPECT_EQ(qHash(KyCachingOption(13)), qHash(common));
}
