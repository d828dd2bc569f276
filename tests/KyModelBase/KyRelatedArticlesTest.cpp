#include "KyArticleList.h"
#include "KyArticleListFixtures.h"
#include "KyArticleTestCatalogue.h"

#include <gtest/gtest.h>

namespace {

using KyArticleFixtures::byId;
using KyArticleFixtures::idsOf;
using KyArticleFixtures::idSetOf;

class KyRelatedArticlesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }

    // FB40: video add-ons 6101 (no price), 6103 and 6102; required add-ons
    // 6102, the gift box 2002 and 9999 (not in the catalogue); linked to
    // 1001 and 9998 (not in the catalogue).
    static KyArticle twin() { return byId(6001); }
};

TEST_F(KyRelatedArticlesTest, MostEquivalentArticleIsItselfOrOfItsFamily)
{
    // The book 1001 and the slipcase 1004 are one family; 1002 has none.
    const struct
    {
        const char *name;
        KyArticle article;
        const char *articleClass;
        int expectedId;
    } cases[] = {
        {"ofItsOwnClass", byId(1001), "book", 1001},
        {"anotherOfItsOwnClass", byId(1005), "normal_calendar", 1005},
        {"theFamilysSlipcase", byId(1001), "slipcase", 1004},
        {"theFamilysBook", byId(1004), "book", 1001},
        {"aClassNoneOfTheFamilyHas", byId(1001), "normal_calendar", 0},
        {"withoutFamily", byId(1002), "slipcase", 0},
        {"defaultArticle", KyArticle(), "book", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyArticle found = c.article.findMostEquivalentArticle(KyArticleClass(QString::fromUtf8(c.articleClass)));
        EXPECT_EQ(found.isValid(), c.expectedId != 0);
        if (c.expectedId != 0) {
            EXPECT_EQ(found.articleId().id(), c.expectedId);
        }
    }
}

TEST_F(KyRelatedArticlesTest, AddOnsAndMasterArticlesComeFromTheCatalogue)
{
    const KyArticleClass video(KyArticleClassVideoAddOn);
    EXPECT_EQ(idsOf(twin().findDependentArticles(video)), (QVector<int>{6101, 6103, 6102}));
    EXPECT_TRUE(byId(1001).findDependentArticles(video).isEmpty());

    EXPECT_EQ(idsOf(twin().requiredAddOns(video)), QVector<int>{6102});
    EXPECT_EQ(idsOf(twin().requiredAddOns(KyArticleClass(KyArticleClassGiftBoxAddOn))), QVector<int>{2002});
    EXPECT_EQ(idSetOf(twin().requiredAddOns()), (QSet<int>{6102, 2002, 9999}));
    EXPECT_TRUE(byId(1001).requiredAddOns().isEmpty());

    EXPECT_EQ(idSetOf(twin().masterArticles()), (QSet<int>{1001, 9998}));
    EXPECT_TRUE(KyArticle().masterArticles().isEmpty());
}

TEST_F(KyRelatedArticlesTest, QrCodePriceNamesTheCheapestPricedVideo)
{
    // 6101 comes first and has no price; it must not be offered for nothing.
    EXPECT_EQ(twin().describeQrCodePrice(),
              QStringLiteral("Video HD ab ") + KyMoney(299, QStringLiteral("EUR")).fullText(true, false, false));
    EXPECT_TRUE(byId(1001).describeQrCodePrice().isEmpty());
    EXPECT_TRUE(KyArticle().describeQrCodePrice().isEmpty());
}

TEST_F(KyRelatedArticlesTest, CompatibleArticlesAreConvertibleTwins)
{
    const KyArticle fb20 = byId(1001);
    const KyArticleList any = fb20.compatibleArticles(KyProductComparationCriterion());
    EXPECT_TRUE(any.containsArticleId(KyArticleId(1001))) << "itself";
    EXPECT_TRUE(any.containsArticleId(KyArticleId(6001)));
    EXPECT_TRUE(any.containsArticleId(KyArticleId(6002)));
    EXPECT_FALSE(any.containsArticleId(KyArticleId(6003))) << "not convertible";
    EXPECT_FALSE(any.containsArticleId(KyArticleId(6004))) << "no spine, portrait";
    EXPECT_FALSE(any.containsArticleId(KyArticleId(6201)));

    const KyArticleList sameSize = fb20.compatibleArticlesWithTheSameSize();
    EXPECT_EQ(sameSize, fb20.compatibleArticles(KyProductComparationCriterion(COMPARE_SIZE)));
    EXPECT_TRUE(sameSize.containsArticleId(KyArticleId(6001)));
    EXPECT_FALSE(sameSize.containsArticleId(KyArticleId(6002))) << "A5";

    const KyArticleList long_ = fb20.compatibleArticlesWithMinAvailablePageCount(KyProductComparationCriterion(), 100);
    EXPECT_TRUE(long_.containsArticleId(KyArticleId(6001)));
    EXPECT_FALSE(long_.containsArticleId(KyArticleId(6002))) << "at most 90 pages";

    const KyArticle other = byId(6002).firstCompatibleArticle(KyProductComparationCriterion());
    EXPECT_TRUE(other.isValid());
    EXPECT_NE(other, byId(6002));
    EXPECT_TRUE(any.contains(other));
}

TEST_F(KyRelatedArticlesTest, ArticleWithoutTwinHasNoOtherCompatibleArticle)
{
    const KyArticle booklet = byId(6004);
    EXPECT_EQ(idsOf(booklet.compatibleArticles(KyProductComparationCriterion())), QVector<int>{6004});
    EXPECT_TRUE(booklet.firstCompatibleArticle(KyProductComparationCriterion()).isNullArticle());
}

TEST_F(KyRelatedArticlesTest, NotConvertibleArticleHasNoCompatibleArticles)
{
    const KyArticle locked = byId(6003);
    ASSERT_FALSE(locked.isConvertable());
    // Its twins would pass every test but the conversion flag.
    const KyProductComparationCriterion strict(KyProductComparationCriterionEnum(COMPARE_SIZE | COMPARE_COVER_TYPE));
    ASSERT_TRUE(byId(6001).isCompatible(locked, strict));
    for (const KyProductComparationCriterionEnum criterion :
         {KyProductComparationCriterionNone, COMPARE_SIZE, COMPARE_COVER_TYPE, COMPARE_PAGE_COUNT}) {
        SCOPED_TRACE(criterion);
        EXPECT_TRUE(locked.compatibleArticles(KyProductComparationCriterion(criterion)).isEmpty());
        EXPECT_TRUE(locked.firstCompatibleArticle(KyProductComparationCriterion(criterion)).isNullArticle());
    }
    EXPECT_TRUE(locked.compatibleArticlesWithTheSameSize().isEmpty());
}

} // namespace
