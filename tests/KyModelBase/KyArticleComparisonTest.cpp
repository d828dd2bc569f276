#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"

#include <gtest/gtest.h>

namespace {

KyArticle comparedArticle(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

class KyArticleComparisonTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

// 7001 is a landscape A4 hardcover book of 24 pages on photo paper; the
// other articles differ from it as the row name says.
struct CompatibilityCase {
    const char *name;
    int first;
    int second;
    int criterion;
    bool compatible;
};

const CompatibilityCase compatibilityCases[] = {
    {"24 and 240 pages, tenfold", 7001, 7002, COMPARE_PAGE_COUNT_OR_TENFOLD, true},
    {"24 and 240 pages, double", 7001, 7002, COMPARE_PAGE_COUNT_OR_DOUBLE, false},
    {"24 and 240 pages, no page bit", 7001, 7002, 0, true},
    {"24 and 240 pages, equal count", 7001, 7002, COMPARE_PAGE_COUNT, false},
    {"equal count decides alone", 7001, 7002, COMPARE_PAGE_COUNT | COMPARE_PAGE_COUNT_OR_TENFOLD, false},
    {"same article, equal count", 7001, 7001, COMPARE_PAGE_COUNT, true},
    {"24 and 48 pages, double", 7001, 7003, COMPARE_PAGE_COUNT_OR_DOUBLE, true},
    {"24 and 48 pages, tenfold", 7001, 7003, COMPARE_PAGE_COUNT_OR_TENFOLD, false},
    {"tenfold overrides double", 7001, 7003, COMPARE_PAGE_COUNT_OR_TENFOLD | COMPARE_PAGE_COUNT_OR_DOUBLE, false},
    {"piece count and class bits add nothing", 7001, 7003, COMPARE_PIECE_COUNT | COMPARE_ARTICLE_CLASS, true},
    {"portrait, no criterion", 7001, 7004, 0, false},
    {"portrait, equal count", 7001, 7004, COMPARE_PAGE_COUNT, false},
    {"other cover, not compared", 7001, 7005, COMPARE_SIZE | COMPARE_PAPER_TYPE, true},
    {"other cover", 7001, 7005, COMPARE_COVER_TYPE, false},
    {"other paper, not compared", 7001, 7006, COMPARE_SIZE | COMPARE_COVER_TYPE, true},
    {"other paper", 7001, 7006, COMPARE_PAPER_TYPE, false},
    {"other size, not compared", 7001, 7007, COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE, true},
    {"other size", 7001, 7007, COMPARE_SIZE, false},
    {"other class", 7001, 7008, 0, false},
    {"spine against none", 7011, 7013, 0, false},
    {"both with spine", 7011, 7012, 0, true},
};

TEST_F(KyArticleComparisonTest, Compatibility)
{
    for (const CompatibilityCase &c : compatibilityCases) {
        SCOPED_TRACE(c.name);
        const KyProductComparationCriterion criterion{KyProductComparationCriterionEnum(c.criterion)};
        EXPECT_EQ(comparedArticle(c.first).isCompatible(comparedArticle(c.second), criterion), c.compatible);
        EXPECT_EQ(comparedArticle(c.second).isCompatible(comparedArticle(c.first), criterion), c.compatible) << "symmetric";
    }
}

TEST_F(KyArticleComparisonTest, VerySimilarArticlesShareSizeOrientationAndPaper)
{
    const KyArticle book = comparedArticle(7001);
    EXPECT_TRUE(book.isVerySimilarTo(comparedArticle(7005))) << "cover differs";
    EXPECT_TRUE(book.isVerySimilarTo(comparedArticle(7002))) << "page count differs";
    EXPECT_FALSE(book.isVerySimilarTo(comparedArticle(7004))) << "orientation";
    EXPECT_FALSE(book.isVerySimilarTo(comparedArticle(7006))) << "paper";
    EXPECT_FALSE(book.isVerySimilarTo(comparedArticle(7007))) << "size";
}

TEST_F(KyArticleComparisonTest, NameAwareOrder)
{
    struct Case {
        const char *name;
        KyArticle first;
        KyArticle second;
        bool less;
    };
    const Case cases[] = {
        {"48 before 240 by value", comparedArticle(7003), comparedArticle(7002), true},
        {"240 not before 48", comparedArticle(7002), comparedArticle(7003), false},
        {"24 before 48", comparedArticle(7001), comparedArticle(7003), true},
        {"equal names by id", comparedArticle(7001), comparedArticle(7004), true},
        {"equal names by id, reversed", comparedArticle(7004), comparedArticle(7001), false},
        {"no product: empty name first", KyArticle(), comparedArticle(7001), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.first.nameAwareLessThan(c.second), c.less);
    }
}

TEST_F(KyArticleComparisonTest, SpecialArticleClass)
{
    const KyArticle special = KyArticle::createFromProductType(KyProductType(QStringLiteral("PSVK")));
    ASSERT_EQ(special.articleId().id(), 7015);
    EXPECT_TRUE(special.specialArticleClass().isNull());
    EXPECT_TRUE(comparedArticle(7015).specialArticleClass().isNull());

    KyArticle withVariants = special;
    withVariants.setSelectedVariants(KyArticleVariants(QStringLiteral("cover"), QStringLiteral("linen")));
    const KyArticleClass every(KyArticleClassEnum(~qint64(0)));
    EXPECT_EQ(withVariants.specialArticleClass(), every) << "selected variants never match";
    EXPECT_EQ(comparedArticle(7001).specialArticleClass(), every);
}

TEST_F(KyArticleComparisonTest, ClassRules)
{
    struct Case {
        const char *name;
        int id;
        bool fotosForShopCart;
        bool zdqKids;
        bool backgrounds;
        bool postCard;
        bool bookletCover;
        bool preAssembled;
    };
    const Case cases[] = {
        {"book", 1003, true, false, true, false, false, false},
        {"book without backgrounds, booklet cover", 7012, true, false, false, false, true, false},
        {"book with wire-o", 7013, true, true, true, false, false, false},
        {"calendar with wire-o", 1005, false, false, false, false, false, false},
        {"postcard", 7014, true, false, false, true, false, false},
        {"art print", 7020, true, false, false, false, false, false},
        {"slipcase", 1004, false, false, false, false, false, false},
        {"pre-assembled picture box", 61210, false, false, false, false, false, true},
        {"pre-assembled wooden stand", 61220, false, false, false, false, false, true},
        {"another pre-assembled article", 1009, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyArticle a = comparedArticle(c.id);
        EXPECT_EQ(a.requiresFotosForShopCart(), c.fotosForShopCart);
        EXPECT_EQ(a.isZDQKids(), c.zdqKids);
        EXPECT_EQ(a.canHaveBackgrounds(), c.backgrounds);
        EXPECT_EQ(a.isPostCard(), c.postCard);
        EXPECT_EQ(a.hasBookletCover(), c.bookletCover);
        EXPECT_EQ(a.isKnownPreAssembled(), c.preAssembled);
    }
    EXPECT_TRUE(comparedArticle(61210).isPreAssembledPictureBox());
    EXPECT_FALSE(comparedArticle(61210).isPreAssembledWoodenStand());
    EXPECT_TRUE(comparedArticle(61220).isPreAssembledWoodenStand());
    EXPECT_FALSE(comparedArticle(61220).isPreAssembledPictureBox());
}

} // namespace
