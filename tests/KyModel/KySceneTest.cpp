#include "KyPage.h"
#include "KyPageList.h"
#include "KyScene.h"

#include <QPointer>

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
