#include "KyArticleTestCatalogue.h"
#include "KyArticleVariationListModel.h"
#include "KyArticleVariationListModelArticleClass.h"
#include "KyArticleVariationListModelBinding.h"
#include "KyArticleVariationListModelEasyOrVario.h"
#include "KyArticleVariationListModelFactory.h"
#include "KyArticleVariationListModelOneOrTwoSided.h"
#include "KyArticleVariationListModelPaper.h"
#include "KyArticleVariationListModelPieceCount.h"
#include "KyArticleVariationListModelSpaceMagnitude.h"
#include "KyApplicationLocale.h"

#include <QLocale>
#include <QSet>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSizeCriterion = COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_PAGE_COUNT;
constexpr int kPaperCriterion = COMPARE_COVER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT;
constexpr int kCoverCriterion = COMPARE_PAPER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT;
constexpr int kEasyOrVarioCriterion = COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_SIZE
                                      | COMPARE_PAGE_COUNT_OR_TENFOLD;
constexpr int kSidesCriterion = COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_SIZE
                                | COMPARE_PAGE_COUNT_OR_DOUBLE;

KyArticle modelArticle(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

std::unique_ptr<KyArticleVariationListModel> modelFor(int criterion, int currentId)
{
    return KyArticleVariationListModelFactory().createModel(
        modelArticle(currentId), KyProductComparationCriterion(KyProductComparationCriterionEnum(criterion)));
}

QStringList texts(const KyArticleVariationListModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row)).toString();
    return result;
}

QList<int> ids(const KyArticleVariationListModel &model)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.articleAt(row).articleId().id();
    return result;
}

// Every test of this file reads the article test catalogue and formats
// numbers in German unless it says otherwise.
class KyArticleVariationListModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue());
        m_previousLocale = KyApplicationLocale::instance()->locale();
        KyApplicationLocale::instance()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    }

    void TearDown() override { KyApplicationLocale::instance()->setLocale(m_previousLocale); }

private:
    QLocale m_previousLocale;
};

struct ModelRow
{
    const char *text;
    // The article of a row whose value two articles share may be either.
    QSet<int> acceptedIds;
};

struct ModelCase
{
    const char *name;
    int criterion;
    int currentId;
    std::vector<ModelRow> rows;
};

class KyArticleVariationListModelRowsTest : public KyArticleVariationListModelTest,
                                            public testing::WithParamInterface<ModelCase>
{
};

TEST_P(KyArticleVariationListModelRowsTest, OneSortedRowPerValueOfTheVariedProperty)
{
    const ModelCase &c = GetParam();
    const std::unique_ptr<KyArticleVariationListModel> model = modelFor(c.criterion, c.currentId);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->rowCount(), int(c.rows.size())) << texts(*model).join(QStringLiteral(" | ")).toStdString();
    for (int row = 0; row < model->rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model->data(model->index(row)).toString(), QString::fromUtf8(c.rows[row].text));
        EXPECT_TRUE(c.rows[row].acceptedIds.contains(model->articleAt(row).articleId().id()))
            << model->articleAt(row).articleId().id();
    }
    const QModelIndex current = model->indexOfCurrentProduct();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(model->articleAt(current.row()), modelArticle(c.currentId));
    EXPECT_EQ(static_cast<const QAbstractItemModel &>(*model).columnCount(), 1);
}

const ModelCase kModelCases[] = {
    // Two A3 books: only one of them stands for the size.
    {"Size", kSizeCriterion, 5001, {{"A3", {5002, 5004}}, {"A4", {5001}}, {"A5", {5003}}}},
    {"SizeOfSlimCalendars", kSizeCriterion, 5060, {{"10,0 x 30,0 cm", {5060}}, {"12,5 x 40,0 cm", {5061}}}},
    {"SizeWithNothingElseCompatible", kSizeCriterion, 5007, {{"A4", {5007}}}},
    {"PaperWithBinding", kPaperCriterion, 5001,
     {{"Digitaldruck Matt / Lay-Flat-Bindung", {5005}}, {"Fotopapier Matt / klassische Buchbindung", {5001}}}},
    {"Cover", kCoverCriterion, 5006, {{"Hardcover", {5001}}, {"Softcover", {5006}}}},
    // By article id, so the current vario set comes second; the set of
    // another card family is left out.
    {"EasyOrVario", kEasyOrVarioCriterion, 5021,
     {{"Easy (10 gleiche)", {5020}}, {"Vario (10 unterschiedliche)", {5021}}}},
    {"OneOrTwoSided", kSidesCriterion, 5051, {{"Einseitig", {5050}}, {"Zweiseitig", {5051}}}},
    // The other article with ten pieces never stands in for the current one.
    {"PieceCount", COMPARE_PIECE_COUNT, 5030, {{"5 Stück", {5032}}, {"10 Stück", {5030}}, {"20 Stück", {5031}}}},
    {"PieceCountOfPictureBoxes", COMPARE_PIECE_COUNT, 5040, {{"12 Bilder", {5041}}, {"24 Bilder", {5040}}}},
    // By editor name, every compatible article its own row.
    {"ArticleClass", COMPARE_ARTICLE_CLASS, 5001,
     {{"Quadratbuch A3", {5002}},
      {"Quadratbuch A3 Extra", {5004}},
      {"Quadratbuch A4", {5001}},
      {"Quadratbuch A4 Lay-Flat", {5005}},
      {"Quadratbuch A4 Mehrseitig", {5007}},
      {"Quadratbuch A4 Softcover", {5006}},
      {"Quadratbuch A5", {5003}}}},
};

INSTANTIATE_TEST_SUITE_P(Models, KyArticleVariationListModelRowsTest, testing::ValuesIn(kModelCases),
                         [](const testing::TestParamInfo<ModelCase> &info) { return info.param.name; });

TEST_F(KyArticleVariationListModelTest, SlimCalendarSizesFollowTheLocale)
{
    KyApplicationLocale::instance()->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::unique_ptr<KyArticleVariationListModel> model = modelFor(kSizeCriterion, 5060);
    ASSERT_TRUE(model);
    EXPECT_EQ(texts(*model), (QStringList{QStringLiteral("10.0 x 30.0 cm"), QStringLiteral("12.5 x 40.0 cm")}));
}

TEST_F(KyArticleVariationListModelTest, AConstraintListsEveryArticleInItAndNamesEqualTexts)
{
    const std::unique_ptr<KyArticleVariationListModel> model = modelFor(kSizeCriterion, 5001);
    ASSERT_TRUE(model);
    model->addConstraint(KyEmptyMeansAllSet<KyArticle>{modelArticle(5002), modelArticle(5004)});

    QList<int> listed = ids(*model);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (QList<int>{5001, 5002, 5004}));
    for (int row = 0; row < model->rowCount(); ++row) {
        const KyArticle shown = model->articleAt(row);
        SCOPED_TRACE(shown.articleId().id());
        const QString text = model->data(model->index(row)).toString();
        if (shown.spaceMagnitude() == KySpaceMagnitude(QStringLiteral("A3")))
            EXPECT_EQ(text, QStringLiteral("A3 (%1)").arg(shown.name()));
        else
            EXPECT_EQ(text, QStringLiteral("A4"));
    }

    // An empty constraint is none.
    model->addConstraint(KyEmptyMeansAllSet<KyArticle>());
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(texts(*model), (QStringList{QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5")}));
}

TEST_F(KyArticleVariationListModelTest, CardsOfAnotherFamilyAreNotOffered)
{
    const KyProductComparationCriterion criterion{KyProductComparationCriterionEnum(kEasyOrVarioCriterion)};
    // Compatible as such: only the family rule keeps it out.
    EXPECT_TRUE(modelArticle(5020).compatibleArticles(criterion).contains(modelArticle(5022)));

    const std::unique_ptr<KyArticleVariationListModel> model = modelFor(kEasyOrVarioCriterion, 5020);
    ASSERT_TRUE(model);
    EXPECT_EQ(ids(*model), (QList<int>{5020, 5021}));
    EXPECT_FALSE(model->indexOf(modelArticle(5022)).isValid());
    EXPECT_EQ(model->indexOf(modelArticle(5022)).row(), -1);
}

TEST_F(KyArticleVariationListModelTest, MasterModeAddsTheOrderTextName)
{
    const std::unique_ptr<KyArticleVariationListModel> model = modelFor(kCoverCriterion, 5006);
    ASSERT_TRUE(model);
    {
        KyTest::ScopedEnvironment masterMode("KY_MASTER_MODE", "1");
        EXPECT_EQ(model->data(model->index(1)).toString(), QStringLiteral("Softcover [VB15]"));
    }
    EXPECT_EQ(model->data(model->index(1)).toString(), QStringLiteral("Softcover"));
}

TEST_F(KyArticleVariationListModelTest, OnlyTheDisplayRoleOfAnExistingRowHasData)
{
    const std::unique_ptr<KyArticleVariationListModel> model = modelFor(kCoverCriterion, 5006);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->data(QModelIndex()).isValid());
    EXPECT_FALSE(model->data(model->index(0), Qt::EditRole).isValid());
    EXPECT_FALSE(model->data(model->index(0), Qt::ToolTipRole).isValid());
    EXPECT_TRUE(model->data(model->index(0), Qt::DisplayRole).isValid());
}

TEST_F(KyArticleVariationListModelTest, OnlyAnotherArticleRebuildsTheRows)
{
    const std::unique_ptr<KyArticleVariationListModel> model = modelFor(kSizeCriterion, 5001);
    ASSERT_TRUE(model);
    int resets = 0;
    QObject::connect(model.get(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });

    model->setArticle(modelArticle(5001));
    EXPECT_EQ(resets, 0);
    model->setArticle(modelArticle(5007));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ids(*model), (QList<int>{5007}));
    // A constraint always rebuilds, even the one in force.
    model->addConstraint(KyEmptyMeansAllSet<KyArticle>());
    EXPECT_EQ(resets, 2);
}

TEST_F(KyArticleVariationListModelTest, ANewModelIsEmptyUntilItGetsAnArticle)
{
    KyArticleVariationListModelSpaceMagnitude model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.comparationCriterion(), KyProductComparationCriterion(KyProductComparationCriterionEnum(kSizeCriterion)));
    model.setArticle(modelArticle(5002));
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(KyArticleVariationListModelTest, FactoryMakesTheModelOfEachCriterionInTheTable)
{
    struct Case
    {
        int criterion;
        const QMetaObject *model;
    };
    const Case cases[] = {
        {kSizeCriterion, &KyArticleVariationListModelSpaceMagnitude::staticMetaObject},
        {kPaperCriterion, &KyArticleVariationListModelPaper::staticMetaObject},
        {kCoverCriterion, &KyArticleVariationListModelBinding::staticMetaObject},
        {kEasyOrVarioCriterion, &KyArticleVariationListModelEasyOrVario::staticMetaObject},
        {kSidesCriterion, &KyArticleVariationListModelOneOrTwoSided::staticMetaObject},
        {COMPARE_PIECE_COUNT, &KyArticleVariationListModelPieceCount::staticMetaObject},
        {COMPARE_ARTICLE_CLASS, &KyArticleVariationListModelArticleClass::staticMetaObject},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.criterion);
        const std::unique_ptr<KyArticleVariationListModel> model = modelFor(c.criterion, 5001);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->metaObject(), c.model);
        EXPECT_EQ(int(model->comparationCriterion().value()), c.criterion);
        EXPECT_EQ(model->articleAt(model->indexOfCurrentProduct().row()), modelArticle(5001));
    }
}

TEST_F(KyArticleVariationListModelTest, FactoryMakesNoModelForOtherCriteria)
{
    for (int criterion : {0, int(COMPARE_SIZE), kSizeCriterion | COMPARE_PIECE_COUNT, int(COMPARE_PAGE_COUNT), 255}) {
        SCOPED_TRACE(criterion);
        EXPECT_FALSE(modelFor(criterion, 5001));
    }
}

} // namespace
