#include "KyBackgroundImageTarget.h"
#include "KyImageBackgroundPosition.h"

#include <gtest/gtest.h>

namespace {

TEST(KyImageBackgroundPositionTest, DetectsThePositionFromThePageAlignment)
{
    struct Case
    {
        const char *alignment;
        bool spans;
        KyImageBackgroundPositionEnum expected;
    };
    const Case cases[] = {
        {"leftpage", false, KyImageBackgroundPositionLeftOrTop},
        {"cover", false, KyImageBackgroundPositionLeftOrTop},
        {"top", false, KyImageBackgroundPositionLeftOrTop},
        {"rightpage", false, KyImageBackgroundPositionRightOrBottom},
        {"bottom", false, KyImageBackgroundPositionRightOrBottom},
        {"fullpage", false, KyImageBackgroundPositionBundle},
        {"middle", false, KyImageBackgroundPositionBundle},
        {"center", false, KyImageBackgroundPositionBundle},
        {"left,right", false, KyImageBackgroundPositionBundle},
        {"left", true, KyImageBackgroundPositionBundle},
        {"bottom", true, KyImageBackgroundPositionBundle},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.alignment) + (c.spans ? " spanning" : ""));
        const KyImageBackgroundPosition position(KyPageAlignment(QString::fromLatin1(c.alignment)), c.spans);
        EXPECT_EQ(position.value(), c.expected);
    }
    EXPECT_EQ(KyImageBackgroundPosition(KyPageAlignment(), false).value(), KyImageBackgroundPositionBundle);
}

TEST(KyImageBackgroundPositionTest, KeywordsDecodeToTheirOwnValuesAndUnknownToBundle)
{
    struct Case
    {
        const char *text;
        int value;
    };
    const Case cases[] = {
        {"center_or_spine", 2}, {"RIGHT_OR_BOTTOM", 4}, {" left_or_top ", 1}, {"BUNDLE", 8},
        {"", 8}, {"spine", 8}, {"LEFT_OR_TOP,RIGHT_OR_BOTTOM", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(int(KyImageBackgroundPosition(QString::fromLatin1(c.text)).value()), c.value);
    }
    EXPECT_EQ(KyImageBackgroundPosition(KyImageBackgroundPositionRightOrBottom).encode(),
              QStringLiteral("RIGHT_OR_BOTTOM"));
    EXPECT_EQ(int(KyImageBackgroundPosition().value()), 0);
}

TEST(KyBackgroundImageTargetTest, DefaultsToNoPageAcrossTheSpreadAndCopiesThePointer)
{
    const KyBackgroundImageTarget empty;
    EXPECT_EQ(empty.page(), nullptr);
    EXPECT_EQ(empty.position().value(), KyImageBackgroundPositionBundle);

    // Only the address matters: the target never looks into its page.
    int pageStandIn = 0;
    auto *page = reinterpret_cast<KyPage *>(&pageStandIn);
    KyBackgroundImageTarget target(page, KyImageBackgroundPosition(KyImageBackgroundPositionRightOrBottom));
    const KyBackgroundImageTarget copy = target;
    target.setPage(nullptr);
    target.setPosition(KyImageBackgroundPosition(KyImageBackgroundPositionLeftOrTop));
    EXPECT_EQ(copy.page(), page);
    EXPECT_EQ(copy.position().value(), KyImageBackgroundPositionRightOrBottom);
    EXPECT_EQ(target.page(), nullptr);
    EXPECT_EQ(target.position().value(), KyImageBackgroundPositionLeftOrTop);
}

} // namespace
