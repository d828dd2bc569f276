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

} // namespace
