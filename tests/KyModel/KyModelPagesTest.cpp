#include "KyModelTestDocument.h"

#include "KyScene.h"

#include <QSignalSpy>
#include <QTemporaryFile>

#include <memory>

using namespace KyModelFixtures;

namespace {

QList<KyPageTypeEnum> repeated(KyPageTypeEnum type, int count)
{
    QList<KyPageTypeEnum> types;
    for (int i = 0; i < count; ++i)
        types.append(type);
    return types;
}

class KyModelPagesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useTestCatalogue()); }

    // One spread per page: the simplex calendar pairs nothing.
    void build(int articleId, const QList<KyPageTypeEnum> &types)
    {
        m_model.reset(newModel(articleId));
        KyPageList pages;
        for (KyPageTypeEnum type : types)
            pages.append(newPage(m_model.get(), type));
        m_model->appendPages(pages);
    }

    void buildNormalPages(int articleId, int count)
    {
        build(articleId, repeated(KyPageTypeNormalPage, count));
    }

    std::unique_ptr<TestModel> m_model;
};

} // namespace

TEST_F(KyModelPagesTest, EmptyDocumentAnswersNullAndMinusOne)
{
    m_model.reset(newModel(BookArticle));
    KyPage foreign(nullptr, KyPageType(KyPageTypeNormalPage));

    EXPECT_EQ(m_model->countPages(), 0u);
    EXPECT_EQ(m_model->firstPage(), nullptr);
    EXPECT_EQ(m_model->lastPage(), nullptr);
    EXPECT_EQ(m_model->firstScene(), nullptr);
    EXPECT_EQ(m_model->lastScene(), nullptr);
    EXPECT_EQ(m_model->pageIndex(&foreign), -1);
    EXPECT_EQ(m_model->pageIndex(nullptr), -1);
    EXPECT_EQ(m_model->nextPage(&foreign), nullptr);
    EXPECT_EQ(m_model->nPagesBehind(nullptr, 1), nullptr);
    EXPECT_EQ(m_model->pageIndexFrontCover(), -1);
    EXPECT_EQ(m_model->sceneNumber(nullptr), -1);
    EXPECT_EQ(m_model->pageNumberMinimumMargin(), 0);
    EXPECT_FALSE(m_model->surroundingCanBeHiddenByUser());
    EXPECT_FALSE(m_model->canCollapseAndExpandStoryBoard());
}

TEST_F(KyModelPagesTest, PagesAreFoundByIndexAndNeighbour)
{
    buildNormalPages(SimplexCalendarArticle, 3);
    const KyPageList pages = m_model->pages();
    ASSERT_EQ(pages.size(), 3);

    EXPECT_EQ(m_model->pageIndex(pages.at(2)), 2);
    EXPECT_EQ(m_model->pageAtIndex(1), pages.at(1));
    EXPECT_EQ(m_model->pageAtIndex(3), nullptr);
    EXPECT_EQ(m_model->nextPage(pages.at(0)), pages.at(1));
    EXPECT_EQ(m_model->previousPage(pages.at(0)), nullptr);
    EXPECT_EQ(m_model->nextPage(pages.at(2)), nullptr);
    EXPECT_EQ(m_model->firstPage(), pages.at(0));
    EXPECT_EQ(m_model->lastPage(), pages.at(2));
    EXPECT_EQ(m_model->countNormalPages(), 3u);
    EXPECT_EQ(m_model->rangeOfAllNormalPages(), KyIntRange(1, 3));
}

TEST_F(KyModelPagesTest, NumbersFollowMovesRemovalsAndTypeChanges)
{
    build(SimplexCalendarArticle, {KyPageTypeNormalPage, KyPageTypeEmptyPage, KyPageTypeNormalPage,
                                   KyPageTypeNormalPage});
    const KyPageList pages = m_model->pages();
    KyPage foreign(nullptr, KyPageType(KyPageTypeNormalPage));
    EXPECT_EQ(m_model->visiblePageNumber(pages.at(0)), 1);
    EXPECT_EQ(m_model->visiblePageNumber(pages.at(1)), 0) << "an empty page has no number";
    EXPECT_EQ(m_model->visiblePageNumber(pages.at(3)), 3);
    EXPECT_EQ(m_model->visiblePageNumber(&foreign), 0);
    EXPECT_EQ(m_model->visiblePageNumber(nullptr), 0);

    // The list stays the same while a page switches kinds.
    pages.at(1)->setPageType(KyPageType(KyPageTypeNormalPage));
    EXPECT_EQ(m_model->visiblePageNumber(pages.at(1)), 2);
    EXPECT_EQ(m_model->visiblePageNumber(pages.at(3)), 4);

    KyScene *lastScene = m_model->sceneAt(3);
    ASSERT_EQ(m_model->sceneNumber(lastScene), 3);
    m_model->moveScene(lastScene, m_model->sceneAt(0));
    EXPECT_EQ(m_model->sceneNumber(lastScene), 0);
    EXPECT_EQ(m_model->sceneNumber(pages.at(0)->scene()), 1);
    EXPECT_EQ(m_model->visiblePageNumber(pages.at(3)), 1);
    EXPECT_EQ(m_model->pageIndex(pages.at(0)), 1);

    m_model->removePages(1);
    const KyPage *gone = pages.at(2);
    EXPECT_EQ(m_model->pageIndex(pages.at(2)), -1);
    EXPECT_EQ(m_model->visiblePageNumber(gone), 0);
    delete gone;
}

TEST_F(KyModelPagesTest, PagesBehindTheEndGiveTheLastContentPage)
{
    build(SimplexCalendarArticle, {KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeEmptyPage});
    const KyPageList pages = m_model->pages();

    EXPECT_EQ(m_model->nPagesBehind(pages.at(0), 2), pages.at(2));
    EXPECT_EQ(m_model->nPagesBehind(m_model->lastPage(), 1), pages.at(1))
        << "an empty page is no content page";
    EXPECT_EQ(m_model->nPagesBehind(pages.at(0), 40), pages.at(1));
}

TEST_F(KyModelPagesTest, FrontAndRearScenesAlternate)
{
    buildNormalPages(SimplexCalendarArticle, 10);
    ASSERT_EQ(m_model->countScenes(), 10);
    const QList<KyScene *> scenes = m_model->allScenes();

    const QList<KyScene *> front = m_model->findAllFrontScenes();
    const QList<KyScene *> rear = m_model->findAllRearScenes();
    ASSERT_EQ(front.size(), 5);
    ASSERT_EQ(rear.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(front.at(i), scenes.at(2 * i));
        EXPECT_EQ(rear.at(i), scenes.at(2 * i + 1));
    }
    EXPECT_EQ(m_model->sceneNumber(scenes.at(7)), 7);
    EXPECT_EQ(m_model->nextScene(scenes.at(7)), scenes.at(8));
    EXPECT_TRUE(m_model->canCollapseAndExpandStoryBoard());
}

namespace {

struct CardCase
{
    const char *name;
    int normalPages;
    int sceneNumber;
    int cardNumber;
    int firstPageIndex;
};

// Card pages outside the normal kind still make spreads of their own, so a
// set of cards can exist without a single normal page.
const CardCase kCardCases[] = {
    {"twentyCards", 20, 5, 3, 4},
    {"fortyCards", 40, 5, 2, 4},
    {"otherCount", 24, 5, -1, 0},
    {"otherCountSecondRound", 3, 5, -1, 3},
    {"noNormalPages", 0, 5, -1, 5},
};

class KyModelCardNumberTest : public KyModelPagesTest, public ::testing::WithParamInterface<CardCase>
{
};

} // namespace

TEST_P(KyModelCardNumberTest, CardOfTheScene)
{
    const CardCase &c = GetParam();
    QList<KyPageTypeEnum> types = repeated(KyPageTypeNormalPage, c.normalPages);
    while (types.size() <= c.sceneNumber)
        types.append(KyPageTypeCardFront);
    build(SimplexCalendarArticle, types);
    ASSERT_EQ(m_model->countNormalPages(), unsigned(c.normalPages));
    KyScene *scene = m_model->sceneAt(c.sceneNumber);
    ASSERT_NE(scene, nullptr);

    EXPECT_EQ(m_model->cardNumberForScene(scene), c.cardNumber);
    EXPECT_EQ(m_model->indexOfFirstPageOfScene(scene), c.firstPageIndex);
}

INSTANTIATE_TEST_SUITE_P(KyModel, KyModelCardNumberTest, ::testing::ValuesIn(kCardCases),
                         [](const ::testing::TestParamInfo<CardCase> &info) { return info.param.name; });

namespace {

// A product document may count its pages per product itself, 0 included.
class NoPagesPerProductModel : public TestModel
{
public:
    using TestModel::TestModel;
    int pagesPerProduct() const override { return 0; }
};

} // namespace

TEST_F(KyModelPagesTest, ProductsOfNoPagesEndAtOnce)
{
    // Stepping through the pages or spreads by 0 would never end.
    NoPagesPerProductModel model(article(SimplexCalendarArticle), QFileInfo(),
                                 KyModelLoadMode(KyModelLoadModeNormal));
    model.appendPages(newPages(&model, KyPageTypeNormalPage, 4));
    ASSERT_EQ(model.countScenes(), 4);

    EXPECT_TRUE(model.firstPagesOfProducts().isEmpty());
    EXPECT_EQ(model.findNextEmptySubProduct(model.firstScene()), nullptr);
}

TEST_F(KyModelPagesTest, StructuralEditsAreBracketedByResets)
{
    m_model.reset(newModel(SimplexCalendarArticle));
    QSignalSpy aboutToReset(m_model.get(), &KyModel::modelAboutToBeReset);
    QSignalSpy reset(m_model.get(), &KyModel::modelReset);

    m_model->appendPages(KyPageList());
    EXPECT_EQ(aboutToReset.count(), 0) << "nothing to append, nothing to announce";

    m_model->appendPages(newPages(m_model.get(), KyPageTypeNormalPage, 4));
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(m_model->countPages(), 4u);

    // Pages taken off are not destroyed, so that undo can bring them back.
    const KyPageList takenOff = m_model->pages().mid(1);
    m_model->removePages(3);
    EXPECT_EQ(aboutToReset.count(), 2);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(m_model->countPages(), 1u);
    EXPECT_EQ(m_model->countScenes(), 1);
    for (KyPage *page : takenOff)
        EXPECT_EQ(m_model->pageIndex(page), -1);
    qDeleteAll(takenOff);
}

TEST_F(KyModelPagesTest, MovingACardSpreadKeepsFrontAndBackInPlace)
{
    const struct
    {
        const char *name;
        int articleId;
        bool typesTravelBack;
    } cases[] = {
        {"card", CardArticle, true},
        {"calendar", SimplexCalendarArticle, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        build(c.articleId, {KyPageTypeCardFront, KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeCardBack});
        ASSERT_GE(m_model->countScenes(), 2);
        KyScene *first = m_model->firstScene();
        KyScene *last = m_model->lastScene();
        KyPage *firstLeft = first->leftPage();
        KyPage *lastLeft = last->leftPage();
        const KyPageType frontType = firstLeft->type();
        const KyPageType otherType = lastLeft->type();
        QSignalSpy moved(m_model.get(), &KyModel::sceneMoved);
        QSignalSpy dirty(m_model.get(), &KyModel::modelIsDirty);

        // Indices asked before the move must not be answered from before it.
        ASSERT_GT(m_model->pageIndex(lastLeft), 0);
        m_model->moveScene(last, first);

        EXPECT_EQ(m_model->firstScene(), last);
        EXPECT_EQ(m_model->pageIndex(lastLeft), 0);
        EXPECT_EQ(m_model->pageIndex(firstLeft), last->countPages());
        ASSERT_EQ(moved.count(), 1);
        EXPECT_EQ(moved.at(0).at(0).value<KyScene *>(), last);
        ASSERT_EQ(dirty.count(), 1);
        EXPECT_TRUE(dirty.at(0).at(0).toBool());
        if (c.typesTravelBack) {
            EXPECT_EQ(lastLeft->type(), frontType) << "the spread that ends up first is the front";
            EXPECT_EQ(firstLeft->type(), otherType);
        } else {
            EXPECT_EQ(lastLeft->type(), otherType);
            EXPECT_EQ(firstLeft->type(), frontType);
        }
    }
}

namespace {

struct RemovableCase
{
    const char *name;
    int articleId;
    int emptyNormalPages;
    unsigned removable;
};

// The book runs from 24 pages in steps of 2. Blank pages are empty ones.
const RemovableCase kRemovableCases[] = {
    {"keepsTheMinimum", BookArticle, 30, 6},
    {"roundsToTheStep", BookArticle, 27, 3},
    {"belowTheMinimum", BookArticle, 20, 0},
    {"notABook", SimplexCalendarArticle, 30, 0},
};

class KyModelRemovablePagesTest : public KyModelPagesTest, public ::testing::WithParamInterface<RemovableCase>
{
};

} // namespace

TEST_P(KyModelRemovablePagesTest, EmptyPagesAtTheEnd)
{
    const RemovableCase &c = GetParam();
    buildNormalPages(c.articleId, c.emptyNormalPages);
    EXPECT_EQ(m_model->countEmptyRemovablePages(), c.removable);
}

INSTANTIATE_TEST_SUITE_P(KyModel, KyModelRemovablePagesTest, ::testing::ValuesIn(kRemovableCases),
                         [](const ::testing::TestParamInfo<RemovableCase> &info) { return info.param.name; });

TEST_F(KyModelPagesTest, DefaultSellingPagesFollowTheCatalogueWhenTheStepAllows)
{
    // The test catalogue suggests 26 pages.
    m_model.reset(newModel(BookArticle));
    EXPECT_EQ(m_model->defaultSellingPages(), 26u) << "24 + a whole number of steps of 2";

    m_model.reset(newModel(BookletArticle));
    EXPECT_EQ(m_model->defaultSellingPages(), 24u) << "26 is off the booklet's steps of 4";

    // A document saved before starts from the minimum whatever the catalogue.
    QTemporaryFile saved;
    ASSERT_TRUE(saved.open());
    m_model.reset(new TestModel(article(BookArticle), QFileInfo(saved.fileName()),
                                KyModelLoadMode(KyModelLoadModeNormal)));
    EXPECT_EQ(m_model->defaultSellingPages(), 24u);
}

TEST_F(KyModelPagesTest, PageGenerationListIsCutForBlankDocuments)
{
    m_model.reset(newModel(BookArticle));
    const KyPageTypeList all = m_model->createPageGenerationList(false);
    const KyPageTypeList blank = m_model->createPageGenerationList(true);
    EXPECT_EQ(all, KyModelFixtures::article(BookArticle).pageTypes(26));
    const int keep = all.contains(KyPageType(KyPageTypeSpine)) ? 7 : 6;
    ASSERT_GT(all.size(), keep);
    EXPECT_EQ(blank, all.mid(0, keep));
}

TEST_F(KyModelPagesTest, NewDocumentGetsTheArticlesPagesForTheDefaultCount)
{
    const struct
    {
        const char *name;
        bool blankPages;
    } cases[] = {{"full", false}, {"blank", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_model.reset(new TestModel(KyArticle::null(), QFileInfo(), KyModelLoadMode(KyModelLoadModeNormal)));
        m_model->initProduct(article(BookArticle), c.blankPages);

        const KyPageTypeList expected = m_model->createPageGenerationList(c.blankPages);
        const KyPageList pages = m_model->pages();
        ASSERT_EQ(pages.size(), expected.size());
        // The page list is in appending order; covers join the first spread.
        for (int i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages.at(i)->type(), expected.at(i)) << "page " << i;
        EXPECT_EQ(m_model->article().articleId(), KyArticleId(BookArticle));
        EXPECT_TRUE(m_model->isValid());

        // Building again replaces the pages instead of adding to them.
        const int before = pages.size();
        const KyPageList old = m_model->pages();
        m_model->initProduct(article(BookArticle), c.blankPages);
        EXPECT_EQ(int(m_model->countPages()), before);
        for (KyPage *page : old)
            EXPECT_EQ(m_model->pageIndex(page), -1);
        qDeleteAll(old);
    }
}
