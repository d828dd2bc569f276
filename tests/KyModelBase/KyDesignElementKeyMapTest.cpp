#include "KyDesignElementKeyMapOSRP.h"
#include "KyDesignElementKeyMapOrderTxt.h"

#include <gtest/gtest.h>

namespace {

struct KeyMapCase
{
    const char *name;
    int kind;
    KyDesignPropertyKey key;
    const char *orderTxt; // "" for no keyword
    const char *osrp;
};

const KeyMapCase kKeyMapCases[] = {
    {"background_id", 1, PROPERTY_KEY_ID, "background", "background"},
    {"background_hue", 1, PROPERTY_KEY_HUE, "hue", "hue"},
    {"background_fading", 1, PROPERTY_KEY_FADING, "fading", "fading"},
    {"background_spotcolor", 1, PROPERTY_KEY_SPOTCOLOR, "", "spotcolor"},
    {"background_spotid", 1, PROPERTY_KEY_SPOTID, "", "spotid"},
    {"background_variant", 1, PROPERTY_KEY_VARIANT, "", ""},
    {"layout_id", 8, PROPERTY_KEY_ID, "layout", "layout"},
    {"layout_modified", 8, PROPERTY_KEY_MODIFIED, "modified", "modified"},
    {"clipart_id", 2, PROPERTY_KEY_ID, "clipart", "clipart"},
    {"passepartout_id", 16, PROPERTY_KEY_ID, "passepartout", "passepartout"},
    {"style_id", 2048, PROPERTY_KEY_ID, "style", "style"},
    {"style_variant", 2048, PROPERTY_KEY_STYLE_VARIANT, "", "variant"},
    {"content_id", 4, PROPERTY_KEY_ID, "template", "template"},
    {"content_variant", 4, PROPERTY_KEY_VARIANT, "variant", "variant"},
    {"content_stylesheet", 4, PROPERTY_KEY_STYLESHEET, "stylesheet", "stylesheet"},
    {"theme_id", 64, PROPERTY_KEY_ID, "theme", "theme"},
    {"combined_kind", 3, PROPERTY_KEY_ID, "", ""},
    {"no_kind", 0, PROPERTY_KEY_ID, "", ""},
    {"frame_id", 128, PROPERTY_KEY_ID, "", ""},
};

class KyDesignElementKeyMapTest : public ::testing::TestWithParam<KeyMapCase>
{
};

TEST_P(KyDesignElementKeyMapTest, LooksUpExactPairs)
{
    const KeyMapCase &c = GetParam();
    const KyJigType kind(static_cast<KyJigTypeEnum>(c.kind));
    EXPECT_EQ(KyDesignElementKeyMapOrderTxt().value(kind, c.key), QString::fromLatin1(c.orderTxt));
    EXPECT_EQ(KyDesignElementKeyMapOSRP().value(kind, c.key), QString::fromLatin1(c.osrp));
}

INSTANTIATE_TEST_SUITE_P(Pairs, KyDesignElementKeyMapTest, ::testing::ValuesIn(kKeyMapCases),
                         [](const ::testing::TestParamInfo<KeyMapCase> &info) { return std::string(info.param.name); });

TEST(KyDesignElementKeyMapCopyTest, CopiesKeepTheFilling)
{
    const KyDesignElementKeyMapAbstract empty;
    EXPECT_TRUE(empty.value(KyJigType(KyJigTypeBackground), PROPERTY_KEY_ID).isEmpty());
    KyDesignElementKeyMapAbstract copy = KyDesignElementKeyMapOSRP();
    EXPECT_EQ(copy.value(KyJigType(KyJigTypeBackground), PROPERTY_KEY_SPOTID), QStringLiteral("spotid"));
    copy = empty;
    EXPECT_TRUE(copy.value(KyJigType(KyJigTypeBackground), PROPERTY_KEY_SPOTID).isEmpty());
}

} // namespace
