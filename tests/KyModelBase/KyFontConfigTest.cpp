#include "KyFontConfig.h"
#include "KyFontTestEnvironment.h"

#include <gtest/gtest.h>

namespace {
struct ConfigCase
{
    const char *name;
    const char *attributes; // null: no configuration file at all
    const char *fallback;
    bool onlyPretested;
    bool spotColorFromFolder;
    bool testNew;
};

const ConfigCase configCases[] = {
    {"noFile", nullptr, "Arezzo", false, true, false},
    {"noAttributes", "", "Arezzo", false, true, false},
    {"everyAttribute",
     R"(defaultSpotColorFontFallback="Some Family" onlyPretestedFontsAllowed="true" )"
     R"(spotColorFontsFromResourceFolder="false" testNewFonts="true")",
     "Some Family", true, false, true},
    // The flag is stored under another name than the query's.
    {"queryNameIsNoAttribute", R"(readSupportedSpotColorFontsFromMerrowinFolder="false")", "Arezzo", false, true,
     false},
};

std::string nameOf(const ::testing::TestParamInfo<ConfigCase> &info)
{
    return info.param.name;
}

class KyFontConfigTest : public ::testing::TestWithParam<ConfigCase>
{
};
} // namespace

TEST_P(KyFontConfigTest, readsTheFontTesterNodeWithItsDefaults)
{
    const ConfigCase &row = GetParam();
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    if (row.attributes) {
        ASSERT_NO_FATAL_FAILURE(environment.writeConfiguration(row.attributes));
    }

    const KyFontConfig *config = KyFontConfig::instance();
    EXPECT_EQ(config->defaultSpotColorFontFallback(), QString::fromUtf8(row.fallback));
    EXPECT_EQ(config->onlyPretestedFontsAllowed(), row.onlyPretested);
    EXPECT_EQ(config->readSupportedSpotColorFontsFromMerrowinFolder(), row.spotColorFromFolder);
    EXPECT_EQ(config->testNewFonts(), row.testNew);
    EXPECT_EQ(KyFontTester::instance()->defaultSpotColorFontFallback(), QString::fromUtf8(row.fallback));
}

INSTANTIATE_TEST_SUITE_P(Rules, KyFontConfigTest, ::testing::ValuesIn(configCases), nameOf);
