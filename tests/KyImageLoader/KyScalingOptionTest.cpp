#include "KyScalingOption.h"

#include <gtest/gtest.h>

namespace {

struct ScalingTextCase
{
    const char *name;
    const char *text;
    qint32 value;
    const char *encoded;
    const char *encodedCsv;
};

class KyScalingOptionTextTest : public testing::TestWithParam<ScalingTextCase>
{
};

TEST_P(KyScalingOptionTextTest, decodesAndEncodes)
{
    const ScalingTextCase &c = GetParam();
    const KyScalingOption option{QString::fromUtf8(c.text)};
    EXPECT_EQ(qint32(option.value()), c.value);
    EXPECT_EQ(option.encode(), QString::fromUtf8(c.encoded));
    EXPECT_EQ(option.encodeCSV(), QString::fromUtf8(c.encodedCsv));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KyScalingOptionTextTest,
    testing::Values(ScalingTextCase{"trailingBlank", "Smooth ", 1, "smooth", "smooth"},
                    ScalingTextCase{"capitals", "BICUBIC", 8, "bicubic", "bicubic"},
                    ScalingTextCase{"fast", "fast", 2, "fast", "fast"},
                    ScalingTextCase{"bilinear", " bilinear", 4, "bilinear", "bilinear"},
                    ScalingTextCase{"none", "none", 0, "none", ""},
                    // A combination has no keyword of its own.
                    ScalingTextCase{"combination", "fast,bilinear", 6, "", "fast, bilinear"},
                    // Unknown words and empty parts fall back to smooth.
                    ScalingTextCase{"empty", "", 1, "smooth", "smooth"},
                    ScalingTextCase{"unknownWord", "lanczos", 1, "smooth", "smooth"},
                    ScalingTextCase{"emptyPartAddsSmooth", "fast,", 3, "", "smooth, fast"}),
    [](const testing::TestParamInfo<ScalingTextCase> &info) { return info.param.name; });

TEST(KyScalingOptionTest, defaultIsNoneAndCopiesKeepTheValue)
{
    const KyScalingOption none;
    EXPECT_EQ(none.value(), SCALING_OPTION_NONE);
    EXPECT_FALSE(none.isValid());

    const KyScalingOption bicubic(SCALING_OPTION_BICUBIC);
    KyScalingOption copy(bicubic);
    EXPECT_EQ(copy.value(), SCALING_OPTION_BICUBIC);
    copy = none;
    EXPECT_EQ(copy.value(), SCALING_OPTION_NONE);
}

TEST(KyScalingOptionTest, everyMethodHasExactlyOneKeyword)
{
    const struct
    {
        KyScalingOptionEnum value;
        const char *keyword;
    } methods[] = {{SCALING_OPTION_NONE, "none"},
                   {SCALING_OPTION_SMOOTH, "smooth"},
                   {SCALING_OPTION_FAST, "fast"},
                   {SCALING_OPTION_BILINEAR, "bilinear"},
                   {SCALING_OPTION_BICUBIC, "bicubic"}};
    for (const auto &method : methods) {
        const KyScalingOption option(method.value);
        EXPECT_EQ(option.encode(), QString::fromUtf8(method.keyword));
        EXPECT_EQ(option.allPossibleKeywordsOneElement(), QStringList{QString::fromUtf8(method.keyword)});
        EXPECT_EQ(KyScalingOption(option.encode()).value(), method.value);
    }
}

} // namespace
