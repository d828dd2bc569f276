#include "KyModelTestDocument.h"
#include "KyTestArea.h"

#include "KyAreaAbstractList.h"
#include "KyGraphicsGroup.h"
#include "KyGraphicsSurrounding.h"
#include "KyMerrowinPosition.h"
#include "KyRenderingRule.h"
#include "KyRotatedRect.h"
#include "KyScene.h"
#include "KySurroundingRenderer.h"
#include "KySurroundingRendererFactory.h"

#include <QDomDocument>
#include <QPointer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace KyModelFixtures;

namespace {

enum : int {
    TiltGluedBook = 9202,
    TiltPictureBox = 5040,
    // Normal pages behind a notebook surrounding.
    TiltNotebook = 9205,
};

class TiltTestModel : public TestModel
{
public:
    using TestModel::TestModel;

    void changed(KyScene *scene) override
    {
        ++changes;
        TestModel::changed(scene);
    }

    int changes = 0;
};

// Remembers what pages ask of it, so that a test sees the page forwarded
// itself and the rule.
class TiltRecordingRenderer : public KySurroundingRenderer
{
public:
    explicit TiltRecordingRenderer(bool onTop)
        : m_onTop(onTop)
    {
    }

    bool paintOnTop() const override { return m_onTop; }
    void prepareRedraw() override { ++prepared; }
    QRectF calcSurroundingRect(const KyPage *page, const KyRenderingRule &rule) const override
    {
        lastPage = page;
        lastRule = rule.value();
        return QRectF(-50, -40, 3100, 2080);
    }
    QPointF contentOffset(const KyPage *page, const KyRenderingRule &rule) const override
    {
        lastPage = page;
        lastRule = rule.value();
        return QPointF(50, 40);
    }

    const bool m_onTop;
    int prepared = 0;
    mutable const KyPage *lastPage = nullptr;
    mutable KyRenderingRuleEnum lastRule = RENDER_NONE;
};

// The factory lives as long as the process: the notebook maker is
// registered once and its renderers are shared by every test that asks.
void registerNotebookRenderer()
{
    static const bool registered = [] {
        KySurroundingRendererFactory::instance()->registerMaker(
            KySurroundingType(KySurroundingTypeNotebook), [](const KySurroundingDescription &description) {
                return std::make_unique<TiltRecordingRenderer>(description.paintOnTop());
            });
        return true;
    }();
    (void)registered;
}

KySurroundingDescription tiltSurroundingDescription(const QString &type, int pageNr)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("surrounding"));
    element.setAttribute(QStringLiteral("type"), type);
    element.setAttribute(QStringLiteral("pageNr"), pageNr);
    return KySurroundingDescription(KyProductType(QStringLiteral("PGS1")), element);
}

KyGraphicsSurrounding *tiltSurroundingItemOf(const KyPage *page)
{
    if (!page->scene())
        return nullptr;
    for (QGraphicsItem *item : page->scene()->items()) {
        auto *surrounding = dynamic_cast<KyGraphicsSurrounding *>(item);
        if (surrounding && surrounding->page() == page)
            return surrounding;
    }
    return nullptr;
}

class KyPageTiltTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useTestCatalogue()); }

    void buildPages(int articleId, int count)
    {
        ASSERT_TRUE(article(articleId).isValid()) << "article " << articleId;
        m_model = std::make_unique<TiltTestModel>(article(articleId), QFileInfo(),
                                                  KyModelLoadMode(KyModelLoadModeNormal));
        KyPageList pages;
        for (int i = 0; i < count; ++i)
            pages.append(new KyPage(m_model.get(), KyPageType(KyPageTypeNormalPage)));
        m_model->appendPages(pages);
        m_pages = m_model->pages();
        ASSERT_EQ(m_pages.size(), count);
    }

    KyPage *page(int index) const { return m_pages.at(index); }

    static KyTestArea *newTiltArea(KyPage *page)
    {
        return new KyTestArea(KyMerrowinPosition(page, KyRotatedRect(QRectF(10, 10, 200, 100)), 1),
                              KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea));
    }

    std::unique_ptr<TiltTestModel> m_model;
    KyPageList m_pages;
};

} // namespace

// -------------------------------------------------------- spreads and tilt

TEST_F(KyPageTiltTest, PictureBoxKeepsTheBoxUprightAndEmptySpreadsDoNotTilt)
{
    EXPECT_FALSE(KyScene(true).canToggleTilt());

    ASSERT_NO_FATAL_FAILURE(buildPages(TiltPictureBox, 4));
    KyScene *box = page(0)->scene();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->pages().first()->pageIndex(), 0);
    EXPECT_FALSE(box->canToggleTilt());

    const int before = m_model->changes;
    page(0)->setTilt(KyAngle(90));
    page(0)->toggleTilt();
    EXPECT_EQ(page(0)->tilt(), KyAngle(0));
    EXPECT_EQ(box->tilt(), KyAngle(0));
    EXPECT_EQ(m_model->changes, before) << "a refused tilt sends no change";

    // Every other spread of the box turns.
    KyPage *later = page(3);
    ASSERT_NE(later->scene(), box);
    EXPECT_TRUE(later->scene()->canToggleTilt());
    later->setTilt(KyAngle(90));
    EXPECT_EQ(later->tilt(), KyAngle(90));
    EXPECT_EQ(m_model->changes, before + 1);
}

TEST_F(KyPageTiltTest, SpreadReportsTheFirstTiltOfItsPagesWhenAPageTurns)
{
    ASSERT_NO_FATAL_FAILURE(buildPages(TiltGluedBook, 6));
    // Pages 4 and 5 share a spread and are bound by no redirect.
    KyScene *spread = page(4)->scene();
    ASSERT_EQ(page(5)->scene(), spread);
    QList<KyAngle> reported;
    QObject::connect(spread, &KyScene::rotationChanged,
                     [&reported](const KyAngle &rotation) { reported.append(rotation); });

    page(5)->setTilt(KyAngle(270));
    EXPECT_EQ(spread->tilt(), KyAngle(270));
    ASSERT_FALSE(reported.isEmpty()) << "a page laid out again tells the spread's views";
    EXPECT_EQ(reported.last(), KyAngle(270));

    page(4)->setTilt(KyAngle(90));
    EXPECT_EQ(spread->tilt(), KyAngle(90)) << "the first page with a tilt speaks for the spread";
    page(4)->setTilt(KyAngle(0));
    page(5)->setTilt(KyAngle(0));
    EXPECT_EQ(spread->tilt(), KyAngle(0));
    EXPECT_EQ(reported.last(), KyAngle(0));
}

TEST_F(KyPageTiltTest, PowerTiltTurnsThePageAndKeepsItsAreasUntilThePageGoes)
{
    ASSERT_NO_FATAL_FAILURE(buildPages(TiltGluedBook, 6));
    const KyAngle tilted = m_model->article().tiltAngle();
    ASSERT_FALSE(tilted.isNull());

    // Without areas only the tilt changes, and twice brings it back.
    page(4)->powerTilt();
    EXPECT_EQ(page(4)->tilt(), tilted);
    EXPECT_EQ(page(4)->defaultTilt(), tilted);
    page(4)->powerTilt();
    EXPECT_EQ(page(4)->tilt(), KyAngle(0));

    KyPage *target = page(5);
    QPointer<KyAreaAbstract> below = newTiltArea(target);
    QPointer<KyAreaAbstract> above = newTiltArea(target);
    target->appendArea(below, true);
    target->appendArea(above, true);
    target->powerTilt();
    EXPECT_EQ(target->tilt(), tilted);
    ASSERT_FALSE(below.isNull());
    ASSERT_FALSE(above.isNull());
    EXPECT_EQ(target->areas().size(), 2);
    EXPECT_TRUE(target->areas().contains(below.data()));
    EXPECT_TRUE(target->areas().contains(above.data()));

    // The areas still belong to the page, which frees each of them once.
    m_model.reset();
    EXPECT_TRUE(below.isNull());
    EXPECT_TRUE(above.isNull());
}

TEST_F(KyPageTiltTest, PowerTiltOnARedirectTargetTurnsItsSourceFirst)
{
    // In the test product page 2 leads page 3 with the angle turned back.
    ASSERT_NO_FATAL_FAILURE(buildPages(TiltGluedBook, 4));
    page(3)->powerTilt();
    EXPECT_EQ(page(2)->tilt(), m_model->article().tiltAngle());
    EXPECT_EQ(page(3)->tilt(), m_model->article().tiltAngle() * -1);
}

// -------------------------------------------------------------- surroundings

TEST(KySurroundingRendererFactoryTest, MakesOneRendererPerDescriptionAndNoneForTheUnknown)
{
    KySurroundingRendererFactory *factory = KySurroundingRendererFactory::instance();
    EXPECT_EQ(factory, KySurroundingRendererFactory::instance());
    EXPECT_EQ(factory->findRenderer(KySurroundingDescription()), nullptr) << "invalid description";

    const KySurroundingDescription first = tiltSurroundingDescription(QStringLiteral("KIDS"), 1);
    const KySurroundingDescription second = tiltSurroundingDescription(QStringLiteral("KIDS"), 2);
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(factory->findRenderer(first), nullptr) << "no maker for the kind";

    // A maker that declines is asked again once it has something to give.
    int made = 0;
    bool declining = true;
    factory->registerMaker(KySurroundingType(KySurroundingTypeKids), [&](const KySurroundingDescription &) {
        ++made;
        return declining ? nullptr : std::make_unique<TiltRecordingRenderer>(true);
    });
    EXPECT_EQ(factory->findRenderer(first), nullptr);
    declining = false;
    KySurroundingRenderer *renderer = factory->findRenderer(first);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(made, 2);

    EXPECT_EQ(factory->findRenderer(first), renderer);
    EXPECT_EQ(made, 2) << "a known description is not made again";
    KySurroundingRenderer *other = factory->findRenderer(second);
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, renderer);
    EXPECT_EQ(made, 3);

    // The maker refers to this test's locals: leave one that does not.
    factory->registerMaker(KySurroundingType(KySurroundingTypeKids),
                           [](const KySurroundingDescription &) { return nullptr; });
    EXPECT_EQ(factory->findRenderer(first), renderer) << "renderers handed out stay";
}

TEST(KySurroundingRendererFactoryStressTest, ThreadsAskingAtOnceShareOneRendererPerDescription)
{
    KySurroundingRendererFactory *factory = KySurroundingRendererFactory::instance();
    std::atomic<int> made{0};
    factory->registerMaker(KySurroundingType(KySurroundingTypeTiled), [&made](const KySurroundingDescription &) {
        ++made;
        return std::make_unique<TiltRecordingRenderer>(false);
    });
    constexpr int descriptionCount = 4;
    constexpr int threadCount = 6;
    constexpr int rounds = 300;
    QList<KySurroundingDescription> descriptions;
    for (int i = 0; i < descriptionCount; ++i)
        descriptions.append(tiltSurroundingDescription(QStringLiteral("TILED"), i));

    std::vector<std::vector<KySurroundingRenderer *>> seen(threadCount,
                                                           std::vector<KySurroundingRenderer *>(descriptionCount));
    std::atomic<bool> mismatch{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round) {
                const int i = (round + t) % descriptionCount;
                KySurroundingRenderer *renderer = factory->findRenderer(descriptions.at(i));
                if (!renderer || (seen[t][i] && seen[t][i] != renderer))
                    mismatch = true;
                seen[t][i] = renderer;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_FALSE(mismatch);
    EXPECT_EQ(made.load(), descriptionCount);
    for (int t = 1; t < threadCount; ++t)
        EXPECT_EQ(seen[t], seen[0]);
    factory->registerMaker(KySurroundingType(KySurroundingTypeTiled),
                           [](const KySurroundingDescription &) { return nullptr; });
}

TEST_F(KyPageTiltTest, PageWithoutSurroundingAnswersWithEmptyValues)
{
    ASSERT_NO_FATAL_FAILURE(buildPages(TiltGluedBook, 2));
    const KyRenderingRule rule(RENDER_HIGHEST_QUALITY);
    EXPECT_EQ(page(0)->surrounding(), nullptr);
    EXPECT_FALSE(page(0)->hasSurrounding());
    EXPECT_TRUE(page(0)->calcSurroundingRect(rule).isNull());
    EXPECT_EQ(page(0)->surroundingContentOffset(rule), QPointF(0, 0));
    page(0)->prepareSurroundingRedraw();

    KyPage detached(KyPageType(KyPageTypeNormalPage), QSize(100, 100));
    EXPECT_FALSE(detached.hasSurrounding());
    EXPECT_EQ(detached.surroundingContentOffset(rule), QPointF(0, 0));
}

TEST_F(KyPageTiltTest, PageHandsItselfAndTheRuleToItsRenderer)
{
    registerNotebookRenderer();
    ASSERT_NO_FATAL_FAILURE(buildPages(TiltNotebook, 4));
    KyPage *second = page(1);
    auto *renderer = dynamic_cast<TiltRecordingRenderer *>(second->surrounding());
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(second->hasSurrounding());
    EXPECT_FALSE(renderer->paintOnTop());

    const KyRenderingRule rule(RENDER_WITH_BLEEDMARGIN);
    EXPECT_EQ(second->calcSurroundingRect(rule), QRectF(-50, -40, 3100, 2080));
    EXPECT_EQ(renderer->lastPage, second);
    EXPECT_EQ(renderer->lastRule, RENDER_WITH_BLEEDMARGIN);
    renderer->lastPage = nullptr;
    EXPECT_EQ(page(2)->surroundingContentOffset(KyRenderingRule(RENDER_THUMBNAIL)), QPointF(50, 40));
    EXPECT_EQ(renderer->lastPage, page(2));
    EXPECT_EQ(renderer->lastRule, RENDER_THUMBNAIL);

    // The surrounding item is drawn behind the page, as the renderer asks.
    KyGraphicsSurrounding *item = tiltSurroundingItemOf(second);
    ASSERT_NE(item, nullptr) << "the item joins the spread once a renderer draws it";
    EXPECT_EQ(item->parentItem(), second->scene()->surroundingGroup(false));

    const int prepared = renderer->prepared;
    const int drawn = item->contentChanges();
    second->prepareSurroundingRedraw();
    EXPECT_EQ(renderer->prepared, prepared + 1);
    EXPECT_EQ(item->contentChanges(), drawn + 1);

    // The spread passes a redraw on to each of its pages' surroundings.
    second->scene()->updateSurroundings();
    EXPECT_EQ(item->contentChanges(), drawn + 2);
}

TEST_F(KyPageTiltTest, PageOutsideAnySpreadOnlyPreparesTheRenderer)
{
    registerNotebookRenderer();
    ASSERT_NO_FATAL_FAILURE(buildPages(TiltNotebook, 2));
    KyPage loose(m_model.get(), KyPageType(KyPageTypeNormalPage));
    auto *renderer = dynamic_cast<TiltRecordingRenderer *>(loose.surrounding());
    ASSERT_NE(renderer, nullptr) << "the product's surrounding applies to every normal page";
    EXPECT_EQ(loose.scene(), nullptr);
    const int prepared = renderer->prepared;
    loose.prepareSurroundingRedraw();
    EXPECT_EQ(renderer->prepared, prepared + 1);
}
