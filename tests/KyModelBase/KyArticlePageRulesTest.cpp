#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"

#include <gtest/gtest.h>

namespace {

KyArticle article(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

class KyArticlePageRulesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

struct PageCountCase
{
    const char *name;
    int articleId;
    unsigned minPages;
    unsigned maxPages;
    unsigned increment;
};

// 26 to 130 in the catalogue throughout; what differs is the page package,
// the class and the pages production adds.
const PageCountCase kPageCountCases[] = {
    {"production pages shift the range", 1001, 24, 128, 2},
    {"shift to zero pages is not made", 1002, 26, 130, 2},
    {"no page package fixes the minimum", 1003, 26, 26, 2},
    {"slipcase keeps its range without package", 1004, 1, 3, 1},
};

TEST_F(KyArticlePageRulesTest, PageCountOrganization)
{
    for (const PageCountCase &c : kPageCountCases) {
        SCOPED_TRACE(c.name);
        const KyArticle a = article(c.articleId);
        EXPECT_EQ(a.minPages(), c.minPages);
        EXPECT_EQ(a.maxPages(), c.maxPages);
        EXPECT_EQ(a.pageIncrement(), c.increment);
    }
}

TEST_F(KyArticlePageRulesTest, ValidPageCountsFollowTheShiftedRangeAndStep)
{
    const KyArticle book = article(1001);
    EXPECT_TRUE(book.isValidPageCount(24));
    EXPECT_TRUE(book.isValidPageCount(26));
    EXPECT_TRUE(book.isValidPageCount(128));
    EXPECT_FALSE(book.isValidPageCount(25));
    EXPECT_FALSE(book.isValidPageCount(130));
    EXPECT_TRUE(book.needsStoryboard());
    EXPECT_FALSE(article(1004).needsStoryboard()) << "a minimum of one page";
}

TEST_F(KyArticlePageRulesTest, Duplex)
{
    const struct
    {
        const char *name;
        int articleId;
        bool duplex;
    } cases[] = {
        {"simplex with wire-o cover", 1005, true},
        {"simplex with another cover", 1006, false},
        {"multi-page, not simplex", 1007, true},
        {"book", 1001, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(article(c.articleId).isDuplex(), c.duplex);
    }
}

TEST_F(KyArticlePageRulesTest, IconSizesFollowTheSpread)
{
    const KyArticle book = article(1001);
    ASSERT_DOUBLE_EQ(book.widthByHeight(), 1.5);
    EXPECT_EQ(book.optimumIconSize(200), QSize(200, 66)) << "two pages side by side";
    EXPECT_EQ(book.optimumIconSizeSinglePage(200), QSize(200, 133));
    EXPECT_EQ(book.usablePrintSizeForBackgroundTemplate(false), QSize(3000, 2000));
    EXPECT_EQ(book.usablePrintSizeForBackgroundTemplate(true), QSize(6000, 2000));
    EXPECT_DOUBLE_EQ(book.backgroundRatio(), 3.0);

    // A duplex calendar with vertical pages shows them above each other.
    const KyArticle calendar = article(1007);
    ASSERT_DOUBLE_EQ(calendar.widthByHeight(), 2.0);
    EXPECT_EQ(calendar.optimumIconSize(200), QSize(200, 200));
    EXPECT_EQ(calendar.usablePrintSizeForBackgroundTemplate(true), QSize(2000, 1000)) << "not a book";
}

TEST_F(KyArticlePageRulesTest, VisibleSizeLeavesOutTheFrame)
{
    EXPECT_EQ(article(1008).visibleSizeInPixel(KyPageType(KyPageTypeNormalPage)), QSize(1440, 1010));
    EXPECT_EQ(article(1008).usableSize(), QSize(1480, 1050));
}

TEST_F(KyArticlePageRulesTest, StoryboardsPerProduct)
{
    const KyArticle cards = article(1008);
    EXPECT_EQ(cards.pagesPerProduct(), 12);
    EXPECT_TRUE(cards.useTwoStoryBoards());
    EXPECT_EQ(article(1005).pagesPerProduct(), 13);
    EXPECT_FALSE(article(1005).useTwoStoryBoards());
}

// A definition without sizes and without products must not divide by zero.
TEST_F(KyArticlePageRulesTest, NoSizeAndNoProductsGiveUsableNumbers)
{
    for (const KyArticle &a : {article(1010), KyArticle()}) {
        SCOPED_TRACE(a.articleId().id());
        EXPECT_EQ(a.widthByHeight(), 0.0);
        EXPECT_EQ(a.backgroundRatio(), 0.0);
        EXPECT_EQ(a.optimumIconSize(120), QSize(120, 120));
        EXPECT_EQ(a.optimumIconSizeSinglePage(120), QSize(120, 120));
        EXPECT_FALSE(a.useTwoStoryBoards());
    }
    EXPECT_EQ(article(1010).pagesPerProduct(), 4);
}

TEST_F(KyArticlePageRulesTest, FoldSafetyMargin)
{
    EXPECT_EQ(article(1002).foldSafetyMargin(), 15) << "given by the product type";
    EXPECT_EQ(article(1008).foldSafetyMargin(), 0) << "no margin and no binding shade";
    const KyArticle book = article(1001);
    const int fromOrientation = book.orientation().foldMargin(3000);
    EXPECT_GT(fromOrientation, 0);
    EXPECT_EQ(book.foldSafetyMargin(), fromOrientation);
    EXPECT_EQ(KyArticle(book).foldSafetyMargin(), fromOrientation) << "copied with the record";
}

TEST_F(KyArticlePageRulesTest, SceneButtonsNeedABookWithPagePackage)
{
    EXPECT_TRUE(article(1001).hasAddOrRemoveScenesButtons());
    EXPECT_FALSE(article(1003).hasAddOrRemoveScenesButtons()) << "no page package";
    EXPECT_FALSE(article(1004).hasAddOrRemoveScenesButtons()) << "slipcase";
}

TEST_F(KyArticlePageRulesTest, OnlyOneBookStartsWithALeftPage)
{
    EXPECT_TRUE(article(6001).startsWithLeftPage());
    EXPECT_FALSE(article(1001).startsWithLeftPage()) << "another lay-flat book";
    EXPECT_FALSE(KyArticle().startsWithLeftPage());
}

} // namespace
