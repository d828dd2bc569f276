#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct OverlapPage
{
    KyPageTypeEnum type;
    int width;
};

// Pages 1500 high side by side.
std::unique_ptr<KyScene> overlapTestSpread(const QList<OverlapPage> &pages)
{
    auto scene = std::make_unique<KyScene>(true);
    KyPageList list;
    for (const OverlapPage &page : pages)
        list.append(new KyPage(page.type, QSize(page.width, 1500)));
    scene->addPages(list);
    return scene;
}

const QList<OverlapPage> overlapTwoPages = {{KyPageTypeNormalPage, 2000}, {KyPageTypeNormalPage, 2000}};
const QList<OverlapPage> overlapCover = {
    {KyPageTypeFullCover, 2000}, {KyPageTypeSpine, 100}, {KyPageTypeFullCover, 2000}};

struct OverlapRow
{
    const char *name;
    QList<OverlapPage> spread;
    QRectF area;   // in the coordinates of the spread's first page
    QList<int> expected;   // against each page of the spread
    int degrees = 0;
};

class KyMerrowinPositionOverlapTest : public ::testing::TestWithParam<OverlapRow>
{
};

} // namespace

TEST_P(KyMerrowinPositionOverlapTest, AgainstEachPageOfTheSpread)
{
    const OverlapRow &row = GetParam();
    const auto spread = overlapTestSpread(row.spread);
    const KyPageList pages = spread->pages();
    // Read from the last page, so that the spread's offsets take part.
    const KyMerrowinPosition area =
        KyMerrowinPosition(pages.first(), KyRotatedRect(row.area, KyAngle(row.degrees)), 1).translateMeToCoordinateSystemOf(pages.last());
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(int(area.intersects(pages.at(i))), row.expected.at(i));
        // A whole page tested against the area swaps the roles.
        const KyAreaIntersect swapped = KyMerrowinPosition(pages.at(i)).intersects(area);
        if (row.expected.at(i) & (KyAreaIntersectBleed | KyAreaIntersectMostly)) {
            EXPECT_EQ(int(swapped), row.expected.at(i));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, KyMerrowinPositionOverlapTest,
    ::testing::Values(
        OverlapRow{"smallOnLeftPage", overlapTwoPages, QRectF(100, 100, 200, 200), {4, 0}},
        OverlapRow{"centreOnRightReachingIntoLeft", overlapTwoPages, QRectF(1970, 100, 500, 200), {1, 2}},
        // Both pages wholly covered: the centre, 5 right of the seam, decides.
        OverlapRow{"panoramaRightOfSeam", overlapTwoPages, QRectF(-95, 0, 4200, 1500), {1, 2}},
        OverlapRow{"panoramaOnSeam", overlapTwoPages, QRectF(-100, 0, 4200, 1500), {2, 2}},
        OverlapRow{"offAllPages", overlapTwoPages, QRectF(5000, 0, 100, 100), {8, 8}},
        // A whole page of another size than the first page is still one.
        OverlapRow{"offPagesOfUnevenSpread", {{KyPageTypeNormalPage, 2000}, {KyPageTypeNormalPage, 1000}},
                   QRectF(5000, 0, 100, 100), {8, 8}},
        OverlapRow{"rotatedOffAllPages", overlapTwoPages, QRectF(-900, 200, 400, 100), {8, 8}, 30},
        // Turned upright it no longer reaches the left page.
        OverlapRow{"turnedOnRightPage", overlapTwoPages, QRectF(1970, 100, 500, 200), {0, 2}, 90},
        // Each cover holds 200 units of it, the spine 100.
        OverlapRow{"acrossTheSpine", overlapCover, QRectF(1800, 100, 500, 300), {16, 2, 16}}),
    [](const ::testing::TestParamInfo<OverlapRow> &info) { return std::string(info.param.name); });

TEST(KyMerrowinPositionOverlapQueriesTest, PagesAndScenesOfAPosition)
{
    const auto spread = overlapTestSpread(overlapTwoPages);
    KyPage *left = spread->pages().at(0);
    KyPage *right = spread->pages().at(1);

    const KyMerrowinPosition small(left, KyRotatedRect(QRectF(100, 100, 200, 200)), 1);
    EXPECT_EQ(small.pages(), KyPageList(left));
    const KyMerrowinPosition panorama(left, KyRotatedRect(QRectF(-95, 0, 4200, 1500)), 1);
    EXPECT_EQ(panorama.pages(), KyPageList({left, right}));
    const KyMerrowinPosition away(left, KyRotatedRect(QRectF(5000, 0, 100, 100)), 1);
    EXPECT_TRUE(away.pages().isEmpty());
    EXPECT_FALSE(away.intersects(spread.get(), KyAreaIntersectOnPage));
    EXPECT_TRUE(away.intersects(spread.get(), KyAreaIntersectBleed));
    EXPECT_TRUE(small.intersects(spread.get(), KyAreaIntersectOnPage));
    EXPECT_FALSE(small.intersects(nullptr, KyAreaIntersectOnPage));
    EXPECT_TRUE(KyMerrowinPosition().pages().isEmpty());

    // Between areas: inside, centre inside, overlapping.
    const KyMerrowinPosition inner(right, KyRotatedRect(QRectF(-1850, 150, 50, 50)), 1);
    EXPECT_EQ(inner.intersects(small), KyAreaIntersectCompletelyInside);
    const KyMerrowinPosition centred(left, KyRotatedRect(QRectF(150, 120, 200, 50)), 1);
    EXPECT_EQ(centred.intersects(small), KyAreaIntersectCenterInside);
    EXPECT_EQ(small.intersects(centred), KyAreaIntersectOverlapping);
    EXPECT_EQ(small.intersects(away), KyAreaIntersectNone);

    // The same coordinates on another spread do not meet.
    const auto otherSpread = overlapTestSpread(overlapTwoPages);
    const KyMerrowinPosition elsewhere(otherSpread->pages().at(0), KyRotatedRect(QRectF(100, 100, 200, 200)), 1);
    EXPECT_EQ(elsewhere.intersects(small), KyAreaIntersectNone);
    EXPECT_EQ(elsewhere.intersects(left), KyAreaIntersectNone);
}

TEST(KyMerrowinPositionOverlapQueriesTest, EmptyPagesCountOnlyForRealOverlaps)
{
    const auto spread = overlapTestSpread({{KyPageTypeEmptyPage, 2000}, {KyPageTypeNormalPage, 2000}});
    // The centre lies below the pages; the empty page holds most of it.
    const KyMerrowinPosition below(spread->pages().at(0), KyRotatedRect(QRectF(1500, 1400, 600, 300)), 1);
    ASSERT_EQ(below.intersects(spread->pages().at(0)), KyAreaIntersectMostly);
    ASSERT_EQ(below.intersects(spread->pages().at(1)), KyAreaIntersectOverlapping);
    EXPECT_TRUE(below.intersects(spread.get(), KyAreaIntersectOnPage));
    EXPECT_FALSE(below.intersects(spread.get(), KyAreaIntersectBleed | KyAreaIntersectMostly));
}
