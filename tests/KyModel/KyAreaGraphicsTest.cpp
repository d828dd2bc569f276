#include "KyTestArea.h"

#include "KyAreaAbstractList.h"
#include "KyGraphicsItemBorder.h"
#include "KyGraphicsItemCache.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyRenderingRule.h"
#include "KyScene.h"
#include "KySignalThrottler.h"

#include <QGraphicsScene>
#include <QThread>

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace {

class KyAreaGraphicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_formerPassThru = KySignalThrottler::setPassThru(true);
        left = new KyPage(KyPageTypeNormalPage, QSize(2000, 1500));
        right = new KyPage(KyPageTypeNormalPage, QSize(2000, 1500));
        spread.addPages(KyPageList({left, right}));
        KyGraphicsItemCache::instance()->clearCache();
    }
    void TearDown() override
    {
        KyGraphicsItemCache::instance()->clearCache();
        KySignalThrottler::setPassThru(m_formerPassThru);
    }

    KyMerrowinPosition at(const QRectF &rect, int z = 1, KyPage *page = nullptr) const
    {
        return KyMerrowinPosition(page ? page : left, KyRotatedRect(rect), z);
    }

    KyScene spread{true};
    KyPage *left = nullptr;
    KyPage *right = nullptr;

private:
    bool m_formerPassThru = false;
};

TEST_F(KyAreaGraphicsTest, TheItemStandsWhereTheAreaLiesInSpreadCoordinates)
{
    KyTestArea area(at(QRectF(100, 200, 300, 400), 4, right));
    KyTestAreaItem *item = area.item();
    EXPECT_EQ(item->area(), &area);
    EXPECT_EQ(item->graphicsObject(), item);
    EXPECT_EQ(item->pos(), QPointF(2100, 200));
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 300, 400));
    EXPECT_EQ(item->zValue(), 4);

    area.setRotation(KyAngle(90));
    EXPECT_EQ(item->rotation(), 90);
    EXPECT_EQ(item->transformOriginPoint(), QPointF(150, 200));
}

TEST_F(KyAreaGraphicsTest, OriginalImageComesFromTheCacheOnlyWhenTheRuleAsksForIt)
{
    KyTestArea area(at(QRectF(0, 0, 100, 50)));
    KyTestAreaItem *item = area.item();
    const QSize size(40, 20);

    const QImage fresh = area.originalImage(size, KyRenderingRule(RENDER_AREAS), 1.0, false);
    area.originalImage(size, KyRenderingRule(RENDER_AREAS), 1.0, false);
    EXPECT_EQ(item->createdImages, 2);
    ASSERT_EQ(fresh.size(), size);
    EXPECT_EQ(fresh.pixelColor(20, 10), QColor(Qt::red));

    KyRenderingRule cached(RENDER_AREAS);
    cached.expandTo(RENDER_IMAGES_WITH_ITEMCACHE);
    area.originalImage(size, cached, 1.0, false);
    area.originalImage(size, cached, 1.0, false);
    EXPECT_EQ(item->createdImages, 3);
    // The spot-colour layer is another image.
    area.originalImage(size, cached, 1.0, true);
    EXPECT_EQ(item->createdImages, 4);

    // A content change drops the area's images: the next one is drawn anew
    // and shows the new content.
    item->fill = Qt::blue;
    area.setAlpha(0.5);
    const QImage redrawn = area.originalImage(size, cached, 1.0, false);
    EXPECT_EQ(item->createdImages, 5);
    EXPECT_EQ(redrawn.pixelColor(20, 10), QColor(Qt::blue));
}

TEST_F(KyAreaGraphicsTest, TheCacheDropsTheImagesOfOneAreaOrAllAndOfADestroyedItem)
{
    KyGraphicsItemCache *cache = KyGraphicsItemCache::instance();
    KyRenderingRule cached(RENDER_IMAGES_WITH_ITEMCACHE);
    KyTestArea first(at(QRectF(0, 0, 100, 50)));
    {
        KyTestArea second(at(QRectF(0, 0, 100, 50)));
        first.originalImage(QSize(10, 5), cached, 1.0, false);
        first.originalImage(QSize(20, 10), cached, 1.0, false);
        second.originalImage(QSize(10, 5), cached, 1.0, false);
        EXPECT_EQ(cache->count(), 3);
        cache->remove(&first);
        EXPECT_EQ(cache->count(), 1);
        EXPECT_TRUE(cache->image(&first, QSize(10, 5), false).isNull());
        EXPECT_FALSE(cache->image(&second, QSize(10, 5), false).isNull());
    }
    // The destroyed area's item took its images along; no stale image can
    // turn up for a new area at the same address.
    EXPECT_EQ(cache->count(), 0);
    first.originalImage(QSize(10, 5), cached, 1.0, false);
    cache->clearCache();
    EXPECT_EQ(cache->count(), 0);
}

TEST_F(KyAreaGraphicsTest, TheCacheStaysWithinItsMemoryBound)
{
    KyGraphicsItemCache *cache = KyGraphicsItemCache::instance();
    const int former = cache->maxCostKb();
    cache->setMaxCostKb(100);
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied); // about 40 KB
    for (int i = 1; i <= 10; ++i)
        cache->insert(&area, QSize(i, i), false, image);
    EXPECT_LE(cache->count(), 2);
    // The newest stays.
    EXPECT_FALSE(cache->image(&area, QSize(10, 10), false).isNull());
    // Nothing is stored for a null area or a null image.
    cache->insert(nullptr, QSize(1, 1), false, image);
    cache->insert(&area, QSize(99, 99), false, QImage());
    EXPECT_TRUE(cache->image(&area, QSize(99, 99), false).isNull());
    cache->setMaxCostKb(former);
}

// Renderers of several threads share the cache: lookups, inserts and drops
// of the same keys run side by side, bounded in rounds.
TEST(KyGraphicsItemCacheStressTest, ThreadsSharingTheCacheSeeOnlyWholeImages)
{
    KyGraphicsItemCache *cache = KyGraphicsItemCache::instance();
    const int former = cache->maxCostKb();
    cache->clearCache();
    // Small enough that eviction runs all the time.
    cache->setMaxCostKb(64);
    // Stand-ins for areas: only their addresses are used as keys.
    int owners[4] = {};
    std::atomic<int> torn{0};
    std::vector<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        threads.push_back(QThread::create([&, t] {
            for (int round = 0; round < 2000; ++round) {
                const auto *area = reinterpret_cast<const KyAreaAbstract *>(&owners[(t + round) % 4]);
                const QSize size(8 + round % 8, 8);
                QImage image(size, QImage::Format_ARGB32_Premultiplied);
                image.fill(QColor(t * 60, round % 256, 0));
                cache->insert(area, size, round % 2 == 0, image);
                const QImage found = cache->image(area, size, round % 2 == 0);
                if (!found.isNull() && found.size() != size)
                    ++torn;
                if (round % 97 == 0)
                    cache->remove(area);
                if (round % 500 == 0)
                    cache->count();
            }
        }));
    }
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        EXPECT_TRUE(thread->wait(60000));
        delete thread;
    }
    EXPECT_EQ(torn.load(), 0);
    EXPECT_LE(cache->count(), 64);
    cache->clearCache();
    cache->setMaxCostKb(former);
}

TEST_F(KyAreaGraphicsTest, BorderPathIsTheBorderItemsOutlineScaledWhereBordersAreAllowed)
{
    KyTestArea area(at(QRectF(0, 0, 100, 50)));
    EXPECT_TRUE(area.borderPathForSize(QSizeF(10, 10)).isEmpty());
    area.item()->addBorder(QRectF(-5, -5, 110, 60));
    const QPainterPath scaled = area.borderPathForSize(QSizeF(220, 30));
    EXPECT_EQ(scaled.boundingRect(), QRectF(0, 0, 220, 30));

    KyAreaAbility noBorder(KyAreaAbilityAll);
    noBorder.exclude(KyAreaAbilityHaveBorder);
    KyTestArea plain(at(QRectF(0, 0, 100, 50)), noBorder);
    plain.item()->addBorder(QRectF(0, 0, 100, 50));
    EXPECT_TRUE(plain.borderPathForSize(QSizeF(10, 10)).isEmpty());
}

TEST(KyGraphicsItemBorderTest, DegenerateOutlinesAndSizesGiveAnEmptyPath)
{
    KyGraphicsItemBorder border;
    EXPECT_TRUE(border.pathScaledToTargetSize(QSizeF(10, 10)).isEmpty());
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(10, 0);
    border.setPath(line);
    EXPECT_TRUE(border.pathScaledToTargetSize(QSizeF(10, 10)).isEmpty());
    QPainterPath box;
    box.addRect(0, 0, 10, 10);
    border.setPath(box);
    for (const QSizeF &size : {QSizeF(0, 10), QSizeF(-1, 10), QSizeF(qInf(), 10), QSizeF(qQNaN(), 10)})
        EXPECT_TRUE(border.pathScaledToTargetSize(size).isEmpty()) << size.width();
    EXPECT_EQ(border.pathScaledToTargetSize(QSizeF(5, 20)).boundingRect(), QRectF(0, 0, 5, 20));
}

TEST_F(KyAreaGraphicsTest, TooltipUpdatesFollowTheAreaWhileAllowed)
{
    KyTestArea area(at(QRectF(0, 0, 100, 50)));
    KyTestAreaItem *item = area.item();
    item->setToolTip(QStringLiteral("stale"));
    item->setTooltipUpdatesAllowed(false);
    item->updateTooltipNow();
    EXPECT_EQ(item->toolTip(), QStringLiteral("stale"));
    item->setTooltipUpdatesAllowed(true);
    item->updateTooltipNow();
    EXPECT_EQ(item->toolTip(), area.tooltip());
    EXPECT_TRUE(item->toolTip().isEmpty());
}

// ---- the area list

TEST_F(KyAreaGraphicsTest, ListFiltersKeepOrderAndCompareWithKeep)
{
    KyTestArea text(at(QRectF(0, 0, 100, 100)));
    KyTestArea emptyText(at(QRectF(0, 0, 100, 100)));
    emptyText.empty = true;
    KyTestArea photo(at(QRectF(0, 0, 100, 100)), KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea));
    KyTestArea emptyPhoto(at(QRectF(0, 0, 100, 100)), KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea));
    emptyPhoto.empty = true;
    const KyAreaAbstractList all({&text, &emptyText, &photo, &emptyPhoto});

    EXPECT_EQ(all.filter(KyAreaType(KyAreaTypeTextArea), true), KyAreaAbstractList({&text, &emptyText}));
    EXPECT_EQ(all.filter(KyAreaType(KyAreaTypeTextArea), false), KyAreaAbstractList({&photo, &emptyPhoto}));
    EXPECT_EQ(all.filter(KyAreaContentFilterStatusEmpty, true), KyAreaAbstractList({&emptyText, &emptyPhoto}));
    EXPECT_EQ(all.filter(KyAreaContentFilterStatusAll, false), KyAreaAbstractList());
    EXPECT_EQ(all.filter(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusFilled, true),
              KyAreaAbstractList({&photo}));
    // Neither of the kind nor of the status.
    EXPECT_EQ(all.filter(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatusFilled, false),
              KyAreaAbstractList({&emptyText}));
    EXPECT_EQ(all.emptyAreas(), KyAreaAbstractList({&emptyText, &emptyPhoto}));
    EXPECT_EQ(all.countEmptyAreas(KyAreaType(KyAreaTypeImageArea)), 1);
    EXPECT_TRUE(all.someHaveTheType(KyAreaType(KyAreaTypeContentAreas)));
    EXPECT_FALSE(all.someHaveTheType(KyAreaType(KyAreaTypeClipartArea)));
    EXPECT_TRUE(all.containsAnyFilledArea());
    EXPECT_FALSE(all.allAreasAreEmpty());
    EXPECT_TRUE(all.emptyAreas().allAreasAreEmpty());
    // An empty list counts as all empty.
    EXPECT_TRUE(KyAreaAbstractList().allAreasAreEmpty());
    EXPECT_TRUE(KyAreaAbstractList(nullptr).isEmpty());
    EXPECT_EQ(KyAreaAbstractList(&text).size(), 1);
}

TEST_F(KyAreaGraphicsTest, ListFindsTheAreasNormalizedToAPage)
{
    KyTestArea onLeft(at(QRectF(100, 100, 100, 100)));
    KyTestArea onRight(at(QRectF(100, 100, 100, 100), 1, right));
    // Its centre lies on the right page although it starts on the left one.
    KyTestArea straddling(at(QRectF(1900, 100, 400, 100)));
    const KyAreaAbstractList all({&onLeft, &onRight, &straddling});
    EXPECT_EQ(all.filterByNormalizedPage(left), KyAreaAbstractList({&onLeft}));
    EXPECT_EQ(all.filterByNormalizedPage(right), KyAreaAbstractList({&onRight, &straddling}));
}

struct KyNextZCase
{
    const char *name;
    QList<int> photoZ;
    QList<int> textZ;
    KyAreaTypeEnum asked;
    int expected;
};

class KyAreaListNextZTest : public KyAreaGraphicsTest, public ::testing::WithParamInterface<KyNextZCase>
{
};

TEST_P(KyAreaListNextZTest, IsOneAboveTheHighestOfTheStackingGroupAndAtLeastItsMinimum)
{
    const KyNextZCase &row = GetParam();
    std::vector<std::unique_ptr<KyTestArea>> owned;
    KyAreaAbstractList list;
    for (int z : row.photoZ) {
        owned.push_back(std::make_unique<KyTestArea>(at(QRectF(0, 0, 10, 10), z), KyAreaAbility(KyAreaAbilityAll),
                                                     KyAreaType(KyAreaTypeImageArea)));
        list.append(owned.back().get());
    }
    for (int z : row.textZ) {
        owned.push_back(std::make_unique<KyTestArea>(at(QRectF(0, 0, 10, 10), z)));
        list.append(owned.back().get());
    }
    EXPECT_EQ(list.nextAvailableZPosition(KyAreaType(row.asked)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyAreaListNextZTest,
    ::testing::Values(KyNextZCase{"EmptyPhotoGroup", {}, {}, KyAreaTypeImageArea, 100},
                      KyNextZCase{"EmptyText", {}, {}, KyAreaTypeTextArea, 7000},
                      KyNextZCase{"AbovePhotos", {100, 140, 120}, {7005}, KyAreaTypeImageArea, 141},
                      // Cliparts stack with photos.
                      KyNextZCase{"ClipartJoinsPhotos", {100, 140}, {}, KyAreaTypeClipartArea, 141},
                      KyNextZCase{"LowPhotosRaisedToMinimum", {3}, {}, KyAreaTypeImageArea, 100},
                      KyNextZCase{"TextsIgnorePhotos", {500}, {7003}, KyAreaTypeTextArea, 7004}),
    [](const ::testing::TestParamInfo<KyNextZCase> &info) { return std::string(info.param.name); });

} // namespace
