#include "KyTextGrowthStrategy.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

struct GrowthCase
{
    const char *name;
    const char *attribute; // nullptr: no attribute at all
    int value;
    const char *written; // nullptr: no attribute written
};

class KyTextGrowthStrategyTest : public testing::TestWithParam<GrowthCase>
{
};

TEST_P(KyTextGrowthStrategyTest, ReadsAndWritesTheAttribute)
{
    const GrowthCase &c = GetParam();
    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("textarea"));
    document.appendChild(area);
    if (c.attribute)
        area.setAttribute(QStringLiteral("growthStrategy"), QString::fromLatin1(c.attribute));

    const KyTextGrowthStrategy strategy(area);
    EXPECT_EQ(int(strategy.value()), c.value);

    QDomElement target = document.createElement(QStringLiteral("written"));
    strategy.toXml(target);
    if (c.written) {
        ASSERT_TRUE(target.hasAttribute(QStringLiteral("growthStrategy")));
        EXPECT_EQ(target.attribute(QStringLiteral("growthStrategy")), QString::fromLatin1(c.written));
        EXPECT_FALSE(strategy.isDefault());
    } else {
        EXPECT_FALSE(target.hasAttribute(QStringLiteral("growthStrategy")));
        EXPECT_TRUE(strategy.isDefault());
    }
}

const GrowthCase kGrowthCases[] = {
    {"absent", nullptr, 2, nullptr},
    {"empty", "", 2, nullptr},
    {"fixed_any_case", "FiXeD", 4, "fixed"},
    {"no_growth_alias", "nogrowth", 4, "fixed"},
    {"none_alias", "none", 4, "fixed"},
    {"shrink_text_alias", " shrinkText ", 4, "fixed"},
    {"horizontal", "horizontal", 1, "horizontal"},
    {"vertical", "vertical", 2, nullptr},
    {"client", "client", 2, nullptr},
    {"client_default", "CLIENTDEFAULT", 2, nullptr},
    {"unknown_word_is_default", "sideways", 2, nullptr},
    // Two bits have no keyword of their own, so the value is kept but written
    // as the empty text.
    {"combination", "horizontal,fixed", 5, ""},
    {"vertical_and_horizontal", "horizontal,vertical", 3, ""},
};

INSTANTIATE_TEST_SUITE_P(Keywords, KyTextGrowthStrategyTest, testing::ValuesIn(kGrowthCases),
                         [](const testing::TestParamInfo<GrowthCase> &info) { return std::string(info.param.name); });

TEST(KyTextGrowthStrategyDefaultTest, ZeroAndVerticalAreDefault)
{
    EXPECT_EQ(KyTextGrowthStrategy().value(), TextGrowthVertical);
    EXPECT_TRUE(KyTextGrowthStrategy(KyTextGrowthStrategyEnum(0)).isDefault());
    EXPECT_TRUE(KyTextGrowthStrategy(TextGrowthVertical).isDefault());
    EXPECT_FALSE(KyTextGrowthStrategy(TextGrowthHorizontal).isDefault());
    EXPECT_FALSE(KyTextGrowthStrategy(KyTextGrowthStrategyEnum(TextGrowthVertical | TextGrowthFixed)).isDefault());
}

} // namespace
