#include "KyArticleTestCatalogue.h"
#include "KyLegacyProductContext.h"

#include <gtest/gtest.h>

namespace {

TEST(KyLegacyProductContextTest, AProductWithoutSuccessorGivesNoValidArticle)
{
    ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue());
    const KyArticle current = KyArticle::createFromProductType(KyProductType(QStringLiteral("FB20")));
    ASSERT_TRUE(current.isValid());

    const KyArticle replacement = KyLegacyProductContext::findReplacementArticle(current);
    EXPECT_FALSE(replacement.isValid());
    EXPECT_EQ(replacement, KyArticle::createFromProductType(KyProductType()));
    EXPECT_EQ(KyLegacyProductContext().replacedByArticle(), replacement);
}

struct ReplacementCase
{
    const char *name;
    const char *withdrawn;
    int successorId;
};

void PrintTo(const ReplacementCase &c, std::ostream *os)
{
    *os << c.name;
}

// The withdrawn types are in the legacy product files only; their successors
// are catalogue articles.
const ReplacementCase replacementCases[] = {
    {"hardcoverByTheLandscapeBook", "FB19", 1001},
    {"withdrawnWithoutSuccessor", "FB17", 0},
    {"currentType", "FB21", 0},
    {"unknownType", "FB99", 0},
};

class KyLegacyProductReplacement : public ::testing::TestWithParam<ReplacementCase>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

TEST_P(KyLegacyProductReplacement, TheLegacyFilesNameTheSuccessor)
{
    const ReplacementCase &c = GetParam();
    const KyArticle withdrawn = KyArticle::createFromProductType(KyProductType(QString::fromUtf8(c.withdrawn)));
    const KyArticle replacement = KyLegacyProductContext::findReplacementArticle(withdrawn);
    if (c.successorId == 0) {
        EXPECT_FALSE(replacement.isValid());
        EXPECT_EQ(replacement, KyArticle::createFromProductType(KyProductType()));
    } else {
        EXPECT_TRUE(replacement.isValid());
        EXPECT_EQ(replacement.articleId().id(), c.successorId);
    }
}

INSTANTIATE_TEST_SUITE_P(KyLegacyProductContext, KyLegacyProductReplacement, ::testing::ValuesIn(replacementCases),
                         [](const ::testing::TestParamInfo<ReplacementCase> &info) { return info.param.name; });

} // namespace
