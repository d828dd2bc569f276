#include "KyArticleTestCatalogue.h"
#include "KyConfiguredArticle.h"

#include <gtest/gtest.h>

namespace {

class KyConfiguredArticleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

const KyPageTypeEnum pageTypes[] = {KyPageTypeNormalPage, KyPageTypeFullCover, KyPageTypeSpine};

TEST_F(KyConfiguredArticleTest, CustomSizeServesEveryPageLandscape)
{
    const KyArticle book = KyArticle::createFromArticleId(KyArticleId(1001));
    for (const QSize &custom : {QSize(300, 200), QSize(200, 300)}) {
        SCOPED_TRACE(custom.width());
        const KyConfiguredArticle configured(book, custom);
        EXPECT_TRUE(configured.hasCustomSize());
        EXPECT_EQ(configured.articleCustomSize(), QSize(300, 200));
        for (KyPageTypeEnum pageType : pageTypes) {
            for (int index : {-1, 0, 7}) {
                EXPECT_EQ(configured.usablePrintSize(KyPageType(pageType), index), QSize(300, 200));
                // Callers holding the base class must see the custom size too.
                const KyArticle &asArticle = configured;
                EXPECT_EQ(asArticle.usablePrintSize(KyPageType(pageType), index), QSize(300, 200));
            }
        }
        EXPECT_EQ(configured.article(), book);
        EXPECT_EQ(configured.article().usablePrintSize(KyPageType(KyPageTypeNormalPage), -1), QSize(3000, 2000));
    }
}

TEST_F(KyConfiguredArticleTest, WithoutCustomSizeTheArticleDecides)
{
    const KyArticle book = KyArticle::createFromArticleId(KyArticleId(1001));
    const KyConfiguredArticle configured(book);
    EXPECT_FALSE(configured.hasCustomSize());
    EXPECT_FALSE(configured.articleCustomSize().isValid());
    for (KyPageTypeEnum pageType : pageTypes)
        EXPECT_EQ(configured.usablePrintSize(KyPageType(pageType), -1), book.usablePrintSize(KyPageType(pageType), -1));
    EXPECT_EQ(configured.usablePrintSize(KyPageType(KyPageTypeNormalPage), -1), QSize(3000, 2000));

    const KyConfiguredArticle none;
    EXPECT_TRUE(none.isNullArticle());
    EXPECT_FALSE(none.hasCustomSize());
}

TEST_F(KyConfiguredArticleTest, CopiesKeepArticleAndSize)
{
    const KyConfiguredArticle original(KyArticle::createFromArticleId(KyArticleId(1001)), QSize(400, 500));
    KyConfiguredArticle copy(original);
    EXPECT_EQ(copy.articleCustomSize(), QSize(500, 400));
    EXPECT_EQ(copy.articleId().id(), 1001);

    KyConfiguredArticle assigned;
    assigned = std::move(copy);
    EXPECT_EQ(assigned.articleCustomSize(), QSize(500, 400));
    EXPECT_EQ(assigned.articleId().id(), 1001);
}

} // namespace
