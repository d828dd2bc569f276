#include "KyArticleList.h"
#include "KyArticleListFixtures.h"
#include "KyArticleTestCatalogue.h"
#include "KyArticlesGroup.h"
#include "KyTemplateCompatibilityManager.h"

#include <QDomDocument>

#include <functional>

#include <gtest/gtest.h>

namespace {

using KyArticleFixtures::byId;

KyArticleList groupByIds(std::initializer_list<int> ids)
{
    KyArticleList list;
    for (int id : ids)
        list.append(byId(id));
    return list;
}

QSet<int> idsOf(const QSet<KyArticle> &articles)
{
    QSet<int> ids;
    for (const KyArticle &article : articles)
        ids.insert(article.articleId().id());
    return ids;
}

const KyOrientation landscape(KyOrientationLandscape);
const KyArticleClass puzzle(KyArticleClassPuzzle);

// Landscape puzzles are 6201 (A4, glued, gift) and 6203 (A5, glued, wood);
// 6202 is a portrait A3 puzzle with lay-flat binding.
KyArticlesGroup landscapePuzzlesAnd(const KyArticleList &explicitArticles)
{
    return KyArticlesGroup(explicitArticles, landscape, puzzle);
}

class KyArticlesGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue());
        // The installed compatibility file is read once, on first use: let
        // that first use find the test's file.
        static const bool compatibilityRead = [] {
            const KyTest::MessageCapture duplicateWarning;
            const QByteArray installed = qgetenv("KY_RESOURCE_DIR");
            const QString fixture = KyTest::dataFile(QStringLiteral("modelbase/articlelists/resources"));
            qputenv("KY_RESOURCE_DIR", QFile::encodeName(fixture));
            KyTemplateCompatibilityManager::instance();
            qputenv("KY_RESOURCE_DIR", installed);
            return true;
        }();
        ASSERT_TRUE(compatibilityRead);
    }
};

TEST_F(KyArticlesGroupTest, DefaultGroupAllowsEveryArticle)
{
    KyArticlesGroup group;
    ASSERT_TRUE(KyIndirectArticleDescription().restrictsNothing());
    EXPECT_FALSE(group.isValid());
    EXPECT_TRUE(group.containsArticle(byId(1001)));
    EXPECT_TRUE(group.intersects(KyArticlesGroup(byId(1001))));
    EXPECT_TRUE(group.defaultArticle().isNullArticle());
    EXPECT_FALSE(group.hasExplicitArticle());
    EXPECT_TRUE(group.explicitArticles().isEmpty());
    EXPECT_TRUE(group.isVisibleInList());

    group.setVisibeInList(false);
    EXPECT_TRUE(group.isValid());
    EXPECT_NE(group, KyArticlesGroup());
}

TEST_F(KyArticlesGroupTest, GroupOfOneArticleAllowsExactlyThatArticle)
{
    const KyArticlesGroup group(byId(1001));
    EXPECT_TRUE(group.isValid());
    EXPECT_EQ(group.defaultArticle(), byId(1001));
    EXPECT_EQ(group.explicitArticles(), groupByIds({1001}));
    EXPECT_EQ(idsOf(group.effectiveArticles()), QSet<int>{1001});
    EXPECT_EQ(group.hashValue(), 1u + 100u * KyIndirectArticleDescription().hashValue());
    EXPECT_TRUE(group.containsArticle(byId(1001)));
    EXPECT_FALSE(group.containsArticle(byId(6001)));
    // An invalid article is never refused by a group that has articles.
    EXPECT_TRUE(group.containsArticle(KyArticle::createFromOrderTxtName(QStringLiteral("XX99"))));
    EXPECT_DOUBLE_EQ(group.defaultWidthHeightRatio(), 1.5);
}

TEST_F(KyArticlesGroupTest, ResolvesTheIndirectDescriptionThroughTheCatalogue)
{
    KyArticlesGroup group = landscapePuzzlesAnd(groupByIds({6001, 1001}));
    EXPECT_EQ(idsOf(group.effectiveArticles()), (QSet<int>{1001, 6001, 6201, 6203}));
    EXPECT_EQ(group.explicitArticles(), groupByIds({1001, 6001}));
    EXPECT_EQ(group.defaultArticle(), byId(1001));
    EXPECT_TRUE(group.containsArticle(byId(6203)));
    EXPECT_FALSE(group.containsArticle(byId(6202)));
    EXPECT_TRUE(group.intersects(KyArticlesGroup(byId(6203))));
    EXPECT_FALSE(group.intersects(KyArticlesGroup(byId(6202))));
    EXPECT_FALSE(group.intersectsExplicitly(KyArticlesGroup(byId(6203))));
    EXPECT_TRUE(group.intersectsExplicitly(KyArticlesGroup(byId(6001))));
    EXPECT_EQ(group.describeDifference(KyArticlesGroup(byId(6203))),
              QStringLiteral("explicit intersect {0}, Implicit intersect {1}"));

    // Only the indirect part: no explicit article intersects explicitly.
    const KyArticlesGroup indirect = landscapePuzzlesAnd(KyArticleList());
    EXPECT_FALSE(indirect.intersectsExplicitly(group));
    EXPECT_TRUE(group.intersects(indirect));
    EXPECT_EQ(indirect.defaultArticle(), byId(6201));
    EXPECT_TRUE(indirect.canHandleSpotColor()) << "6201 has a spot-colour add-on";
    EXPECT_DOUBLE_EQ(indirect.defaultWidthHeightRatio(), 2970.0 / 2100.0);
    EXPECT_FALSE(KyArticlesGroup(byId(6203)).canHandleSpotColor());

    // Nothing in the catalogue fits: only the explicit articles are allowed.
    group.setMinimumSize(KySpaceMagnitude(KySpaceMagnitude2400), false);
    group.setAllowedCoverTypes(KyCoverType(KyCoverTypeLeather));
    EXPECT_EQ(idsOf(group.effectiveArticles()), (QSet<int>{1001, 6001}));
    EXPECT_FALSE(group.containsArticle(byId(6201)));
}

struct RecomputeCase
{
    const char *name;
    std::function<void(KyArticlesGroup &)> change;
    QSet<int> effective;
};

// Starts from the landscape puzzles and the explicit 6201, effective 6201
// and 6203. Lay-flat page binding leaves no landscape puzzle, so the
// effective articles show whether a step recomputed them.
TEST_F(KyArticlesGroupTest, RecomputesOnlyWhenTheArticlesCanChange)
{
    const KyEmptyMeansAllSet<KyPageBinding> layFlat{KyPageBindingLayFlat};
    const RecomputeCase cases[] = {
        {"page binding waits", [&](KyArticlesGroup &g) { g.setAllowedPageBinding(layFlat); }, {6201, 6203}},
        {"added page binding waits",
         [](KyArticlesGroup &g) { g.addAllowedPageBinding(KyPageBinding(KyPageBindingLayFlat)); }, {6201, 6203}},
        {"orientation recomputes",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.addOrientation(landscape);
         },
         {6201}},
        {"portrait too",
         [](KyArticlesGroup &g) {
             g.addAllowedPageBinding(KyPageBinding(KyPageBindingLayFlat));
             g.addOrientation(KyOrientation(KyOrientationPortrait));
         },
         {6201, 6202}},
        {"equal description",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.setIndirectArticleDescription(g.indirectArticlesDescription());
         },
         {6201, 6203}},
        {"other description",
         [](KyArticlesGroup &g) {
             g.setIndirectArticleDescription(
                 KyIndirectArticleDescription(KyOrientation(KyOrientationPortrait), puzzle));
         },
         {6201, 6202}},
        {"known explicit articles",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.addArticles(groupByIds({6201}));
             g.addArticles(KyArticleList());
         },
         {6201, 6203}},
        {"a new explicit article",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.addArticles(groupByIds({6201, 6202}));
         },
         {6201, 6202}},
        {"addArticle always",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.addArticle(byId(6201));
         },
         {6201}},
        {"known article class",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.addProductClass(puzzle);
         },
         {6201, 6203}},
        {"cover type recomputes",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.setAllowedCoverTypes(KyCoverType(KyCoverTypeWood));
         },
         {6201}},
        {"minimum size", [](KyArticlesGroup &g) { g.setMinimumSize(KySpaceMagnitude(KySpaceMagnitude600), false); },
         {6201}},
        {"minimum size after page binding",
         [&](KyArticlesGroup &g) {
             g.setAllowedPageBinding(layFlat);
             g.setMinimumSize(KySpaceMagnitude(KySpaceMagnitude310), false);
         },
         {6201}},
        {"smaller minimum kept",
         [&](KyArticlesGroup &g) {
             g.setMinimumSize(KySpaceMagnitude(KySpaceMagnitude310), false);
             g.setAllowedPageBinding(layFlat);
             g.setMinimumSize(KySpaceMagnitude(KySpaceMagnitude200), true);
         },
         {6201, 6203}},
        // The compatibility file puts 6201 (PZ10) with the unknown XX99.
        {"compatibles", [](KyArticlesGroup &g) { g.expandProductsToCompatibles(); }, {0, 6201, 6203}},
    };
    for (const RecomputeCase &c : cases) {
        SCOPED_TRACE(c.name);
        KyArticlesGroup group = landscapePuzzlesAnd(groupByIds({6201}));
        ASSERT_EQ(idsOf(group.effectiveArticles()), (QSet<int>{6201, 6203}));
        c.change(group);
        EXPECT_EQ(idsOf(group.effectiveArticles()), c.effective);
    }
}

TEST_F(KyArticlesGroupTest, EqualityIgnoresTheEffectiveArticles)
{
    const KyEmptyMeansAllSet<KyPageBinding> layFlat{KyPageBindingLayFlat};
    KyArticlesGroup stale = landscapePuzzlesAnd(groupByIds({6201}));
    stale.setAllowedPageBinding(layFlat);
    KyArticlesGroup recomputed = landscapePuzzlesAnd(groupByIds({6201}));
    recomputed.setAllowedPageBinding(layFlat);
    recomputed.addOrientation(landscape);
    ASSERT_NE(stale.effectiveArticles(), recomputed.effectiveArticles());
    EXPECT_EQ(stale, recomputed);
    EXPECT_EQ(stale.hashValue(), recomputed.hashValue());

    KyArticlesGroup copy = stale;
    copy.addArticle(byId(6202));
    EXPECT_NE(copy, stale);
    EXPECT_FALSE(stale.explicitArticles().contains(byId(6202))) << "the copy detached";
    copy.setVisibeInList(false);
    KyArticlesGroup invisible = copy;
    invisible.setVisibeInList(true);
    EXPECT_NE(copy, invisible);
}

TEST_F(KyArticlesGroupTest, CardGroupsKnowEasyAndVarioSets)
{
    EXPECT_TRUE(KyArticlesGroup(groupByIds({1008, 6301}), KyOrientation(), KyArticleClass()).containsEasyAndVarioSets());
    EXPECT_FALSE(KyArticlesGroup(byId(1008)).containsEasyAndVarioSets());
    EXPECT_FALSE(KyArticlesGroup(byId(6301)).containsEasyAndVarioSets());
}

QList<QPair<QString, QString>> children(const QDomElement &element)
{
    QList<QPair<QString, QString>> result;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        result.append({child.tagName(), child.text()});
    return result;
}

TEST_F(KyArticlesGroupTest, WritesOneProductPerCompatibilityGroupThenTheDescription)
{
    QDomDocument document;
    QDomElement filter = document.createElement(QStringLiteral("filter"));
    // FB40 (6001) shares FB20's (1001) group; FB41 (6002) is in FB40's
    // second group, which does not count for FB20.
    KyArticlesGroup group = landscapePuzzlesAnd(groupByIds({6002, 6001, 1001}));
    group.setVisibeInList(false);
    group.toTemplates2Format(filter);
    using Child = QPair<QString, QString>;
    EXPECT_EQ(children(filter), (QList<Child>{{"product", "FB20"},
                                              {"product", "FB41"},
                                              {"type", "puzzle"},
                                              {"orientation", "landscape"}}));

    QDomElement indirectOnly = document.createElement(QStringLiteral("filter"));
    landscapePuzzlesAnd(KyArticleList()).toTemplates2Format(indirectOnly);
    EXPECT_EQ(children(indirectOnly), (QList<Child>{{"type", "puzzle"}, {"orientation", "landscape"}}));
}

TEST_F(KyArticlesGroupTest, DescribesItselfForLogs)
{
    KyArticlesGroup group(byId(6201));
    EXPECT_EQ(group.dump(),
              QStringLiteral("explicitArticles: (PUZZLE-puzzle); indirectArticles: (); "
                             "effectivArticles: (PUZZLE-puzzle); is visible"));
    EXPECT_EQ(group.describe(), QStringLiteral("Explicit: {PZ10}, Indirect {}, Effective {PZ10}"));
    group.setIndirectArticleDescription(KyIndirectArticleDescription(KyOrientation(KyOrientationPortrait), puzzle));
    group.setVisibeInList(false);
    EXPECT_EQ(group.dump(), QStringLiteral("explicitArticles: (PUZZLE-puzzle); indirectArticles: (PUZZLE-puzzle); "
                                           "effectivArticles: (PUZZLE-puzzle, PUZZLE-puzzle); is invisible"));
    const QString described = group.describe();
    EXPECT_TRUE(described.startsWith(
        QStringLiteral("Explicit: {PZ10}, Indirect {type: puzzle; orientation: portrait}, Effective {")))
        << described.toStdString();
    EXPECT_TRUE(described.contains(QStringLiteral("PZ11"))) << described.toStdString();
}

using KyIndirectArticleDescriptionTest = KyArticlesGroupTest;

TEST_F(KyIndirectArticleDescriptionTest, SplitsOrientationsAndClassesIntoBits)
{
    const KyOrientation two(KyOrientationEnum(KyOrientationLandscape | KyOrientationPortrait));
    const KyArticleClass classes(KyArticleClassEnum(KyArticleClassBook | KyArticleClassPuzzle));
    const KyIndirectArticleDescription both(two, classes);
    EXPECT_EQ(both.articleClasses(), (KyEmptyMeansAllSet<KyArticleClass>{KyArticleClass(KyArticleClassBook), puzzle}));
    EXPECT_EQ(both.effectiveOrientation(), two);

    const KyIndirectArticleDescription nothing{KyOrientation(), KyArticleClass()};
    EXPECT_TRUE(nothing.restrictsNothing());
    EXPECT_EQ(nothing, KyIndirectArticleDescription());
    EXPECT_TRUE(nothing.effectiveArticles().isEmpty());
}

TEST_F(KyIndirectArticleDescriptionTest, DescriptionOfAnArticleKeepsItsClassWhole)
{
    const KyIndirectArticleDescription description(byId(6202));
    EXPECT_EQ(description.articleClasses(), KyEmptyMeansAllSet<KyArticleClass>{puzzle});
    EXPECT_EQ(description.effectiveOrientation(), KyOrientation(KyOrientationPortrait));
    EXPECT_EQ(idsOf(description.effectiveArticles()), QSet<int>{6202});

    // A gift box with envelope: one entry of two bits, not two entries.
    const KyArticleClass giftBoxWithEnvelope(
        KyArticleClassEnum(KyArticleClassGiftBoxAddOn | KyArticleClassEnvelopeAddOn));
    ASSERT_EQ(byId(2003).articleClass(), giftBoxWithEnvelope);
    EXPECT_EQ(KyIndirectArticleDescription(byId(2003)).articleClasses(),
              KyEmptyMeansAllSet<KyArticleClass>{giftBoxWithEnvelope});
}

} // namespace
