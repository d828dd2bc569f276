#include "KyArticleFactory.h"
#include "KyArticleList.h"
#include "KyArticleListFixtures.h"
#include "KyArticleTestCatalogue.h"
#include "KyProductClassificationGroup.h"

#include <QVector>

#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using KyArticleFixtures::byId;
using KyArticleFixtures::idsOf;
using KyArticleFixtures::idSetOf;

KyArticleList byIds(const QVector<int> &ids)
{
    KyArticleList list;
    for (int id : ids)
        list.append(byId(id));
    return list;
}

std::string text(const QVector<int> &ids)
{
    QStringList parts;
    for (int id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(',')).toStdString();
}

class KyArticleListTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

TEST_F(KyArticleListTest, StoredOrderTxtNamesKeepEveryMember)
{
    const QStringList names{QStringLiteral("FB20"), QStringLiteral("XX99"), QStringLiteral("KAL30")};
    const KyArticleList list(names);
    EXPECT_EQ(idsOf(list), (QVector<int>{1001, 0, 1005}));
    EXPECT_EQ(list.orderTxtNames(), names);
    EXPECT_EQ(list.toStringList(), (QStringList{QStringLiteral("FB20"), QStringLiteral("KAL30")}));
    EXPECT_EQ(list.visibleArticleNames().first(), QStringLiteral("Fotobuch A4 quer"));

    // Empty parts fall away; a blank stays part of the name it precedes.
    const KyArticleList csv = KyArticleList::buildFromCSVOrderTxtNames(QStringLiteral(",FB20,, KAL30,"));
    ASSERT_EQ(csv.size(), 2);
    EXPECT_EQ(csv.at(0).articleId(), KyArticleId(1001));
    EXPECT_EQ(csv.at(1).orderTxtName(), QStringLiteral(" KAL30"));
    EXPECT_FALSE(csv.at(1).isValid());
}

TEST_F(KyArticleListTest, BuildersReadTheCatalogue)
{
    const KyArticleList fromTypes(KyProductTypeList(
        QStringList{QStringLiteral("KAL30"), QStringLiteral("FB20"), QStringLiteral("KAL30")}));
    EXPECT_EQ(idSetOf(fromTypes), (QSet<int>{1001, 1005}));
    EXPECT_EQ(fromTypes.size(), 2);

    // A missing product keeps its place as the null article.
    const KyArticleList fromProducts = KyArticleFactory::instance()->createArticles(KyEmptyMeansAllSet<
        const KyProductAbstract *>{KyAPMDataBase::instance()->productAbstract(KyArticleId(6201)), nullptr});
    EXPECT_EQ(idSetOf(fromProducts), (QSet<int>{0, 6201}));
    EXPECT_EQ(fromProducts.size(), 2);

    KyArticleIdSet ids;
    ids << KyArticleId(1001) << KyArticleId(9999);
    const KyArticleList fromIds = KyArticleList::buildFromArticleIdSet(ids);
    EXPECT_EQ(idSetOf(fromIds), (QSet<int>{1001, 9999}));

    EXPECT_EQ(idsOf(KyArticleList::allArticlesInArticleClass(KyArticleClass(KyArticleClassPuzzle))),
              (QVector<int>{6201, 6202, 6203}));
    const KyArticleList books = KyArticleList::orderableArticlesForClass(KyArticleClass(KyArticleClassBook));
    EXPECT_TRUE(books.containsArticleId(KyArticleId(6001)));
    EXPECT_FALSE(books.containsArticleId(KyArticleId(6003))) << "not orderable";
    EXPECT_TRUE(KyArticleList::allArticlesInArticleClass(KyArticleClass(KyArticleClassBook))
                    .containsArticleId(KyArticleId(6003)));
    EXPECT_EQ(idsOf(KyArticleList::findExpressFeeArticles(KyShippingGroupId(1))), QVector<int>{3001});
    EXPECT_EQ(idSetOf(KyArticleList::findAllIn(KyProductClassificationGroup(QStringLiteral("Puzzle quer")))),
              (QSet<int>{6201, 6203}));

    // Class keywords give the orderable articles of the class; anything
    // else is an order-text name, known or not.
    const KyArticleList parsed =
        KyArticleList::parseArticleClassesOrProductTypes(QStringLiteral("puzzle,KAL30,,XX99"));
    EXPECT_EQ(idsOf(parsed), (QVector<int>{6201, 6202, 6203, 1005, 0}));
    EXPECT_EQ(parsed.last().orderTxtName(), QStringLiteral("XX99"));
}

struct FilterCase
{
    const char *name;
    std::function<KyArticleList(const KyArticleList &)> apply;
    QVector<int> expected;
};

TEST_F(KyArticleListTest, FiltersKeepTheOrderOfTheList)
{
    using L = KyArticleList;
    const KyArticleClass book(KyArticleClassBook);
    const FilterCase cases[] = {
        {"books", [&](const L &l) { return l.filter(book, true); }, {1001, 6001, 6002, 6003, 6004}},
        {"no books", [&](const L &l) { return l.filter(book, false); }, {1005, 6201}},
        {"price classes",
         [](const L &l) {
             return l.filter(KyPriceClassSet(QStringList{QStringLiteral("puzzle_a4"), QStringLiteral("book_a4_lf")}),
                             true);
         },
         {6001, 6201}},
        {"size class", [](const L &l) { return l.filter(KySpaceMagnitude(KySpaceMagnitude600)); },
         {1001, 6001, 6003, 6201}},
        {"no cover types", [](const L &l) { return l.filter(KyEmptyMeansAllSet<KyCoverType>()); },
         {1001, 6001, 6002, 6003, 6004, 1005, 6201}},
        {"cover types",
         [](const L &l) {
             return l.filter(KyEmptyMeansAllSet<KyCoverType>{KyCoverTypeHardcover, KyCoverTypeGift});
         },
         {1001, 6001, 6003, 6201}},
        {"no orientations", [](const L &l) { return l.filter(KyEmptyMeansAllSet<KyOrientation>()); },
         {1001, 6001, 6002, 6003, 6004, 1005, 6201}},
        {"portrait", [](const L &l) { return l.filter(KyEmptyMeansAllSet<KyOrientation>{KyOrientationPortrait}); },
         {6004}},
        {"glued", [](const L &l) { return l.filter(KyEmptyMeansAllSet<KyPageBinding>{KyPageBindingGlue}); },
         {6002, 6201}},
        {"photo paper", [](const L &l) { return l.filter(KyEmptyMeansAllSet<KyPaperType>{KyPaperTypePhotoMatt}); },
         {6002, 6004}},
        {"orderable", [](const L &l) { return l.filterOrderable(true); }, {1001, 6001, 6002, 6004, 1005, 6201}},
        {"not orderable", [](const L &l) { return l.filterOrderable(false); }, {6003}},
        {"with price", [](const L &l) { return l.filterWithPrice(true); }, {1001, 6001, 6002, 6004, 6201}},
        {"without price", [](const L &l) { return l.filterWithPrice(false); }, {6003, 1005}},
        {"with box style", [](const L &l) { return l.filterWithVariant(QStringLiteral("boxstyle"), true); },
         {1001, 6001}},
        {"100 pages", [](const L &l) { return l.filterMinAvailablePageCount(100); }, {1001, 6001}},
        {"convertible", [](const L &l) { return l.filterConvertable(); }, {1001, 6001, 6002, 6004, 1005, 6201}},
        {"compatible with FB20",
         [](const L &l) { return l.filterCompatible(byId(1001), KyProductComparationCriterion()); },
         {1001, 6001, 6002, 6003}},
        {"compatible with FB20 in size",
         [](const L &l) { return l.filterCompatible(byId(1001), KyProductComparationCriterion(COMPARE_SIZE)); },
         {1001, 6001, 6003}},
    };
    const KyArticleList list = byIds({1001, 6001, 6002, 6003, 6004, 1005, 6201});
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(c.apply(list)), c.expected);
    }
}

TEST_F(KyArticleListTest, GreaterThanOrBiggestFallsBackToTheBiggestClassPresent)
{
    // A5, A4, A5, 200 cm², A4.
    const KyArticleList list = byIds({6002, 6201, 6203, 6004, 6001});
    EXPECT_EQ(idsOf(list.filterGreaterThanOrBiggest(KySpaceMagnitude(KySpaceMagnitude600))),
              (QVector<int>{6201, 6001}));
    EXPECT_EQ(idsOf(list.filterGreaterThanOrBiggest(KySpaceMagnitude(KySpaceMagnitude310))),
              (QVector<int>{6002, 6201, 6203, 6001}));
    EXPECT_EQ(idsOf(list.filterGreaterThanOrBiggest(KySpaceMagnitude(KySpaceMagnitude2400))),
              (QVector<int>{6201, 6001}));
    EXPECT_EQ(idsOf(list.filterGreaterThanOrBiggest(KySpaceMagnitude())), idsOf(list));
    EXPECT_TRUE(KyArticleList().filterGreaterThanOrBiggest(KySpaceMagnitude(KySpaceMagnitude600)).isEmpty());
}

struct SortCase
{
    const char *name;
    int criterion;
    Qt::SortOrder order;
    QVector<int> input;
    QVector<int> expected;
};

class KyArticleListSortTest : public ::testing::TestWithParam<SortCase>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

TEST_P(KyArticleListSortTest, SortsByCriterion)
{
    const SortCase &c = GetParam();
    KyArticleList list = byIds(c.input);
    list.sortBy(c.criterion, c.order);
    EXPECT_EQ(idsOf(list), c.expected) << text(idsOf(list));
}

// 1007: 2000 x 1000, 1008: 1480 x 1050 (no size class), 6002: 2000 x 1400 (A5),
// 1001 and 6001: 3000 x 2000 (A4), 6004: 1480 x 2100 (200 cm², shown as
// "Klein"), 6201: 2970 x 2100 (A4).
const QVector<int> sizes = {6201, 1001, 6004, 1007, 6002, 6001, 1008};

const SortCase sortCases[] = {
    {"size_ascending", KyArticleList::ARTICLE_SORT_SIZE, Qt::AscendingOrder, sizes,
     {1007, 1008, 6002, 1001, 6001, 6004, 6201}},
    // Equal sizes by descending id.
    {"size_descending", KyArticleList::ARTICLE_SORT_SIZE, Qt::DescendingOrder, sizes,
     {6201, 6004, 6001, 1001, 6002, 1008, 1007}},
    // "Klein" and "Undefiniert" are no keywords: both read as any size
    // class, after every real one, and fall back to their ids.
    {"size_class", KyArticleList::ARTICLE_SORT_SPACE_MAGNITUDE, Qt::AscendingOrder, sizes,
     {6002, 1001, 6001, 6201, 1007, 1008, 6004}},
    {"size_class_descending", KyArticleList::ARTICLE_SORT_SPACE_MAGNITUDE, Qt::DescendingOrder, sizes,
     {6004, 1008, 1007, 6201, 6001, 1001, 6002}},
    {"layouting", KyArticleList::ARTICLE_SORT_LAYOUTING, Qt::AscendingOrder, {6001, 6201, 6002, 6004},
     {6002, 6004, 6001, 6201}},
    // "" (no name), Hardcover twice by id, Heft, Softcover.
    {"cover", KyArticleList::ARTICLE_SORT_COVER, Qt::AscendingOrder, {6002, 6003, 6201, 6004, 1001},
     {6201, 1001, 6003, 6004, 6002}},
    {"cover_descending", KyArticleList::ARTICLE_SORT_COVER, Qt::DescendingOrder, {6002, 6003, 6201, 6004, 1001},
     {6002, 6004, 6003, 1001, 6201}},
    // "Digitaldruck Matt", then "Fotopapier Matt" three times by id.
    {"paper", KyArticleList::ARTICLE_SORT_PAPER, Qt::AscendingOrder, {6004, 1002, 6001, 6002},
     {6001, 1002, 6002, 6004}},
    {"binding", KyArticleList::ARTICLE_SORT_BINDING, Qt::AscendingOrder, {6002, 6001, 6004}, {6001, 6004, 6002}},
    {"pages", KyArticleList::ARTICLE_SORT_PAGES, Qt::AscendingOrder, {6001, 6002, 6004, 1001},
     {6004, 6002, 1001, 6001}},
    {"price", KyArticleList::ARTICLE_SORT_PRICE, Qt::AscendingOrder, {1001, 6001, 6004, 6201, 6203},
     {6203, 6201, 6004, 1001, 6001}},
    {"price_descending", KyArticleList::ARTICLE_SORT_PRICE, Qt::DescendingOrder, {1001, 6001, 6004, 6201, 6203},
     {6001, 1001, 6004, 6201, 6203}},
    {"name", KyArticleList::ARTICLE_SORT_NAME, Qt::AscendingOrder, {6201, 6002, 6203, 6001, 1001},
     {1001, 6001, 6002, 6203, 6201}},
    // Classes outside the shopping-cart order come first.
    {"article_class", KyArticleList::ARTICLE_SORT_ARTICLE_CLASS, Qt::AscendingOrder, {6102, 6210, 6001, 6105},
     {6001, 6105, 6210, 6102}},
    {"unsorted", KyArticleList::ARTICLE_SORT_UNSORTED, Qt::AscendingOrder, sizes, sizes},
    {"beyond_the_table", 11, Qt::AscendingOrder, sizes, sizes},
    {"negative", -1, Qt::DescendingOrder, sizes, sizes},
};

INSTANTIATE_TEST_SUITE_P(Criteria, KyArticleListSortTest, ::testing::ValuesIn(sortCases),
                         [](const ::testing::TestParamInfo<SortCase> &info) { return std::string(info.param.name); });

TEST_F(KyArticleListTest, CheapestNeverPicksAnArticleWithoutPrice)
{
    const struct
    {
        const char *name;
        QVector<int> input;
        int expected;
    } cases[] = {
        // 1002 has no price; its fallback of zero is no bargain.
        {"unpriced first", {1002, 1001}, 1001},
        {"unpriced video first", {6101, 6103, 6102}, 6102},
        {"equal prices, first wins", {6002, 1001}, 6002},
        {"equal prices, other order", {1001, 6002}, 1001},
        {"nothing priced", {6003, 1002}, 0},
        {"empty", {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyArticleList list = byIds(c.input);
        EXPECT_EQ(list.cheapest().articleId(), KyArticleId(c.expected));
        if (c.expected == 0) {
            EXPECT_TRUE(list.cheapest().isNullArticle());
        }
    }
    EXPECT_EQ(byIds({6101, 6103, 6102}).cheapestPrice(), KyMoney(299, QStringLiteral("EUR")));
}

TEST_F(KyArticleListTest, RemoveAllAndAddWithoutDoubles)
{
    KyArticleList list = byIds({1001, 6001, 1001, 6002, 1001});
    EXPECT_EQ(list.removeAll(byIds({1001, 9999})), 3);
    EXPECT_EQ(idsOf(list), (QVector<int>{6001, 6002}));

    list.addWithoutDoubles(byIds({6002, 1001, 6001, 1001}));
    EXPECT_EQ(idsOf(list), (QVector<int>{6001, 6002, 1001}));
    list.addWithoutDoubles(byId(6004));
    EXPECT_EQ(idsOf(list), (QVector<int>{6001, 6002, 1001, 6004}));
}

TEST_F(KyArticleListTest, QueriesOverAllMembers)
{
    const KyArticleClass book(KyArticleClassBook);
    const KyArticleClass puzzle(KyArticleClassPuzzle);
    const KyArticleList empty;
    EXPECT_TRUE(empty.allHaveArticleClass(book));
    EXPECT_FALSE(empty.articleClassVaries());
    EXPECT_FALSE(empty.containsClass(book));
    EXPECT_EQ(empty.defaultCropType(), KyCropType());
    EXPECT_TRUE(empty.articleClasses().isNull());

    const KyArticleList books = byIds({1001, 6001});
    EXPECT_TRUE(books.allHaveArticleClass(book));
    EXPECT_FALSE(books.articleClassVaries());
    EXPECT_TRUE(books.anyItemIsEspressable());
    EXPECT_FALSE(byIds({6002}).anyItemIsEspressable());

    const struct
    {
        const char *name;
        QVector<int> ids;
        KyDeliveryType delivery;
        KyExpressType speed;
        bool expected;
    } deliveries[] = {
        {"express home", {6001}, KyDeliveryTypeHome, KyExpressTypeExpress, true},
        {"standard home", {6001, 6002}, KyDeliveryTypeHome, KyExpressTypeStandard, true},
        // 6002 names no express delivery and is not expressable anyway.
        {"express for one only", {6001, 6002}, KyDeliveryTypeHome, KyExpressTypeExpress, false},
        {"not to a shop", {6001}, KyDeliveryTypeShop, KyExpressTypeStandard, false},
        {"not in the catalogue", {6001, 9999}, KyDeliveryTypeHome, KyExpressTypeStandard, false},
        {"empty", {}, KyDeliveryTypeShop, KyExpressTypeExpress, true},
    };
    for (const auto &c : deliveries) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(byIds(c.ids).everyItemIsEspressable(c.delivery, c.speed), c.expected);
    }
    EXPECT_TRUE(books.areAddOnsPossible(KyArticleClass(KyArticleClassVideoAddOn)));
    EXPECT_FALSE(byIds({1001}).areAddOnsPossible(KyArticleClass(KyArticleClassVideoAddOn)));

    const KyArticleList mixed = byIds({6004, 6201, 1001});
    EXPECT_FALSE(mixed.allHaveArticleClass(book));
    EXPECT_TRUE(mixed.articleClassVaries());
    EXPECT_TRUE(mixed.containsClass(puzzle));
    EXPECT_TRUE(mixed.containsArticleId(KyArticleId(6201)));
    EXPECT_FALSE(mixed.containsArticleId(KyArticleId(6202)));
    EXPECT_EQ(mixed.articleClasses(), KyArticleClass(KyArticleClassEnum(KyArticleClassBook | KyArticleClassPuzzle)));
    const QList<KyArticleClass> classes = mixed.containedArticleClasses();
    EXPECT_EQ(QSet<KyArticleClass>(classes.cbegin(), classes.cend()), (QSet<KyArticleClass>{book, puzzle}));
    EXPECT_EQ(classes.size(), 2);
    EXPECT_EQ(mixed.containedOrientations(),
              (QSet<KyOrientation>{KyOrientation(KyOrientationPortrait), KyOrientation(KyOrientationLandscape)}));
    EXPECT_EQ(mixed.supportedCropTypes(),
              (QSet<KyCropType>{KyCropType(KyCropTypeCrop), KyCropType(KyCropTypeFit)}));
    EXPECT_EQ(mixed.defaultCropType(), KyCropType(KyCropTypeFit));

    EXPECT_EQ(mixed.anyWithPriceClass(KyPriceClass::create(QStringLiteral("puzzle_a4"))).articleId(),
              KyArticleId(6201));
    EXPECT_TRUE(mixed.anyWithPriceClass(KyPriceClass::create(QStringLiteral("book_a5"))).isNullArticle());

    const KyArticle unknown = KyArticle::createFromOrderTxtName(QStringLiteral("XX99"));
    EXPECT_EQ(KyArticleList(QList<KyArticle>{unknown, byId(6201), byId(1001)}).firstFullyDefinedArticle(),
              byId(6201));
    EXPECT_TRUE(KyArticleList(unknown).firstFullyDefinedArticle().isNullArticle());
}

TEST_F(KyArticleListTest, PossibleVariantsAreThoseEveryMemberOffers)
{
    const auto values = [](const KyConfiguredArticleVariantList &variants) {
        QStringList result;
        for (const KyConfiguredArticleVariant &variant : variants)
            result.append(variant.key() + QLatin1Char(':') + variant.value());
        return result;
    };
    // 1001 offers blue, red and green boxes and linen; 6001 a red box,
    // leather and linen.
    EXPECT_EQ(values(byIds({1001, 6001}).possibleVariants()),
              (QStringList{QStringLiteral("boxstyle:red"), QStringLiteral("cover:linen")}));
    EXPECT_EQ(values(byIds({6001, 1001}).possibleVariants()),
              (QStringList{QStringLiteral("boxstyle:red"), QStringLiteral("cover:linen")}));
    EXPECT_EQ(values(byIds({6001}).possibleVariants()).size(), 3);
    EXPECT_TRUE(byIds({1001, 6001, 6002}).possibleVariants().isEmpty());
    EXPECT_TRUE(KyArticleList().possibleVariants().isEmpty());
}

struct RestrictionCase
{
    const char *name;
    std::function<void(KyProductRestriction &)> build;
    QSet<int> expected;
};

TEST_F(KyArticleListTest, FindArticlesResolvesARestrictionThroughTheRegistry)
{
    const auto puzzles = [](KyProductRestriction &r) { r.addArticleClass(KyArticleClass(KyArticleClassPuzzle)); };
    const RestrictionCase cases[] = {
        {"class", puzzles, {6201, 6202, 6203}},
        {"landscape",
         [&](KyProductRestriction &r) {
             puzzles(r);
             r.addOrientations(KyOrientation(KyOrientationLandscape));
         },
         {6201, 6203}},
        {"at least A4",
         [&](KyProductRestriction &r) {
             puzzles(r);
             r.addOrientations(KyOrientation(KyOrientationLandscape));
             r.setMinimumSize(KySpaceMagnitude(KySpaceMagnitude600), false);
         },
         {6201}},
        {"above every size: the biggest present",
         [&](KyProductRestriction &r) {
             puzzles(r);
             r.setMinimumSize(KySpaceMagnitude(KySpaceMagnitude2400), false);
         },
         {6202}},
        {"cover type alone", [](KyProductRestriction &r) { r.setAllowedCoverTypes(KyCoverType(KyCoverTypeWood)); },
         {6203}},
        {"page binding",
         [&](KyProductRestriction &r) {
             puzzles(r);
             r.addAllowedPageBinding(KyPageBinding(KyPageBindingLayFlat));
         },
         {6202}},
        {"neither class nor cover type",
         [](KyProductRestriction &r) { r.addOrientations(KyOrientation(KyOrientationLandscape)); },
         {}},
    };
    for (const RestrictionCase &c : cases) {
        SCOPED_TRACE(c.name);
        KyProductRestriction restriction;
        c.build(restriction);
        EXPECT_EQ(idSetOf(KyArticleList::findArticles(restriction)), c.expected);
    }
}

TEST_F(KyArticleListTest, FindArticlesAnswersAnEqualRestrictionFromTheCache)
{
    KyProductRestriction first;
    first.addArticleClass(KyArticleClass(KyArticleClassPuzzle));
    first.setAllowedCoverTypes(KyCoverType(KyCoverTypeGift));
    KyProductRestriction second;
    second.setAllowedCoverTypes(KyCoverType(KyCoverTypeGift));
    second.addArticleClass(KyArticleClass(KyArticleClassPuzzle));
    ASSERT_EQ(first, second);

    const KyArticleList found = KyArticleList::findArticles(first);
    EXPECT_EQ(idSetOf(found), (QSet<int>{6201, 6202}));
    // A computed list would be a new one; the stored one is shared.
    EXPECT_TRUE(KyArticleList::findArticles(second).isSharedWith(found));
}

TEST_F(KyArticleListTest, FindArticlesFromSeveralThreadsAtOnce)
{
    // Each thread asks for every restriction, in its own order, so that
    // missing entries are computed while other threads read and insert.
    const QVector<KyOrientationEnum> orientations = {KyOrientationLandscape, KyOrientationPortrait,
                                                     KyOrientationSquare, KyOrientationAll};
    const auto restriction = [&](int i) {
        KyProductRestriction r;
        r.addArticleClass(KyArticleClass(KyArticleClassPuzzle));
        r.addOrientations(KyOrientation(orientations.at(i % orientations.size())));
        r.setMinimumSize(KySpaceMagnitude(i < orientations.size() ? KySpaceMagnitudeNull : KySpaceMagnitude1200),
                         false);
        return r;
    };
    const int restrictions = 2 * orientations.size();
    QVector<QVector<QSet<int>>> found(8, QVector<QSet<int>>(restrictions));
    std::vector<std::thread> threads;
    for (int t = 0; t < found.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < restrictions; ++n) {
                const int i = (n + t) % restrictions;
                found[t][i] = idSetOf(KyArticleList::findArticles(restriction(i)));
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    const QVector<QSet<int>> expected = {{6201, 6203}, {6202}, {}, {6201, 6202, 6203},
                                         {6201}, {6202}, {}, {6202}};
    for (int t = 0; t < found.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(found[t], expected);
    }
}

} // namespace
