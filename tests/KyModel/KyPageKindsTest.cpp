#include "KyModelTestDocument.h"
#include "KyPageKindsSupport.h"
#include "KyScene.h"

#include <memory>

using namespace KyModelFixtures;

namespace {

// Opens the protected kind-specific answers.
class OpenRegularPage : public KyPageRegular
{
public:
    using KyPageRegular::KyPageRegular;
    using KyPageRegular::createSceneIndex;
    using KyPageRegular::logicalPageCount4PageSize;
};

class OpenNormalCover : public KyPageNormalCover
{
public:
    using KyPageNormalCover::KyPageNormalCover;
    using KyPageNormalCover::createSceneIndex;
    using KyPageNormalCover::logicalPageCount4PageSize;
};

class KyPageKindsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useTestCatalogue()); }

    // Covers join the first spread; a duplex book pairs its inner pages.
    KyPageList build(int articleId, std::initializer_list<KyPageTypeEnum> types)
    {
        m_model.reset(newModel(articleId));
        m_model->appendPages(KyPageKindsSupport::newPagesOfKind(m_model.get(), types));
        return m_model->pages();
    }

    std::unique_ptr<TestModel> m_model;
};

} // namespace

TEST_F(KyPageKindsTest, CoverSidesFollowTheirPlaceInTheCoverSpread)
{
    const KyPageList pages = build(BookArticle, {KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeFullCover,
                                                 KyPageTypeNormalPage, KyPageTypeNormalPage});
    ASSERT_EQ(pages.size(), 5);
    KyPage *back = pages[0];
    KyPage *spine = pages[1];
    KyPage *front = pages[2];

    EXPECT_EQ(pages.backCoverPage(KyPageTypeCover), back);
    EXPECT_EQ(pages.frontCoverPage(KyPageTypeCover), front);
    EXPECT_EQ(pages.spinePage(KyPageTypeCover), spine);
    EXPECT_FALSE(spine->isFrontCover(KyPageType(KyPageTypeCover)));
    EXPECT_FALSE(spine->isBackCover(KyPageType(KyPageTypeCover)));
    // The filter must name the page's own type.
    EXPECT_FALSE(front->isFrontCover(KyPageType(KyPageTypeLeather)));
    EXPECT_FALSE(pages[3]->isFrontCover(KyPageType(KyPageTypeAll)));
    EXPECT_EQ(front->scene()->rightPage(), front);
}

TEST_F(KyPageKindsTest, ACardCoverIsItsFrontWhateverItsAlignment)
{
    const KyPageList pages = build(CardArticle, {KyPageTypeFullCover, KyPageTypeNormalPage});
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0]->isFrontCover(KyPageType(KyPageTypeCover)));
    EXPECT_EQ(pages.frontCoverPage(KyPageTypeCover), pages[0]);
}

TEST_F(KyPageKindsTest, SpineKindsTellSpecialAndNullSpines)
{
    const KyPageList book = build(BookArticle, {KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeLeather});
    EXPECT_TRUE(book[1]->isSpine(KyPageType(KyPageTypeCover)));
    EXPECT_FALSE(book[1]->isSpine(KyPageType(KyPageTypeFullCover)));
    EXPECT_FALSE(book[0]->isSpine(KyPageType(KyPageTypeCover)));
    // A hardcover book has a real spine, and a plain one.
    EXPECT_FALSE(book[1]->isNullSpine());
    EXPECT_FALSE(book[1]->isSpecialCover());
    EXPECT_TRUE(book[2]->isSpecialCover());
    EXPECT_FALSE(book[0]->isSpecialCover());

    // A calendar has no cover that makes a spine.
    const KyPageList calendar = build(SimplexCalendarArticle, {KyPageTypeSpine, KyPageTypeNormalPage});
    EXPECT_TRUE(calendar[0]->isNullSpine());
    EXPECT_FALSE(calendar[1]->isNullSpine());
    EXPECT_FALSE(calendar[1]->isSpine(KyPageType(KyPageTypeAll)));
}

struct PageTypeSwitchCase {
    const char *name;
    KyPageTypeEnum from;
    KyPageTypeEnum to;
    bool accepted;
};

class KyPageKindsTypeSwitchTest : public ::testing::TestWithParam<PageTypeSwitchCase>
{
};

TEST_P(KyPageKindsTypeSwitchTest, OnlyTheKindsOwnTypesAreTaken)
{
    std::unique_ptr<KyPage> page(KyPageKindsSupport::newPageOfKind(nullptr, GetParam().from));
    page->setPageType(KyPageType(GetParam().to));
    EXPECT_EQ(page->type() == KyPageType(GetParam().to), GetParam().accepted);
    if (!GetParam().accepted)
        EXPECT_EQ(page->type(), KyPageType(GetParam().from));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KyPageKindsTypeSwitchTest,
    ::testing::Values(
        PageTypeSwitchCase{"RegularToEmpty", KyPageTypeNormalPage, KyPageTypeEmptyPage, true},
        PageTypeSwitchCase{"RegularToCardBack", KyPageTypeNormalPage, KyPageTypeCardBack, true},
        PageTypeSwitchCase{"RegularToDoorBack", KyPageTypeEmptyPage, KyPageTypeAdvDoorBack, true},
        PageTypeSwitchCase{"RegularToCover", KyPageTypeNormalPage, KyPageTypeFullCover, false},
        PageTypeSwitchCase{"RegularToSpine", KyPageTypeNormalPage, KyPageTypeSpine, false},
        PageTypeSwitchCase{"CoverToLeather", KyPageTypeFullCover, KyPageTypeLeather, true},
        PageTypeSwitchCase{"LeatherToCover", KyPageTypeLeather, KyPageTypeFullCover, true},
        PageTypeSwitchCase{"CoverToNormal", KyPageTypeFullCover, KyPageTypeNormalPage, false},
        PageTypeSwitchCase{"CoverToSlipcase", KyPageTypeFullCover, KyPageTypeSlipcaseFrontCover, false},
        PageTypeSwitchCase{"SlipcaseFrontToBack", KyPageTypeSlipcaseFrontCover, KyPageTypeSlipcaseBackCover,
                           true},
        PageTypeSwitchCase{"SlipcaseToBookCover", KyPageTypeSlipcaseFrontCover, KyPageTypeFullCover, false}),
    [](const ::testing::TestParamInfo<PageTypeSwitchCase> &info) { return std::string(info.param.name); });

TEST_F(KyPageKindsTest, ProductionNumbersGiveTheCoverTheFirstNumber)
{
    const KyPageList pages = build(BookArticle, {KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeFullCover,
                                                 KyPageTypeNormalPage, KyPageTypeEmptyPage, KyPageTypeNormalPage,
                                                 KyPageTypeNormalPage});
    // The article numbers production pages 1, 2, 3 ...; the cover takes the
    // first of them, so the n-th inner page gets n + 1.
    EXPECT_EQ(pages[0]->orderPageNumber(), 0);
    EXPECT_EQ(pages[1]->orderPageNumber(), 0);
    EXPECT_EQ(pages[3]->orderPageNumber(), 2);
    EXPECT_EQ(pages[5]->orderPageNumber(), 3);
    EXPECT_EQ(pages[6]->orderPageNumber(), 4);
    // No visible number: the cover's entry of the numbering.
    EXPECT_EQ(pages[4]->orderPageNumber(), 1);

    KyPageList unique = pages;
    unique.makeUnique();
    EXPECT_EQ(unique, KyPageList({pages[0], pages[3], pages[4], pages[5], pages[6]}));
}

TEST_F(KyPageKindsTest, ProductionNumbersWithoutCoverStartAtTheFirstInnerPage)
{
    const KyPageList pages = build(BookArticle, {KyPageTypeNormalPage, KyPageTypeEmptyPage, KyPageTypeNormalPage});
    EXPECT_EQ(pages[0]->orderPageNumber(), 1);
    EXPECT_EQ(pages[2]->orderPageNumber(), 2);
    // An empty page of a coverless product has no place in the numbering.
    EXPECT_EQ(pages[1]->orderPageNumber(), -1);

    OpenRegularPage detached(nullptr, KyPageType(KyPageTypeNormalPage));
    EXPECT_EQ(detached.orderPageNumber(), -1);
}

TEST_F(KyPageKindsTest, PageSizesAreLookedUpForTheKindsPageCount)
{
    build(BookArticle, {KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage});
    OpenRegularPage inner(m_model.get(), KyPageType(KyPageTypeNormalPage));
    OpenNormalCover cover(m_model.get(), KyPageType(KyPageTypeFullCover));

    // Inner pages are sized for the smallest book, the cover for this one.
    EXPECT_EQ(inner.logicalPageCount4PageSize(), m_model->minPages());
    EXPECT_EQ(cover.logicalPageCount4PageSize(), 3u);
    EXPECT_EQ(inner.createSceneIndex(5), 3);
    EXPECT_EQ(inner.createSceneIndex(0), 1);
    EXPECT_EQ(cover.createSceneIndex(5), 0);
}

TEST_F(KyPageKindsTest, PageListOrdersADocumentByItsNumbers)
{
    const KyPageList pages = build(BookArticle, {KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeFullCover,
                                                 KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage,
                                                 KyPageTypeNormalPage});
    ASSERT_EQ(pages.size(), 7);

    KyPageList shuffled({pages[5], pages[2], pages[6], pages[0], pages[3], pages[1], pages[4]});
    KyPageList byNumber = shuffled;
    byNumber.sort(KyPageListSortByPageNumber);
    EXPECT_EQ(byNumber, pages);
    EXPECT_EQ(shuffled.sortedByPageIndex(), pages);

    // The three cover pages share production number 0; the spread decides.
    KyPageList byProduction = shuffled;
    byProduction.sort(KyPageListSortByOrderPageNumber);
    EXPECT_EQ(byProduction, pages);

    EXPECT_EQ(pages[6]->visiblePageNumber(), 4);
    EXPECT_EQ(pages.visiblePageNumber(pages[0]), 0);
    EXPECT_EQ(pages.filterPageNumbers(KyIntRange(2, 3)), KyPageList({pages[4], pages[5]}));
    EXPECT_EQ(pages.filterPageNumbers(KyIntRange()), pages);
}

TEST_F(KyPageKindsTest, RelevantPagesAskThePagesForTheStrategy)
{
    const KyPageList pages = build(BookArticle, {KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeFullCover,
                                                 KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage,
                                                 KyPageTypeNormalPage});
    KyPage *inner = pages[4];

    EXPECT_EQ(pages.relevantPages(2, inner, 0), pages.mid(3));
    EXPECT_EQ(pages.relevantPages(3, inner, 0), KyPageList({pages[3], pages[5]}));
    EXPECT_EQ(pages.relevantPages(4, inner, 0), KyPageList({pages[4], pages[6]}));
    EXPECT_EQ(KyPageList(pages.mid(5)).relevantPages(4, inner, 0), KyPageList(pages[6]));
    // Strategy 10 goes by the starting page's place in its sub-product, not
    // by the number passed; one story board makes that the page index.
    EXPECT_EQ(pages.relevantPages(10, inner, 99), KyPageList(inner));
    EXPECT_EQ(pages.relevantPages(10, pages[6], 4), KyPageList(pages[6]));
}

TEST_F(KyPageKindsTest, SlipcaseCoverWrapsAroundTheBookSpine)
{
    const KyPageList pages = build(1011, {KyPageTypeSlipcaseBackCover, KyPageTypeSlipcaseSpine,
                                          KyPageTypeSlipcaseFrontCover});
    ASSERT_EQ(pages.size(), 3);
    KyPage *back = pages[0];
    KyPage *spine = pages[1];
    KyPage *front = pages[2];

    const KyPageSizeSpec frontSpec = front->pageSizeSpec();
    EXPECT_EQ(frontSpec.usableSlipcaseCoverSize(), QSize(2200, 3000));
    EXPECT_EQ(frontSpec.usableSize(), QSize(2200, 3300));
    // The spine is no case cover: its size stays as the article gives it.
    EXPECT_EQ(spine->pageSizeSpec().usableSize(), QSize(150, 3000));
    EXPECT_EQ(back->orderPageNumber(), 1);
    EXPECT_EQ(spine->orderPageNumber(), 2);
    EXPECT_EQ(front->orderPageNumber(), 2);
}

TEST_F(KyPageKindsTest, SlipcaseSafetyAndBleedRectangles)
{
    const KyPageList pages = build(1011, {KyPageTypeSlipcaseBackCover, KyPageTypeSlipcaseSpine,
                                          KyPageTypeSlipcaseFrontCover});
    ASSERT_EQ(pages.size(), 3);
    KyPage *back = pages[0];
    KyPage *spine = pages[1];
    KyPage *front = pages[2];
    KyScene *spread = front->scene();
    ASSERT_NE(spread, nullptr);
    ASSERT_EQ(spread->rightPage(), front);
    const QPointF frontAt = spread->offsetOf(front);
    const QPointF backAt = spread->offsetOf(back);
    const QPointF spineAt = spread->offsetOf(spine);

    // Safe area: the case cover, centred on the taller page, less the 30
    // units of safety margin on every side.
    const QRectF frontSafe(frontAt + QPointF(30, 150 + 30), QSizeF(2200 - 60, 3000 - 60));
    EXPECT_EQ(front->safetyRects(true), QList<QRectF>{frontSafe});
    // The case spine shows the safe area of the case front beside it.
    EXPECT_EQ(spine->safetyRects(true), QList<QRectF>{frontSafe});

    // Bleed: the right page does not bleed towards its right edge; the back
    // cover bleeds around the case cover.
    EXPECT_EQ(front->safetyRects(false), QList<QRectF>{QRectF(frontAt + QPointF(-40, -40), QSizeF(2240, 3380))});
    EXPECT_EQ(back->safetyRects(false),
              QList<QRectF>{QRectF(backAt + QPointF(-40, 150 - 40), QSizeF(2200 + 80, 3000 + 80))});
    EXPECT_EQ(spine->safetyRects(false), QList<QRectF>{QRectF(spineAt + QPointF(-40, -40), QSizeF(230, 3080))});
}

TEST_F(KyPageKindsTest, SlipcaseSpineAloneKeepsItsOwnRectangle)
{
    const KyPageList pages = build(1011, {KyPageTypeSlipcaseSpine, KyPageTypeSlipcaseEmptySpine});
    ASSERT_EQ(pages.size(), 2);
    KyPage *spine = pages[0];
    KyPage *empty = pages[1];
    EXPECT_TRUE(empty->safetyRects(true).isEmpty());
    EXPECT_TRUE(empty->safetyRects(false).isEmpty());

    // Its spread's right page is the empty spine, whose safe area is empty.
    ASSERT_EQ(spine->scene()->rightPage(), empty);
    EXPECT_TRUE(spine->safetyRects(true).isEmpty());

    // A case spine that is the right page of its spread itself would ask
    // itself for ever; it keeps its own safe area instead.
    auto *lonely = new KyPageSlipcaseCover(m_model.get(), KyPageType(KyPageTypeSlipcaseSpine));
    KyScene own(true);
    own.addPages(KyPageList(lonely));
    ASSERT_EQ(own.rightPage(), lonely);
    EXPECT_EQ(lonely->safetyRects(true), QList<QRectF>{QRectF(QPointF(30, 30), QSizeF(150 - 60, 3000 - 60))});
}
