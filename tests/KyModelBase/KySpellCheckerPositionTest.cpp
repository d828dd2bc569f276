#include "KySpellCheckerPosition.h"

#include <gtest/gtest.h>

namespace {

TEST(KySpellCheckerPositionTest, ContainsBothEndsOfTheWord)
{
    const KySpellCheckerPosition word(5, 3);
    struct Case
    {
        int index;
        bool contained;
    };
    const Case cases[] = {{4, false}, {5, true}, {6, true}, {7, true}, {8, true}, {9, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(word.contains(c.index), c.contained);
    }
}

TEST(KySpellCheckerPositionTest, ValidOnlyWithAStartAndALength)
{
    struct Case
    {
        const char *name;
        KySpellCheckerPosition position;
        bool valid;
    };
    const Case cases[] = {
        {"unset", KySpellCheckerPosition(), false},
        {"start of the text", KySpellCheckerPosition(0, 4), true},
        {"empty word", KySpellCheckerPosition(3, 0), false},
        {"no start", KySpellCheckerPosition(-1, 4), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.position.isValid(), c.valid);
    }
    EXPECT_EQ(KySpellCheckerPosition().start(), -1);
    EXPECT_EQ(KySpellCheckerPosition().length(), 0);
}

TEST(KySpellCheckerPositionTest, EqualWhenStartAndLengthAgree)
{
    EXPECT_EQ(KySpellCheckerPosition(2, 4), KySpellCheckerPosition(2, 4));
    EXPECT_NE(KySpellCheckerPosition(2, 4), KySpellCheckerPosition(2, 5));
    EXPECT_NE(KySpellCheckerPosition(2, 4), KySpellCheckerPosition(3, 4));
}

} // namespace
