#include "KyMementoPage.h"
#include "KyMementoPageListModel.h"
#include "KyPage.h"
#include "KySceneTestAreas.h"
#include "KyPageList.h"
#include "KyScene.h"
#include "KySceneList.h"
#include "KyTestSupport.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <memory>
#include <random>

#include <gtest/gtest.h>

namespace {

// Random edits of a document's spreads, the way page-count changes, spread
// moves, clean-ups and undo steps interleave. Run under the address
// sanitizer a page deleted twice, or used after its spread deleted it, shows
// up as a report; the invariants below catch pages that get lost or end up
// in a spread the page list does not know.
class SceneListStress
{
public:
    explicit SceneListStress(unsigned seed)
        : m_random(seed)
    {
    }

    // The list goes first, as a document goes before the undo steps that
    // still hold its removed pages: their areas' items must outlive the
    // spreads they were last shown in.
    ~SceneListStress()
    {
        QList<KyPage *> unlisted;
        for (KyPage *page : m_allPages) {
            if (!m_list->pages().contains(page))
                unlisted.append(page);
        }
        m_snapshot.reset();
        m_list.reset();
        qDeleteAll(unlisted);
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    void step()
    {
        switch (pick(8)) {
        case 0:
        case 1:
            appendNewPages();
            break;
        case 2:
            appendRemovedPage();
            break;
        case 3:
            m_list->removePages(pick(4));
            break;
        case 4:
            moveRandomScene();
            break;
        case 5:
            m_list->moveEmptyScenesToBack();
            break;
        case 6:
            snapshotOrRestore();
            break;
        default:
            m_list->configure(true, pick(2) == 0);
            break;
        }
    }

    // Every page ever made, alive, and either listed and held by exactly the
    // listed spread its pointer names, or unlisted and held by no spread.
    void checkInvariants(int stepNumber, bool rightAfterMove)
    {
        const KyPageList listed = m_list->pages();
        const QSet<KyPage *> listedSet(listed.begin(), listed.end());
        const QList<KyScene *> scenes = m_list->allScenes();

        KyPageList held;
        QSet<KyScene *> distinct;
        for (KyScene *scene : scenes) {
            if (!m_knownScenes.contains(scene)) {
                m_knownScenes.insert(scene);
                m_sceneGuards.append(scene);
            }
            ASSERT_FALSE(scene->isEmpty()) << "step " << stepNumber;
            ASSERT_FALSE(distinct.contains(scene)) << "step " << stepNumber;
            distinct.insert(scene);
            held.append(scene->pages());
        }
        ASSERT_EQ(listedSet.size(), listed.size()) << "step " << stepNumber;
        ASSERT_EQ(QSet<KyPage *>(held.begin(), held.end()), listedSet) << "step " << stepNumber;
        ASSERT_EQ(held.size(), listed.size()) << "step " << stepNumber;
        if (rightAfterMove)
            ASSERT_EQ(held, listed) << "step " << stepNumber;

        // Spreads that left the order are alive too; a page they still hold
        // would be shown there and deleted with them.
        QHash<KyPage *, int> holders;
        for (const QPointer<KyScene> &scene : m_sceneGuards) {
            ASSERT_FALSE(scene.isNull()) << "step " << stepNumber << ": a spread was deleted";
            for (KyPage *page : scene->pages())
                ++holders[page];
        }
        for (const QPointer<KyPage> &guard : m_guards)
            ASSERT_FALSE(guard.isNull()) << "step " << stepNumber << ": a page was deleted while in use";
        for (KyPage *page : m_allPages) {
            if (listedSet.contains(page)) {
                ASSERT_EQ(holders.value(page), 1) << "step " << stepNumber;
                ASSERT_TRUE(distinct.contains(page->scene())) << "step " << stepNumber;
                ASSERT_TRUE(page->scene()->pages().contains(page)) << "step " << stepNumber;
            } else {
                ASSERT_EQ(holders.value(page), 0) << "step " << stepNumber << ": a ghost page";
                ASSERT_EQ(page->scene(), nullptr) << "step " << stepNumber;
            }
        }
    }

    int countPages() const { return m_list->pages().size(); }

private:
    KyPage *makePage()
    {
        static const KyPageTypeEnum types[] = {
            KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage,
            KyPageTypeEmptyPage,  KyPageTypeFullCover,  KyPageTypeSpine,
        };
        auto *page = new KyPage(types[pick(7)], QSize(1000 + pick(3) * 500, 1500));
        m_allPages.append(page);
        m_guards.append(page);
        return page;
    }

    void appendNewPages()
    {
        if (m_list->pages().size() > 40)
            return;
        KyPageList pages;
        const int count = 1 + pick(4);
        for (int i = 0; i < count; ++i)
            pages.append(makePage());
        m_list->appendPages(pages);
        // Areas need a spread; some pages get content so that clean-ups
        // have filled and empty spreads to sort.
        for (KyPage *page : pages) {
            if (page->scene() && pick(3) == 0)
                putSceneTestArea(page, pick(4) != 0);
        }
    }

    void appendRemovedPage()
    {
        KyPageList removed;
        for (KyPage *page : m_allPages) {
            if (!m_list->pages().contains(page))
                removed.append(page);
        }
        if (!removed.isEmpty())
            m_list->appendPages(KyPageList(removed.at(pick(removed.size()))));
    }

    void moveRandomScene()
    {
        const int count = m_list->countScenes();
        // Now and then a spread of no list, or none, which must change nothing.
        KyScene *scene = pick(10) == 0 ? nullptr : m_list->sceneAt(pick(count + 1));
        KyScene *target = m_list->sceneAt(pick(count + 1));
        m_list->moveScene(scene, target);
        m_moved = scene && target && m_list->indexOfScene(scene) >= 0;
        if (m_moved && scene != target)
            ++moves;
    }

    void snapshotOrRestore()
    {
        if (!m_snapshot || pick(2) == 0) {
            m_snapshot.reset(m_list->createMemento());
            m_snapshotPages = m_list->pages();
            return;
        }
        m_list->setMemento(m_snapshot.get());
        ++restores;
        EXPECT_EQ(m_list->pages(), m_snapshotPages);
    }

public:
    int restores = 0;
    int moves = 0;

    bool takeMoved()
    {
        const bool moved = m_moved;
        m_moved = false;
        return moved;
    }

private:
    std::mt19937 m_random;
    std::unique_ptr<KySceneList> m_list = std::make_unique<KySceneList>(true, true);
    QList<KyPage *> m_allPages;
    QList<QPointer<KyPage>> m_guards;
    QSet<KyScene *> m_knownScenes;
    QList<QPointer<KyScene>> m_sceneGuards;
    std::unique_ptr<KyMementoPageListModel> m_snapshot;
    KyPageList m_snapshotPages;
    bool m_moved = false;
};

} // namespace

TEST(KySceneListStressTest, RandomEditsKeepPagesAndSpreadsConsistent)
{
    // The warnings of refused moves are expected; they are not counted here.
    KyTest::MessageCapture quiet;
    SceneListStress stress(20261218u);
    int most = 0;
    for (int i = 0; i < 3000; ++i) {
        stress.step();
        stress.checkInvariants(i, stress.takeMoved());
        if (::testing::Test::HasFatalFailure())
            return;
        most = std::max(most, stress.countPages());
    }
    // The run must have built up real documents, not stayed near empty, and
    // have moved and restored often.
    EXPECT_GT(most, 20);
    EXPECT_GT(stress.moves, 100);
    EXPECT_GT(stress.restores, 100);
}
