#include "KyFotoCacheSizeDescription.h"

#include <gtest/gtest.h>

namespace {

std::string describeSizes(const QList<KyFotoCacheSizeDescription> &sizes)
{
    std::string text;
    for (const KyFotoCacheSizeDescription &size : sizes) {
        if (!text.empty())
            text += ' ';
        text += size.isValid() ? std::to_string(size.width()) + 'x' + std::to_string(size.height()) : "full";
    }
    return text;
}

TEST(KyFotoCacheSizeDescriptionTest, classesAreTheFixedSquaresAndTheFullSize)
{
    EXPECT_EQ(QSize(FOTO_CACHE_SIZE_160), QSize(160, 160));
    EXPECT_EQ(QSize(FOTO_CACHE_SIZE_500), QSize(500, 500));
    EXPECT_EQ(QSize(FOTO_CACHE_SIZE_1000), QSize(1000, 1000));
    EXPECT_EQ(QSize(FOTO_CACHE_SIZE_2000), QSize(2000, 2000));
    EXPECT_EQ(QSize(FOTO_CACHE_SIZE_FULL), QSize(-1, -1));
    EXPECT_EQ(KyFotoCacheSizeDescription(), FOTO_CACHE_SIZE_FULL);
    EXPECT_EQ(describeSizes(KyFotoCacheSizeDescription::limitedCacheSizesSorted()),
              "160x160 500x500 1000x1000 2000x2000");

    // A size that is no class stays as it is.
    const KyFotoCacheSizeDescription odd(QSize(500, 400));
    EXPECT_EQ(QSize(odd), QSize(500, 400));
    EXPECT_NE(odd, FOTO_CACHE_SIZE_500);
    KyFotoCacheSizeDescription copy = FOTO_CACHE_SIZE_1000;
    copy = odd;
    EXPECT_EQ(copy, odd);
}

struct FittingCase
{
    const char *rowName;
    QSize wanted;
    bool allowFull;
    const char *expected;
};

void PrintTo(const FittingCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const FittingCase kFittingCases[] = {
    {"exactly160", {160, 160}, false, "160x160"},
    {"oneSideTooWideMovesUp", {161, 10}, false, "500x500"},
    {"oneSideTooHighMovesUp", {10, 501}, false, "1000x1000"},
    {"empty", {0, 0}, false, "160x160"},
    {"invalidFitsTheSmallest", {-1, -1}, true, "160x160"},
    {"exactly2000", {2000, 2000}, true, "2000x2000"},
    {"widerThan2000CappedWithoutFlag", {2001, 10}, false, "2000x2000"},
    {"widerThan2000FullWithFlag", {2001, 10}, true, "full"},
    {"higherThan2000CappedWithoutFlag", {10, 2001}, false, "2000x2000"},
    {"higherThan2000FullWithFlag", {10, 2001}, true, "full"},
};

class KyFotoCacheSizeFittingTest : public ::testing::TestWithParam<FittingCase>
{
};

TEST_P(KyFotoCacheSizeFittingTest, picksTheSmallestClassHoldingBothSides)
{
    const FittingCase &row = GetParam();
    EXPECT_EQ(describeSizes({KyFotoCacheSizeDescription::findSmallestFittingCacheSize(row.wanted, row.allowFull)}),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(KyFoto, KyFotoCacheSizeFittingTest, ::testing::ValuesIn(kFittingCases),
                         [](const ::testing::TestParamInfo<FittingCase> &info) { return std::string(info.param.rowName); });

struct FallbackCase
{
    const char *rowName;
    KyFotoCacheSizeDescription asked;
    const char *expected;
};

void PrintTo(const FallbackCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const FallbackCase kFallbackCases[] = {
    {"from160", KyFotoCacheSizeDescription(160), "500x500 1000x1000 2000x2000 full"},
    {"from500", KyFotoCacheSizeDescription(500), "1000x1000 160x160 2000x2000 full"},
    {"from1000", KyFotoCacheSizeDescription(1000), "500x500 full 2000x2000 160x160"},
    {"from2000", KyFotoCacheSizeDescription(2000), "1000x1000 full 500x500 160x160"},
    {"fromFull", KyFotoCacheSizeDescription(), "2000x2000 1000x1000 500x500 160x160"},
    {"fromNoClass", KyFotoCacheSizeDescription(750), "2000x2000 1000x1000 500x500 160x160"},
    {"fromNonSquareNearAClass", KyFotoCacheSizeDescription(QSize(500, 400)), "2000x2000 1000x1000 500x500 160x160"},
};

class KyFotoCacheSizeFallbackTest : public ::testing::TestWithParam<FallbackCase>
{
};

TEST_P(KyFotoCacheSizeFallbackTest, listsTheOtherFourClassesInFallbackOrder)
{
    const FallbackCase &row = GetParam();
    const QList<KyFotoCacheSizeDescription> fallbacks =
        KyFotoCacheSizeDescription::findSortedFallbackSizeDescriptions(row.asked);
    EXPECT_EQ(describeSizes(fallbacks), row.expected);
    EXPECT_FALSE(fallbacks.contains(row.asked));
}

INSTANTIATE_TEST_SUITE_P(KyFoto, KyFotoCacheSizeFallbackTest, ::testing::ValuesIn(kFallbackCases),
                         [](const ::testing::TestParamInfo<FallbackCase> &info) { return std::string(info.param.rowName); });

TEST(KyFotoCacheSizeDescriptionTest, containsSizesAndRectanglesWithinTheClass)
{
    const struct
    {
        const char *name;
        KyFotoCacheSizeDescription size;
        QSize probe;
        bool contains;
    } sizeCases[] = {
        {"same size", FOTO_CACHE_SIZE_500, {500, 500}, true},
        {"one side larger", FOTO_CACHE_SIZE_500, {501, 20}, false},
        {"smaller", FOTO_CACHE_SIZE_160, {100, 160}, true},
        {"full holds no real size", FOTO_CACHE_SIZE_FULL, {0, 0}, false},
        {"full holds the invalid size", FOTO_CACHE_SIZE_FULL, {-1, -1}, true},
    };
    for (const auto &row : sizeCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.size.contains(row.probe), row.contains);
    }

    const struct
    {
        const char *name;
        QRect probe;
        bool contains;
    } rectCases[] = {
        {"the whole class", {0, 0, 500, 500}, true},
        {"touching the far edges", {100, 100, 400, 400}, true},
        {"one pixel beyond the right edge", {1, 0, 500, 500}, false},
        {"starting left of the origin", {-1, 0, 10, 10}, false},
        {"inside", {10, 20, 30, 40}, true},
    };
    for (const auto &row : rectCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FOTO_CACHE_SIZE_500.contains(row.probe), row.contains);
    }
}

} // namespace
