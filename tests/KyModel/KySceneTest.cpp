#include "KyAngle.h"
#include "KyAreaAbstractList.h"
#include "KyGraphicsGroup.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyScene.h"
#include "KySceneTestAreas.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPointer>

#include <memory>

#include <gtest/gtest.h>

TEST(KySceneTest, HorizontalSpreadAddsWidthsAndCentresLowerPages)
{
    KyScene scene(true);
    auto *first = new KyPage(KyPageTypeNormalPage, QSize(2000, 1500));
    auto *second = new KyPage(KyPageTypeNormalPage, QSize(1000, 1001));
    auto *third = new KyPage(KyPageTypeNormalPage, QSize(500, 1500));
    scene.addPages(KyPageList({first, second, third}));

    EXPECT_EQ(scene.offsetOf(first), QPoint(0, 0));
    // (1500 - 1001) / 2 in integers.
    EXPECT_EQ(scene.offsetOf(second), QPoint(2000, 249));
    EXPECT_EQ(scene.offsetOf(third), QPoint(3000, 0));
    EXPECT_EQ(scene.offsetBetween(second, first), QPoint(2000, 249));
    EXPECT_EQ(scene.offsetBetween(first, third), QPoint(-3000, 0));
    EXPECT_EQ(scene.offsetBetween(second, second), QPoint(0, 0));

    KyPage foreign(KyPageTypeNormalPage, QSize(10, 10));
    EXPECT_EQ(scene.offsetOf(&foreign), QPoint(0, 0));
}

TEST(KySceneTest, VerticalSpreadAddsHeightsOnly)
{
    KyScene scene(false);
    auto *top = new KyPage(KyPageTypeNormalPage, QSize(2000, 1500));
    auto *bottom = new KyPage(KyPageTypeNormalPage, QSize(1000, 700));
    scene.addPages(KyPageList({top, bottom}));

    EXPECT_FALSE(scene.isHorizontal());
    EXPECT_EQ(scene.offsetOf(bottom), QPoint(0, 1500));
    EXPECT_EQ(scene.offsetBetween(top, bottom), QPoint(0, -1500));
}

TEST(KySceneTest, AddingPagesSkipsNullAndHeldPagesAndTheSceneDestroysItsPages)
{
    QPointer<KyPage> first = new KyPage(KyPageTypeNormalPage, QSize(100, 100));
    QPointer<KyPage> second = new KyPage(KyPageTypeNormalPage, QSize(100, 100));
    {
        KyScene scene(true);
        EXPECT_TRUE(scene.isEmpty());
        scene.addPages(KyPageList({first.data(), nullptr, first.data()}));
        scene.addPages(KyPageList({second.data(), first.data()}));

        EXPECT_EQ(scene.pages(), KyPageList({first.data(), second.data()}));
        EXPECT_EQ(scene.countPages(), 2);
        EXPECT_EQ(first->scene(), &scene);
        EXPECT_EQ(second->scene(), &scene);
    }
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST(KySceneTest, PageListFilterKeepsByTypeAndTreatsAllAsEverything)
{
    KyPage cover(KyPageTypeFullCover, QSize(10, 10));
    KyPage empty(KyPageTypeEmptyPage, QSize(10, 10));
    KyPage normal(KyPageTypeNormalPage, QSize(10, 10));
    const KyPageList pages({&cover, &empty, &normal});
    const KyPageType coverOrEmpty(KyPageTypeEnum(KyPageTypeFullCover | KyPageTypeEmptyPage));

    EXPECT_EQ(pages.filter(coverOrEmpty, true), KyPageList({&cover, &empty}));
    EXPECT_EQ(pages.filter(coverOrEmpty, false), KyPageList(&normal));
    EXPECT_EQ(pages.filter(KyPageTypeAll, true), pages);
    EXPECT_TRUE(pages.filter(KyPageTypeAll, false).isEmpty());
}

namespace {

KyPage *scenePage(KyPageTypeEnum type, const QSize &size = QSize(1000, 800))
{
    return new KyPage(type, size);
}

// Notes whether the scene held back the given area while this item painted.
class SuppressionProbe : public QGraphicsRectItem
{
public:
    SuppressionProbe(const QRectF &rect, const KyAreaAbstract *watched)
        : QGraphicsRectItem(rect)
        , m_watched(watched)
    {
        setBrush(Qt::red);
        setPen(Qt::NoPen);
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        auto *spread = static_cast<KyScene *>(scene());
        sawSuppressed = spread->isRenderingSuppressed(m_watched);
        sawNullSuppressed = spread->isRenderingSuppressed(nullptr);
        QGraphicsRectItem::paint(painter, option, widget);
    }

    bool sawSuppressed = false;
    bool sawNullSuppressed = true;

private:
    const KyAreaAbstract *m_watched;
};

} // namespace

TEST(KySceneTest, NamedPagesOfASpreadSkipTheSpineOnTheRight)
{
    KyScene empty(true);
    EXPECT_EQ(empty.leftPage(), nullptr);
    EXPECT_EQ(empty.rightPage(), nullptr);
    EXPECT_EQ(empty.lastPage(), nullptr);
    EXPECT_EQ(empty.middlePage(), nullptr);
    EXPECT_TRUE(empty.hasOnlyEmptyPages());
    EXPECT_TRUE(empty.containsOnlyNormalPages());
    EXPECT_FALSE(empty.isSpotColorOnly());

    KyScene cover(true);
    KyPage *back = scenePage(KyPageTypeFullCover);
    KyPage *front = scenePage(KyPageTypeFullCover);
    KyPage *spine = scenePage(KyPageTypeSpine, QSize(100, 800));
    cover.addPages(KyPageList(QList<KyPage *>{back, front, spine}));
    EXPECT_EQ(cover.leftPage(), back);
    EXPECT_EQ(cover.topPage(), back);
    EXPECT_EQ(cover.rightPage(), front);
    EXPECT_EQ(cover.bottomPage(), front);
    EXPECT_EQ(cover.lastPage(), spine);
    EXPECT_EQ(cover.middlePage(), front);
    EXPECT_EQ(cover.indexInScene(spine), 2);
    EXPECT_TRUE(cover.isCover());
    EXPECT_TRUE(cover.hasSpine());
    EXPECT_FALSE(cover.containsOnlyNormalPages());

    KyPage stray(KyPageTypeNormalPage, QSize(10, 10));
    EXPECT_EQ(cover.indexInScene(&stray), -1);

    KyScene linen(true);
    linen.addPages(KyPageList(scenePage(KyPageTypeCromoLinen)));
    EXPECT_TRUE(linen.isSpotColorOnly());
}

TEST(KySceneTest, SpreadSizesAddAlongTheAxisAndUsableRectsSkipSpines)
{
    KyScene spread(true);
    KyPage *left = scenePage(KyPageTypeNormalPage, QSize(1000, 800));
    KyPage *spine = scenePage(KyPageTypeSpine, QSize(100, 600));
    KyPage *right = scenePage(KyPageTypeNormalPage, QSize(1200, 900));
    spread.addPages(KyPageList(QList<KyPage *>{left, spine, right}));

    EXPECT_EQ(spread.usableSize(), QSize(2300, 900));
    EXPECT_EQ(spread.usableCenter(), QPoint(1150, 450));
    EXPECT_EQ(spread.usablePageRect(left), QRectF(0, 50, 1000, 800));
    EXPECT_EQ(spread.usablePageRect(spine), QRectF());
    EXPECT_EQ(spread.usablePageRect(right), QRectF(1100, 0, 1200, 900));
    EXPECT_EQ(spread.findUsableRects(),
              QList<QRectF>({QRectF(0, 50, 1000, 800), QRectF(), QRectF(1100, 0, 1200, 900)}));
    KyPage stray(KyPageTypeNormalPage, QSize(10, 10));
    EXPECT_EQ(spread.usablePageRect(&stray), QRectF());
    EXPECT_EQ(spread.spineRect(), QRect(1000, 150, 100, 600));

    KyScene column(false);
    column.addPages(KyPageList(QList<KyPage *>{scenePage(KyPageTypeNormalPage, QSize(1000, 800)),
                                               scenePage(KyPageTypeNormalPage, QSize(1200, 500))}));
    EXPECT_EQ(column.usableSize(), QSize(1200, 1300));
    // Laying out fits the scene rectangle to the pages.
    column.setSceneRect(QRectF(0, 0, 1, 1));
    column.rearrangeGraphicsScene();
    EXPECT_EQ(column.sceneRect().size(), QSizeF(1200, 1300));
}

TEST(KySceneTest, EveryChangeGivesARevisionNoSpreadHadBefore)
{
    KyScene first(true);
    KyScene second(true);
    const KyRevision initial = first.revision();
    EXPECT_TRUE(initial.isValid());
    EXPECT_NE(initial, second.revision());
    EXPECT_NE(initial, KyRevision());

    first.incrementRevision();
    const KyRevision changed = first.revision();
    EXPECT_NE(changed, initial);
    EXPECT_EQ(changed, first.revision());
    second.incrementRevision();
    EXPECT_NE(second.revision(), changed);
}

TEST(KySceneTest, LayersAreStackedGroupsAndContentLayersFollowTheirTemplateLayer)
{
    KyScene spread(true);
    const QList<KySceneGroupType> bottomUp{
        KySceneGroupTypeSurroundingBelow, KySceneGroupTypeSpotColorBackground, KySceneGroupTypeBackgroundAreas,
        KySceneGroupTypeContent,          KySceneGroupTypeImageAreas,          KySceneGroupTypeTextAreas,
        KySceneGroupTypeCalendariumAreas, KySceneGroupTypeQrCodes,             KySceneGroupTypeSpotColorForeground,
        KySceneGroupTypeSurroundingOnTop};
    qreal below = -1;
    for (KySceneGroupType type : bottomUp) {
        KyGraphicsGroup *layer = spread.group(type);
        ASSERT_NE(layer, nullptr) << type;
        EXPECT_EQ(layer->scene(), &spread);
        EXPECT_GT(layer->zValue(), below) << type;
        below = layer->zValue();
    }
    EXPECT_EQ(spread.imageAreasGroup(), spread.group(KySceneGroupTypeImageAreas));
    EXPECT_EQ(spread.textAreasGroup(), spread.group(KySceneGroupTypeTextAreas));
    EXPECT_EQ(spread.qrCodeGroup(), spread.group(KySceneGroupTypeQrCodes));
    EXPECT_EQ(spread.surroundingGroup(true), spread.group(KySceneGroupTypeSurroundingOnTop));
    EXPECT_EQ(spread.surroundingGroup(false), spread.group(KySceneGroupTypeSurroundingBelow));

    KyGraphicsGroup *frame = spread.contentGroup(256);
    KyGraphicsGroup *background = spread.contentGroup(1);
    EXPECT_EQ(spread.contentGroup(256), frame);
    EXPECT_NE(frame, background);
    EXPECT_EQ(frame->parentItem(), spread.group(KySceneGroupTypeContent));
    EXPECT_GT(frame->zValue(), background->zValue());

    // A layer leaves clicks to the items in it.
    auto item = std::make_unique<QGraphicsRectItem>(0, 0, 10, 10);
    spread.imageAreasGroup()->addToGroup(item.get());
    EXPECT_FALSE(spread.imageAreasGroup()->handlesChildEvents());
}

TEST(KySceneTest, RendersTheSpreadTurnedOnTransparencyOrWhite)
{
    KyScene spread(true);
    KyPage *page = scenePage(KyPageTypeNormalPage, QSize(200, 100));
    spread.addPages(KyPageList(page));
    spread.setSceneRect(QRectF(0, 0, 200, 100));
    auto mark = std::make_unique<QGraphicsRectItem>(0, 0, 100, 100);
    mark->setBrush(Qt::red);
    mark->setPen(Qt::NoPen);
    spread.imageAreasGroup()->addToGroup(mark.get());

    const QImage plain = spread.renderIntoImage(QSize(20, 10));
    ASSERT_EQ(plain.size(), QSize(20, 10));
    EXPECT_EQ(plain.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(plain.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(plain.pixelColor(17, 5).alpha(), 0);

    const QImage turned = spread.renderIntoImage(
        QSize(20, 10), KyAngle(180), {KySceneRenderingRuleRenderBackgroundSpotColorInverse}, nullptr);
    EXPECT_EQ(turned.pixelColor(17, 5), QColor(Qt::red));
    EXPECT_EQ(turned.pixelColor(2, 5), QColor(Qt::white));

    EXPECT_TRUE(spread.renderIntoImage(QSize(0, 0)).isNull());
    EXPECT_TRUE(spread.renderIntoImage(QSize(-5, 10)).isNull());
}

TEST(KySceneTest, AnAreaIsHeldBackOnlyWhileItsRenderingRuns)
{
    KyScene spread(true);
    KyPage *page = scenePage(KyPageTypeNormalPage, QSize(200, 100));
    spread.addPages(KyPageList(page));
    KyTestArea *area = putSceneTestArea(page, true);
    auto probe = std::make_unique<SuppressionProbe>(QRectF(0, 0, 50, 50), area);
    spread.imageAreasGroup()->addToGroup(probe.get());

    spread.renderIntoImage(QSize(40, 20), KyAngle(), {}, area);
    EXPECT_TRUE(probe->sawSuppressed);
    EXPECT_FALSE(probe->sawNullSuppressed);
    EXPECT_FALSE(spread.isRenderingSuppressed(area));

    spread.renderIntoImage(QSize(40, 20));
    EXPECT_FALSE(probe->sawSuppressed);
}

TEST(KySceneTest, UserDataMeansAFilledAreaOfAUserKind)
{
    KyScene spread(true);
    KyPage *left = scenePage(KyPageTypeNormalPage);
    KyPage *right = scenePage(KyPageTypeNormalPage);
    spread.addPages(KyPageList(QList<KyPage *>{left, right}));
    EXPECT_TRUE(spread.isEmptyOfUserData());
    EXPECT_TRUE(spread.hasOnlyEmptyPages());

    putSceneTestArea(left, false);
    EXPECT_TRUE(spread.isEmptyOfUserData());
    EXPECT_TRUE(spread.hasOnlyEmptyPages());
    EXPECT_EQ(spread.areas().size(), 1);

    putSceneTestArea(right, true);
    EXPECT_FALSE(spread.isEmptyOfUserData());
    EXPECT_FALSE(spread.hasOnlyEmptyPages());
    EXPECT_EQ(spread.areas(KyAreaType(KyAreaTypeImageArea)).size(), 2);
    EXPECT_TRUE(spread.areas(KyAreaType(KyAreaTypeTextArea)).isEmpty());
}

TEST(KySceneTest, TheSceneDeletesItsPagesButNotTheItemsOfPagesThatLeftIt)
{
    QPointer<QGraphicsTextItem> foreign = new QGraphicsTextItem(QStringLiteral("left the spread"));
    QPointer<KyPage> held = scenePage(KyPageTypeNormalPage);
    {
        KyScene spread(true);
        spread.addPages(KyPageList(held.data()));
        spread.contentGroup(4)->addToGroup(foreign.data());
        ASSERT_EQ(foreign->scene(), &spread);
    }
    EXPECT_TRUE(held.isNull());
    ASSERT_FALSE(foreign.isNull());
    EXPECT_EQ(foreign->scene(), nullptr);
    EXPECT_EQ(foreign->parentItem(), nullptr);
    delete foreign.data();
}

TEST(KySceneTest, APageTakenIntoAnotherSpreadLeavesItsFormerOne)
{
    QPointer<KyPage> moving = scenePage(KyPageTypeNormalPage);
    {
        KyScene first(true);
        KyScene second(true);
        first.addPages(KyPageList(moving.data()));
        second.addPages(KyPageList(moving.data()));

        EXPECT_TRUE(first.isEmpty());
        EXPECT_EQ(second.pages(), KyPageList(moving.data()));
        EXPECT_EQ(moving->scene(), &second);
    }
    // Deleted once, by the spread that held it last.
    EXPECT_TRUE(moving.isNull());
}
