#include "KyModelTestDocument.h"

#include "KyModelStatistic.h"
#include "KyRevision.h"
#include "KyScene.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocument>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace KyModelFixtures;

namespace {

class KyModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
        m_model.reset(newModel(BookArticle));
        ASSERT_TRUE(m_model->article().isValid());
    }

    // A document of three spreads of one page each: spreads to tell apart.
    void buildSpreads()
    {
        m_model.reset(newModel(SimplexCalendarArticle));
        m_model->appendPages(newPages(m_model.get(), KyPageTypeNormalPage, 3));
        ASSERT_EQ(m_model->countScenes(), 3);
    }

    // Building reports changes of its own; they are announced here, so that
    // a test sees only what it changed (the notifier may still run one pass
    // with nothing in it).
    void flushChanges() { m_model->updateStoryBoardForScenes(); }

    // Waits for the next storyboard pass; false when none comes.
    static bool waitForPass(QSignalSpy &priceSpy, int passesBefore, int timeoutMs = 3000)
    {
        return KyTest::waitUntil([&] { return priceSpy.count() > passesBefore; }, timeoutMs);
    }

    static QList<KyScene *> storyboardScenes(const QSignalSpy &spy)
    {
        QList<KyScene *> scenes;
        for (const QList<QVariant> &arguments : spy)
            scenes.append(arguments.at(0).value<KyScene *>());
        return scenes;
    }

    std::unique_ptr<TestModel> m_model;
};

} // namespace

TEST_F(KyModelTest, NullDocumentHasNoArticleNoPagesAndNoStoryboardRefresh)
{
    TestModel empty;
    EXPECT_FALSE(empty.article().isValid());
    EXPECT_FALSE(empty.isValid()) << "no pages";
    EXPECT_EQ(empty.countScenes(), 0);
    EXPECT_FALSE(empty.usesSpotColor());

    QSignalSpy storyboard(&empty, &KyModel::updateStoryBoard);
    QSignalSpy price(&empty, &KyModel::priceMayHaveChanged);
    empty.changed(nullptr);
    // Three times the longest interval the notifier ever uses.
    EXPECT_FALSE(waitForPass(price, 0, 1500));
    EXPECT_EQ(storyboard.count(), 0);
}

TEST_F(KyModelTest, DocumentIsValidWithPagesUntilMarkedInvalid)
{
    EXPECT_FALSE(m_model->isValid());
    m_model->appendPages(newPages(m_model.get(), KyPageTypeNormalPage, 2));
    EXPECT_TRUE(m_model->isValid());
    m_model->markValid(false);
    EXPECT_FALSE(m_model->isValid());
}

TEST_F(KyModelTest, SetArticleChangesOnlyForAnotherValidArticle)
{
    QSignalSpy aboutToReset(m_model.get(), &KyModel::modelAboutToBeReset);
    QSignalSpy reset(m_model.get(), &KyModel::modelReset);
    const KyRevision before = m_model->revision();

    m_model->setArticle(article(BookArticle));
    m_model->setArticle(KyArticle::null());
    EXPECT_EQ(aboutToReset.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_TRUE(m_model->hasRevision(before));

    m_model->setArticle(article(BookletArticle));
    EXPECT_EQ(m_model->article().articleId(), KyArticleId(BookletArticle));
    EXPECT_GE(aboutToReset.count(), 1);
    EXPECT_EQ(aboutToReset.count(), reset.count());
    EXPECT_FALSE(m_model->hasRevision(before));

    const int brackets = reset.count();
    m_model->setArticle(article(BookletArticle));
    EXPECT_EQ(reset.count(), brackets) << "the same article again announces nothing";
}

TEST_F(KyModelTest, DirtyAdvancesTheRevisionAndCleanKeepsIt)
{
    QSignalSpy dirty(m_model.get(), &KyModel::modelIsDirty);
    const KyRevision start = m_model->revision();

    m_model->setDirty();
    const KyRevision afterDirty = m_model->revision();
    EXPECT_NE(afterDirty, start);
    m_model->setClean();
    EXPECT_TRUE(m_model->hasRevision(afterDirty));

    ASSERT_EQ(dirty.count(), 2);
    EXPECT_TRUE(dirty.at(0).at(0).toBool());
    EXPECT_FALSE(dirty.at(1).at(0).toBool());
}

TEST_F(KyModelTest, ChangeMarksTheSceneAndTheDocument)
{
    ASSERT_NO_FATAL_FAILURE(buildSpreads());
    KyScene *scene = m_model->sceneAt(1);
    const KyRevision sceneBefore = scene->revision();
    const KyRevision modelBefore = m_model->revision();
    QSignalSpy dirty(m_model.get(), &KyModel::modelIsDirty);

    m_model->changed(scene);

    EXPECT_NE(scene->revision(), sceneBefore);
    EXPECT_FALSE(m_model->hasRevision(modelBefore));
    EXPECT_EQ(dirty.count(), 1);
}

TEST_F(KyModelTest, BurstOfChangesGivesOnePassPerScene)
{
    ASSERT_NO_FATAL_FAILURE(buildSpreads());
    KyScene *second = m_model->sceneAt(1);
    KyScene *third = m_model->sceneAt(2);
    QSignalSpy storyboard(m_model.get(), &KyModel::updateStoryBoard);
    QSignalSpy price(m_model.get(), &KyModel::priceMayHaveChanged);

    for (int i = 0; i < 50; ++i) {
        m_model->changed(second);
        m_model->changed(third);
    }
    m_model->changed(nullptr);
    EXPECT_EQ(price.count(), 0) << "nothing is announced before the burst is over";
    ASSERT_TRUE(waitForPass(price, 0));

    EXPECT_EQ(price.count(), 1);
    // Building the spreads changed them too; those changes share the pass.
    const QList<KyScene *> scenes = storyboardScenes(storyboard);
    EXPECT_EQ(scenes.count(second), 1);
    EXPECT_EQ(scenes.count(third), 1);
    EXPECT_EQ(scenes.count(nullptr), 1) << "a change of no particular spread is passed on as null";
}

TEST_F(KyModelTest, CoverSpreadIsRefreshedOnceMoreHalfASecondLater)
{
    ASSERT_NO_FATAL_FAILURE(buildSpreads());
    KyScene *cover = m_model->sceneAt(0);
    KyScene *inner = m_model->sceneAt(1);
    QSignalSpy storyboard(m_model.get(), &KyModel::updateStoryBoard);
    QSignalSpy price(m_model.get(), &KyModel::priceMayHaveChanged);

    // The alternation is shared by the whole process: a first burst may find
    // it either way, the one after it always on the refreshing step.
    m_model->changed(inner);
    ASSERT_TRUE(waitForPass(price, 0));
    waitForPass(price, 1, 800);
    KyTest::waitUntil([] { return false; }, 700);
    const int passesOfFirstBurst = price.count();
    ASSERT_GE(passesOfFirstBurst, 1);
    ASSERT_LE(passesOfFirstBurst, 2);
    storyboard.clear();

    QElapsedTimer clock;
    clock.start();
    m_model->changed(inner);
    ASSERT_TRUE(waitForPass(price, passesOfFirstBurst));
    EXPECT_EQ(storyboardScenes(storyboard), QList<KyScene *>{inner});
    const qint64 firstPassAt = clock.elapsed();
    ASSERT_TRUE(waitForPass(price, passesOfFirstBurst + 1));
    EXPECT_GE(clock.elapsed() - firstPassAt, 450);
    EXPECT_EQ(storyboardScenes(storyboard), (QList<KyScene *>{inner, cover}));

    // The refresh of the cover ends the cycle.
    KyTest::waitUntil([] { return false; }, 1200);
    EXPECT_EQ(price.count(), passesOfFirstBurst + 2);
}

TEST_F(KyModelTest, ReceiverMayEditTheDocumentDuringThePass)
{
    ASSERT_NO_FATAL_FAILURE(buildSpreads());
    flushChanges();
    KyScene *scene = m_model->sceneAt(1);
    int calls = 0;
    // A direct receiver that changes the document again, as an editor view
    // does when it refreshes a spread. Held under the change lock this would
    // block the GUI thread for good.
    QObject::connect(m_model.get(), &KyModel::updateStoryBoard, m_model.get(), [&](KyScene *changedScene) {
        if (++calls == 1)
            m_model->changed(changedScene);
    });
    QObject::connect(m_model.get(), &KyModel::priceMayHaveChanged, m_model.get(),
                     [&] { m_model->changed(nullptr); }, Qt::DirectConnection);
    QSignalSpy storyboard(m_model.get(), &KyModel::updateStoryBoard);

    m_model->changed(scene);
    m_model->updateStoryBoardForScenes();
    EXPECT_EQ(storyboardScenes(storyboard), QList<KyScene *>{scene});

    // What the receivers changed is not lost: it waits for the next pass.
    storyboard.clear();
    m_model->updateStoryBoardForScenes();
    const QList<KyScene *> again = storyboardScenes(storyboard);
    EXPECT_EQ(again.size(), 2);
    EXPECT_TRUE(again.contains(scene));
    EXPECT_TRUE(again.contains(nullptr));
}

TEST_F(KyModelTest, DestroyedScenesLeaveTheChangedSet)
{
    auto *gone = new KyScene(true);
    auto *kept = new KyScene(true);
    QSignalSpy storyboard(m_model.get(), &KyModel::updateStoryBoard);

    m_model->changed(gone);
    m_model->changed(kept);
    delete gone;
    m_model->updateStoryBoardForScenes();
    EXPECT_EQ(storyboardScenes(storyboard), QList<KyScene *>{kept});

    // A scene that may be born where the old one lived is a new scene: it is
    // reported when it changes, and only then.
    storyboard.clear();
    auto *newcomer = new KyScene(true);
    m_model->updateStoryBoardForScenes();
    EXPECT_TRUE(storyboard.isEmpty());
    m_model->changed(newcomer);
    m_model->updateStoryBoardForScenes();
    EXPECT_EQ(storyboardScenes(storyboard), QList<KyScene *>{newcomer});
    delete newcomer;
    delete kept;
}

TEST_F(KyModelTest, SceneDeletedByAnEarlierReceiverIsNotReported)
{
    QPointer<KyScene> a = new KyScene(true);
    QPointer<KyScene> b = new KyScene(true);
    // Whichever comes first deletes the other, as closing a spread's view
    // may do; the order of the set is not fixed.
    QObject::connect(m_model.get(), &KyModel::updateStoryBoard, m_model.get(), [&](KyScene *scene) {
        if (scene == a.data())
            delete b.data();
        else if (scene == b.data())
            delete a.data();
    });
    int reported = 0;
    QObject::connect(m_model.get(), &KyModel::updateStoryBoard, m_model.get(), [&](KyScene *) { ++reported; });

    m_model->changed(a);
    m_model->changed(b);
    m_model->updateStoryBoardForScenes();

    EXPECT_EQ(reported, 1);
    EXPECT_NE(a.isNull(), b.isNull()) << "exactly one of the two is left";
    delete a.data();
    delete b.data();
}

TEST_F(KyModelTest, DocumentLockIsRecursiveAndRefusesOtherThreadsAtOnce)
{
    m_model->lock();
    EXPECT_TRUE(m_model->tryLock()) << "the holder may take it again";

    bool otherGotIt = true;
    qint64 otherWaitedMs = -1;
    std::thread other([&] {
        QElapsedTimer clock;
        clock.start();
        otherGotIt = m_model->tryLock();
        otherWaitedMs = clock.elapsed();
        if (otherGotIt)
            m_model->unlock();
    });
    other.join();
    EXPECT_FALSE(otherGotIt);
    EXPECT_LT(otherWaitedMs, 500);

    m_model->unlock();
    m_model->unlock();
    std::thread after([&] {
        otherGotIt = m_model->tryLock();
        if (otherGotIt)
            m_model->unlock();
    });
    after.join();
    EXPECT_TRUE(otherGotIt) << "released as often as taken";
}

TEST_F(KyModelTest, SharedTextDocumentLivesAsLongAsItsUsers)
{
    QTextDocument *first = m_model->createSharedTextDocument(QStringLiteral("flow"));
    ASSERT_NE(first, nullptr);
    QPointer<QTextDocument> watch(first);
    EXPECT_EQ(m_model->createSharedTextDocument(QStringLiteral("flow")), first);
    EXPECT_NE(m_model->createSharedTextDocument(QStringLiteral("other")), first);
    EXPECT_EQ(m_model->sharedTextDocumentCount(QStringLiteral("flow")), 2);

    m_model->removeSharedTextDocument(QStringLiteral("unknown"));
    m_model->removeSharedTextDocument(QStringLiteral("flow"));
    EXPECT_FALSE(watch.isNull());
    EXPECT_EQ(m_model->sharedTextDocumentCount(QStringLiteral("flow")), 1);
    EXPECT_EQ(m_model->sharedTextDocument(QStringLiteral("flow")), first);

    m_model->removeSharedTextDocument(QStringLiteral("flow"));
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(m_model->sharedTextDocument(QStringLiteral("flow")), nullptr);
    EXPECT_EQ(m_model->sharedTextDocumentCount(QStringLiteral("flow")), 0);
    m_model->removeSharedTextDocument(QStringLiteral("flow"));
    EXPECT_NE(m_model->sharedTextDocument(QStringLiteral("other")), nullptr);
}

TEST_F(KyModelTest, PhotoCountsPauseWhileTheAssistantRuns)
{
    m_model->recordFotosAdded(3);
    m_model->recordFotoChanged(true, true);
    m_model->recordFotoChanged(false, true);
    m_model->setAssistantRunningState(true);
    EXPECT_TRUE(m_model->assistantIsRunning());
    m_model->recordFotosAdded(10);
    m_model->recordFotosRemoved(10);
    m_model->recordFotoChanged(true, true);
    m_model->setAssistantRunningState(false);
    m_model->recordFotosRemoved(2);

    const KyModelStatistic statistics = m_model->statistics();
    EXPECT_EQ(statistics.fotosAdded(), 5);
    EXPECT_EQ(statistics.fotosRemoved(), 3);

    m_model->recordAssistantStart();
    EXPECT_EQ(m_model->statistics().countAssistantStarts(), 1);
}

TEST_F(KyModelTest, ForwardersPassTheirArgumentsToTheEditor)
{
    QSignalSpy zoom(m_model.get(), &KyModel::pleaseZoomSpineText);
    QSignalSpy compatibility(m_model.get(), &KyModel::convertionCompatibilityNotified);
    QSignalSpy spine(m_model.get(), &KyModel::requestToRestoreSpinePageOrientation);

    m_model->zoomSpineText(true);
    m_model->pleaseNotifyConvertionCompatibility(QStringLiteral("Kopf"), QStringLiteral("Hinweis"));
    m_model->sendRequestToRestoreSpinePageOrientation();

    ASSERT_EQ(zoom.count(), 1);
    EXPECT_TRUE(zoom.at(0).at(0).toBool());
    ASSERT_EQ(compatibility.count(), 1);
    EXPECT_EQ(compatibility.at(0).at(0).toString(), QStringLiteral("Kopf"));
    EXPECT_EQ(compatibility.at(0).at(1).toString(), QStringLiteral("Hinweis"));
    EXPECT_EQ(spine.count(), 1);
}

TEST_F(KyModelTest, DocumentLockStressKeepsHoldersApart)
{
    // Macro runners, loaders and savers take the lock, nested at times, while
    // the restore copy only tries it. Bounded: a few thousand rounds.
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    int guarded = 0;
    std::atomic<int> holders{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> tries{0};
    auto work = [&](bool tryOnly) {
        for (int i = 0; i < kRounds; ++i) {
            if (tryOnly) {
                if (!m_model->tryLock())
                    continue;
                tries.fetch_add(1);
            } else {
                m_model->lock();
            }
            if (holders.fetch_add(1) != 0)
                overlaps.fetch_add(1);
            // Nested taking, as a macro that rebuilds pages does.
            EXPECT_TRUE(m_model->tryLock());
            ++guarded;
            holders.fetch_sub(1);
            m_model->unlock();
            m_model->unlock();
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(work, t == 0);
    work(false);
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(guarded, kThreads * kRounds + tries.load());
    EXPECT_TRUE(m_model->tryLock()) << "every holder let go";
    m_model->unlock();
}

TEST_F(KyModelTest, ArticleAnswersFollowTheArticle)
{
    const struct
    {
        const char *name;
        int articleId;
    } cases[] = {
        {"bookWithVideos", 6001},
        {"bookWithout", BookArticle},
        {"puzzleWithGloss", 6201},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyArticle expected = article(c.articleId);
        // The feature cache must not keep the answer of the article before.
        m_model->spotColorFeatureAvailable();
        m_model->setArticle(expected);
        ASSERT_EQ(m_model->article().articleId(), KyArticleId(c.articleId));
        EXPECT_EQ(m_model->spotColorFeatureAvailable(), expected.spotColorFeatureAvailable());
        EXPECT_EQ(m_model->printDPI(), expected.printDPI());
        EXPECT_EQ(m_model->geoMapsAllowed(), expected.geoMapsAllowed());
        EXPECT_EQ(m_model->articleClass(), expected.articleClass());
    }
    m_model->setArticle(article(6001));
    EXPECT_TRUE(m_model->qrCodeAllowed()) << "the book books videos as add-ons";
    m_model->setArticle(article(BookArticle));
    EXPECT_FALSE(m_model->qrCodeAllowed());
}
