#include "KyMementoPage.h"
#include "KyMementoPageListModel.h"
#include "KyPage.h"
#include "KySceneTestAreas.h"
#include "KyPageList.h"
#include "KyScene.h"
#include "KySceneList.h"
#include "KyTestSupport.h"

#include <QGraphicsObject>
#include <QPointer>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

KyPage *newPage(KyPageTypeEnum type = KyPageTypeNormalPage)
{
    return new KyPage(type, QSize(2000, 1500));
}

// The spreads as lists of page positions in the given page vector, so that a
// table can state the expected layout.
QList<QList<int>> layoutOf(const KySceneList &list, const QList<KyPage *> &pages)
{
    QList<QList<int>> layout;
    for (KyScene *scene : list.allScenes()) {
        QList<int> spread;
        for (KyPage *page : scene->pages())
            spread.append(pages.indexOf(page));
        layout.append(spread);
    }
    return layout;
}

QList<int> pageOrderOf(const KySceneList &list, const QList<KyPage *> &pages)
{
    QList<int> order;
    for (KyPage *page : list.pages())
        order.append(pages.indexOf(page));
    return order;
}

// Reaches the protected search.
class OpenSceneList : public KySceneList
{
public:
    using KySceneList::KySceneList;
    using KySceneList::findNextNotEmptyScene;
};

struct PlacementCase {
    const char *name;
    bool duplex;
    QList<KyPageTypeEnum> types;
    QList<QList<int>> spreads;
    QList<int> pageOrder;
};

void PrintTo(const PlacementCase &row, std::ostream *os)
{
    *os << row.name;
}

class KySceneListPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

} // namespace

TEST_P(KySceneListPlacementTest, PagesJoinTheSpreadsTheProductPairsThemInto)
{
    const PlacementCase &row = GetParam();
    KySceneList list(true, row.duplex);
    QList<KyPage *> pages;
    for (KyPageTypeEnum type : row.types)
        pages.append(newPage(type));
    list.appendPages(KyPageList(pages));

    EXPECT_EQ(layoutOf(list, pages), row.spreads);
    EXPECT_EQ(pageOrderOf(list, pages), row.pageOrder);
    for (KyPage *page : pages) {
        ASSERT_NE(page->scene(), nullptr);
        EXPECT_TRUE(page->scene()->pages().contains(page));
        EXPECT_TRUE(list.containsPage(page));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KySceneListPlacementTest,
    ::testing::Values(
        PlacementCase{"DuplexCoverTakesTheFirstNormalPageThenPairs",
                      true,
                      {KyPageTypeFullCover, KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage},
                      {{0, 1}, {2, 3}},
                      {0, 1, 2, 3}},
        PlacementCase{"DuplexNormalPagesPairUpAndAnOddOneStandsAlone",
                      true,
                      {KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage},
                      {{0, 1}, {2}},
                      {0, 1, 2}},
        PlacementCase{"SimplexEveryNormalPageOpensASpreadAndALateSpineJoinsTheFirst",
                      false,
                      {KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeSpine},
                      {{0, 2}, {1}},
                      {0, 1, 2}},
        PlacementCase{"DuplexLateCoverJoinsTheFullFirstSpread",
                      true,
                      {KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeCalendarCoverBack},
                      {{0, 1, 3}, {2}},
                      {0, 1, 2, 3}},
        PlacementCase{"SlipcaseAndBookCoversAllGoToTheFirstSpread",
                      false,
                      {KyPageTypeSlipcaseFrontCover, KyPageTypeSlipcaseSpine, KyPageTypeSlipcaseBackCover,
                       KyPageTypeNormalPage},
                      {{0, 1, 2}, {3}},
                      {0, 1, 2, 3}}),
    [](const ::testing::TestParamInfo<PlacementCase> &info) { return std::string(info.param.name); });

TEST(KySceneListTest, RefusesNullAndDuplicatePagesWithAWarning)
{
    KySceneList list(true, true);
    KyPage *first = newPage();
    list.appendPages(KyPageList(first));

    KyTest::MessageCapture messages;
    list.appendPages(KyPageList(QList<KyPage *>{first, nullptr}));
    EXPECT_EQ(messages.warnings().filter("trying to append a page which is allready in the List...").size(), 2);
    EXPECT_EQ(list.pages(), KyPageList(first));
    EXPECT_EQ(list.countScenes(), 1);
    EXPECT_EQ(list.sceneAt(0)->pages(), KyPageList(first));
}

TEST(KySceneListTest, LookupsAnswerNullOrMinusOneOutsideTheList)
{
    KySceneList list(true, false);
    EXPECT_EQ(list.nextScene(nullptr), nullptr);
    EXPECT_EQ(list.findNextEmptyScene(nullptr), nullptr);

    QList<KyPage *> pages{newPage(), newPage(), newPage()};
    list.appendPages(KyPageList(pages));
    KyScene *s0 = list.sceneAt(0);
    KyScene *s2 = list.sceneAt(2);
    KyScene foreign(true);

    EXPECT_EQ(list.sceneAt(-1), nullptr);
    EXPECT_EQ(list.sceneAt(3), nullptr);
    EXPECT_EQ(list.pageAtIndex(-1), nullptr);
    EXPECT_EQ(list.pageAtIndex(3), nullptr);
    EXPECT_EQ(list.pageAtIndex(2), pages.at(2));
    EXPECT_EQ(list.indexOfScene(s2), 2);
    EXPECT_EQ(list.indexOfScene(&foreign), -1);
    EXPECT_EQ(list.nextScene(s0), list.sceneAt(1));
    EXPECT_EQ(list.nextScene(s2), nullptr);
    EXPECT_EQ(list.nextScene(&foreign), s0);

    KyPage stray(KyPageTypeNormalPage, QSize(10, 10));
    EXPECT_FALSE(list.containsPage(&stray));
    EXPECT_FALSE(list.containsPage(nullptr));
    stray.setScene(&foreign);
    EXPECT_FALSE(list.containsPage(&stray));
    stray.setScene(nullptr);
}

TEST(KySceneListTest, FindsTheNextEmptySpreadOfNormalPagesOnly)
{
    KySceneList list(true, false);
    QList<KyPage *> pages{newPage(KyPageTypeFullCover), newPage(), newPage()};
    list.appendPages(KyPageList(pages));
    KyScene *cover = list.sceneAt(0);
    KyScene *first = list.sceneAt(1);
    KyScene *second = list.sceneAt(2);

    // The cover spread is empty of user data too, but not of normal pages.
    EXPECT_EQ(list.findNextEmptyScene(nullptr), first);
    EXPECT_EQ(list.findNextEmptyScene(cover), first);
    EXPECT_EQ(list.findNextEmptyScene(first), second);
    EXPECT_EQ(list.findNextEmptyScene(second), nullptr);
}

TEST(KySceneListTest, MovingASpreadRebuildsThePageListAndLaysOutTheSpreadsBetween)
{
    KySceneList list(true, false);
    QList<KyPage *> pages{newPage(), newPage(), newPage(), newPage()};
    list.appendPages(KyPageList(pages));
    const QList<KyScene *> before = list.allScenes();
    const QRectF marker(0, 0, 1, 1);
    for (KyScene *scene : before)
        scene->setSceneRect(marker);

    list.moveScene(before.at(0), before.at(2));

    EXPECT_EQ(list.allScenes(), QList<KyScene *>({before.at(1), before.at(2), before.at(0), before.at(3)}));
    EXPECT_EQ(pageOrderOf(list, pages), QList<int>({1, 2, 0, 3}));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(list.sceneAt(i)->sceneRect(), marker) << "spread " << i << " was not laid out again";
    EXPECT_EQ(list.sceneAt(3)->sceneRect(), marker);

    KyScene foreign(true);
    KyTest::MessageCapture messages;
    list.moveScene(&foreign, before.at(1));
    list.moveScene(before.at(1), nullptr);
    EXPECT_EQ(messages.warnings().filter("Die beiden Bundles sind nicht in der gleichen Liste").size(), 2);
    EXPECT_EQ(pageOrderOf(list, pages), QList<int>({1, 2, 0, 3}));
}

TEST(KySceneListTest, RemovingPagesKeepsEmptiedSpreadsAliveAndThePagesUndeleted)
{
    std::vector<std::unique_ptr<KyPage>> removed;
    QPointer<KyScene> emptied;
    {
        KySceneList list(true, true);
        QList<KyPage *> pages{newPage(), newPage(), newPage()};
        list.appendPages(KyPageList(pages));
        emptied = list.sceneAt(1);

        list.removePages(1);
        removed.emplace_back(pages.at(2));
        EXPECT_EQ(list.countScenes(), 1);
        EXPECT_FALSE(emptied.isNull());
        EXPECT_EQ(pages.at(2)->scene(), nullptr);
        EXPECT_EQ(list.pages(), KyPageList(QList<KyPage *>{pages.at(0), pages.at(1)}));
        EXPECT_FALSE(list.containsPage(pages.at(2)));

        // More than there are: the rest goes, and nothing beyond.
        list.removePages(5);
        removed.emplace_back(pages.at(1));
        removed.emplace_back(pages.at(0));
        EXPECT_EQ(list.countScenes(), 0);
        EXPECT_TRUE(list.pages().isEmpty());
        EXPECT_EQ(list.removeLastPageFromScene(), nullptr);
    }
    // The list deleted its spreads, also those that had left the order, but
    // not the pages it had handed back.
    EXPECT_TRUE(emptied.isNull());
    for (const auto &page : removed)
        EXPECT_EQ(page->scene(), nullptr);
}

TEST(KySceneListTest, RemovingAPageUnlistsThePageThatLeftItsSpread)
{
    KySceneList list(true, false);
    QList<KyPage *> pages{newPage(), newPage(), newPage(KyPageTypeSpine)};
    list.appendPages(KyPageList(pages));
    // The late spine joined the first spread but stands last in the list.
    ASSERT_EQ(list.sceneAt(0)->pages(), KyPageList(QList<KyPage *>{pages.at(0), pages.at(2)}));

    list.removePages(1);
    std::unique_ptr<KyPage> removed(pages.at(1));

    EXPECT_EQ(list.pages(), KyPageList(QList<KyPage *>{pages.at(0), pages.at(2)}));
    EXPECT_EQ(list.countScenes(), 1);
    EXPECT_EQ(removed->scene(), nullptr);
    EXPECT_TRUE(list.containsPage(pages.at(2)));
}

TEST(KySceneListTest, ARemovedPageKeepsItsAreasWhenTheListGoes)
{
    std::unique_ptr<KyPage> removed;
    QPointer<QGraphicsObject> item;
    {
        KySceneList list(true, false);
        QList<KyPage *> pages{newPage(), newPage()};
        list.appendPages(KyPageList(pages));
        item = putSceneTestArea(pages.at(1), true)->graphicsObject();
        list.removePages(1);
        removed.reset(pages.at(1));
    }
    // The emptied spread went with the list; the area's item stays with its
    // area, to go when the page does.
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(item->scene(), nullptr);
    removed.reset();
    EXPECT_TRUE(item.isNull());
}

TEST(KySceneListTest, DestroyingTheListDeletesEverySpreadAndThePagesTheyHold)
{
    QPointer<KyScene> spread;
    QPointer<KyPage> page;
    {
        KySceneList list(true, false);
        page = newPage();
        list.appendPages(KyPageList(page.data()));
        spread = list.sceneAt(0);
    }
    EXPECT_TRUE(spread.isNull());
    EXPECT_TRUE(page.isNull());
}

TEST(KySceneListTest, MovingEmptySpreadsToTheBackEndsAlsoWhenAllAreEmpty)
{
    KySceneList list(true, false);
    EXPECT_TRUE(list.moveEmptyScenesToBack());

    list.appendPages(KyPageList(QList<KyPage *>{newPage(), newPage(), newPage()}));
    const QList<KyScene *> before = list.allScenes();
    KyTest::MessageCapture messages;
    EXPECT_TRUE(list.moveEmptyScenesToBack());
    EXPECT_EQ(list.allScenes(), before);
    EXPECT_TRUE(messages.warnings().filter("out of bounds").isEmpty());
}

TEST(KySceneListTest, EmptySpreadsGoBehindTheFilledOnesWhichKeepTheirOrder)
{
    KySceneList list(true, false);
    QList<KyPage *> pages{newPage(), newPage(), newPage(), newPage(), newPage()};
    list.appendPages(KyPageList(pages));
    putSceneTestArea(pages.at(1), true);
    putSceneTestArea(pages.at(3), true);
    // An empty area does not fill its page.
    putSceneTestArea(pages.at(4), false);
    const QList<KyScene *> before = list.allScenes();

    EXPECT_TRUE(list.moveEmptyScenesToBack());

    const QList<KyScene *> after = list.allScenes();
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after.at(0), before.at(1));
    EXPECT_EQ(after.at(1), before.at(3));
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(after.at(i)->hasOnlyEmptyPages()) << "spread " << i;
    EXPECT_EQ(QSet<KyScene *>(after.begin(), after.end()), QSet<KyScene *>(before.begin(), before.end()));
    EXPECT_EQ(list.pages().mid(0, 2), KyPageList(QList<KyPage *>{pages.at(1), pages.at(3)}));
}

TEST(KySceneListTest, TheNextEmptySpreadSkipsSpreadsWithUserData)
{
    KySceneList list(true, false);
    QList<KyPage *> pages{newPage(), newPage(), newPage()};
    list.appendPages(KyPageList(pages));
    putSceneTestArea(pages.at(1), true);
    putSceneTestArea(pages.at(2), false);

    EXPECT_EQ(list.findNextEmptyScene(list.sceneAt(0)), list.sceneAt(2));
    EXPECT_FALSE(list.sceneAt(1)->isEmptyOfUserData());
    EXPECT_TRUE(list.sceneAt(2)->isEmptyOfUserData());
}

TEST(KySceneListTest, SearchForAFilledSpreadWarnsOutsideTheList)
{
    OpenSceneList list(true, false);
    list.appendPages(KyPageList(QList<KyPage *>{newPage(), newPage()}));
    KyTest::MessageCapture messages;
    EXPECT_EQ(list.findNextNotEmptyScene(-1), nullptr);
    EXPECT_EQ(list.findNextNotEmptyScene(2), nullptr);
    EXPECT_EQ(messages.warnings().filter("out of bounds").size(), 2);
    messages.clear();
    EXPECT_EQ(list.findNextNotEmptyScene(1), nullptr);
    EXPECT_TRUE(messages.warnings().filter("out of bounds").isEmpty());
}

TEST(KySceneListTest, PageCountChangesLayOutTheSpineSpreadAgainAndNoOther)
{
    KySceneList list(true, false);
    QList<KyPage *> pages{newPage(), newPage(), newPage(), newPage(KyPageTypeSpine)};
    list.appendPages(KyPageList(pages));
    ASSERT_EQ(list.countScenes(), 3);
    const QRectF marker(0, 0, 1, 1);
    for (KyScene *scene : list.allScenes())
        scene->setSceneRect(marker);

    list.removePages(1);
    std::unique_ptr<KyPage> removed(pages.at(2));

    ASSERT_EQ(list.countScenes(), 2);
    EXPECT_NE(list.sceneAt(0)->sceneRect(), marker);
    EXPECT_EQ(list.sceneAt(1)->sceneRect(), marker);
}

TEST(KySceneListTest, ConfiguringKeepsThePlacedPagesAndChangesWhereNewOnesGo)
{
    KySceneList list(true, true);
    QList<KyPage *> pages{newPage(), newPage(), newPage()};
    list.appendPages(KyPageList(pages));
    const QList<KyScene *> before = list.allScenes();
    const QRectF marker(0, 0, 1, 1);
    for (KyScene *scene : before)
        scene->setSceneRect(marker);

    list.configure(true, false);

    EXPECT_EQ(list.allScenes(), before);
    for (KyScene *scene : before)
        EXPECT_NE(scene->sceneRect(), marker);
    KyPage *late = newPage();
    list.appendPages(KyPageList(late));
    EXPECT_EQ(list.countScenes(), 3);
    EXPECT_EQ(late->scene(), list.sceneAt(2));
}

TEST(KySceneListTest, EqualListsHoldTheSameSpreadsUnderTheSameFlags)
{
    KySceneList a(true, true);
    KySceneList b(true, true);
    EXPECT_TRUE(a == b);
    b.configure(true, false);
    EXPECT_TRUE(a != b);
    b.configure(true, true);
    a.appendPages(KyPageList(newPage()));
    EXPECT_FALSE(a == b);
}

TEST(KySceneListTest, ASnapshotBringsBackTheSameSpreadsWithTheirPages)
{
    KySceneList list(true, true);
    QList<KyPage *> pages{newPage(), newPage(), newPage(), newPage()};
    list.appendPages(KyPageList(pages));
    KyScene *s1 = list.sceneAt(0);
    KyScene *s2 = list.sceneAt(1);
    std::unique_ptr<KyMementoPageListModel> memento(list.createMemento());
    ASSERT_EQ(memento->sceneList(), &list);
    ASSERT_EQ(memento->content().size(), 4);

    list.removePages(1);
    std::unique_ptr<KyPage> extra(newPage());
    // The extra page joins S2 in the place of the removed one.
    list.appendPages(KyPageList(extra.get()));
    ASSERT_EQ(extra->scene(), s2);

    list.setMemento(memento.get());

    EXPECT_EQ(list.allScenes(), QList<KyScene *>({s1, s2}));
    EXPECT_EQ(s1->pages(), KyPageList(QList<KyPage *>{pages.at(0), pages.at(1)}));
    EXPECT_EQ(s2->pages(), KyPageList(QList<KyPage *>{pages.at(2), pages.at(3)}));
    EXPECT_EQ(pageOrderOf(list, pages), QList<int>({0, 1, 2, 3}));
    // The page added after the snapshot left its spread alive, as a removed
    // page does; otherwise S2 would show and delete it.
    EXPECT_EQ(extra->scene(), nullptr);
}

TEST(KySceneListTest, ASnapshotOfAnotherListIsRefused)
{
    KySceneList list(true, false);
    KySceneList other(true, false);
    other.appendPages(KyPageList(newPage()));
    list.appendPages(KyPageList(newPage()));
    std::unique_ptr<KyMementoPageListModel> foreign(other.createMemento());
    const KyPageList before = list.pages();

    KyTest::MessageCapture messages;
    list.setMemento(foreign.get());
    list.setMemento(nullptr);
    EXPECT_EQ(messages.warnings().size(), 1);
    EXPECT_EQ(list.pages(), before);
    EXPECT_EQ(list.countScenes(), 1);
    EXPECT_EQ(other.countScenes(), 1);
}
