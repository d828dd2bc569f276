#include "KyPageKindsSupport.h"
#include "KyPageList.h"
#include "KyScene.h"
#include "KyTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Pages outside any document, of the kind the page factory would choose for
// the type; the list itself never owns them.
class DetachedPages
{
public:
    KyPage *add(KyPageTypeEnum type)
    {
        KyPage *page = KyPageKindsSupport::newPageOfKind(nullptr, type);
        m_pages.emplace_back(page);
        return page;
    }

    KyPageList addAll(std::initializer_list<KyPageTypeEnum> types)
    {
        KyPageList pages;
        for (KyPageTypeEnum type : types)
            pages.append(add(type));
        return pages;
    }

private:
    std::vector<std::unique_ptr<KyPage>> m_pages;
};

// A page with a production number of its own choosing.
class NumberedPage : public KyPageRegular
{
public:
    explicit NumberedPage(int number)
        : KyPageRegular(nullptr, KyPageType(KyPageTypeNormalPage))
        , m_number(number)
    {
    }
    int orderPageNumber() const override { return m_number; }

private:
    int m_number;
};

} // namespace

TEST(KyPageListTest, NullPagesNeverBecomeEntries)
{
    EXPECT_TRUE(KyPageList(static_cast<KyPage *>(nullptr)).isEmpty());

    DetachedPages pages;
    KyPage *page = pages.add(KyPageTypeNormalPage);
    KyPageList list(page);
    list.appendIfNotNull(nullptr);
    list.appendIfNotNull(page);
    EXPECT_EQ(list, KyPageList({page, page}));
}

TEST(KyPageListTest, FilterByTypeKeepsCardSidesOnlyWhenAllIsAsked)
{
    DetachedPages pages;
    const KyPageList list = pages.addAll({KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeNormalPage,
                                          KyPageTypeEmptyPage, KyPageTypeCardFront, KyPageTypeCardBack});

    // Card sides carry no bit of "all", yet "all" must not lose them.
    EXPECT_EQ(list.filter(KyPageTypeAll, true), list);
    EXPECT_TRUE(list.filter(KyPageTypeAll, false).isEmpty());
    EXPECT_EQ(list.filter(KyPageTypeCover, false), KyPageList({list[2], list[3], list[4], list[5]}));
    EXPECT_EQ(list.filter(KyPageTypeCover, true), KyPageList({list[0], list[1]}));
    EXPECT_EQ(list.filter(KyPageTypeNormalCardFront, true), KyPageList({list[2], list[4]}));
}

TEST(KyPageListTest, FindsPagesByType)
{
    DetachedPages pages;
    const KyPageList list = pages.addAll({KyPageTypeFullCover, KyPageTypeNormalPage, KyPageTypeEmptyPage,
                                          KyPageTypeNormalPage, KyPageTypeSpine});

    EXPECT_EQ(list.firstPageWithType(KyPageTypeNormalPage), list[1]);
    EXPECT_EQ(list.lastPageOfType(KyPageTypeNormalPage), list[3]);
    EXPECT_EQ(list.indexOfLastPageOfType(KyPageTypeNormalPage), 3);
    EXPECT_EQ(list.indexOfLastPageOfType(KyPageTypeCardFront), -1);
    EXPECT_EQ(list.lastPageOfType(KyPageTypeCardFront), nullptr);
    EXPECT_TRUE(list.hasPageWithType(KyPageTypeEmptyPage));
    EXPECT_FALSE(list.containsPageType(KyPageTypeCardBack));
    EXPECT_TRUE(list.hasOnlyPagesWithPageType(KyPageTypeAll));
    EXPECT_FALSE(list.hasOnlyPagesWithPageType(KyPageTypeNormalPage));
}

TEST(KyPageListTest, EmptyListAnswersEveryQuestionNeutrally)
{
    const KyPageList empty;
    EXPECT_TRUE(empty.hasOnlyPagesWithPageType(KyPageTypeNormalPage));
    EXPECT_EQ(empty.firstPageWithType(KyPageTypeAll), nullptr);
    EXPECT_EQ(empty.frontCoverPage(KyPageTypeCover), nullptr);
    EXPECT_EQ(empty.backCoverPage(KyPageTypeCover), nullptr);
    EXPECT_EQ(empty.spinePage(KyPageTypeCover), nullptr);
    EXPECT_EQ(empty.lastIgnoreSpine(), nullptr);
    EXPECT_EQ(empty.maxHeight(), 0);
    EXPECT_FALSE(empty.hasUnMovablePages());
    EXPECT_TRUE(empty.scenes().isEmpty());
}

TEST(KyPageListTest, SpineSearchIsLimitedToTheSpineKinds)
{
    DetachedPages pages;
    const KyPageList list = pages.addAll({KyPageTypeFullCover, KyPageTypeSlipcaseSpine, KyPageTypeSpine});

    EXPECT_EQ(list.spinePage(KyPageTypeCover), list[1]);
    EXPECT_EQ(list.spinePage(KyPageTypeBookCover), list[2]);
    // The full cover is of the type asked for, but it is no spine.
    EXPECT_EQ(list.spinePage(KyPageTypeFullCover), nullptr);
    EXPECT_EQ(list.spinePage(KyPageTypeSlipcaseEmptySpine), nullptr);
}

TEST(KyPageListTest, SlipcaseCoversAreFoundByTheirType)
{
    DetachedPages pages;
    const KyPageList list = pages.addAll({KyPageTypeSlipcaseBackCover, KyPageTypeSlipcaseSpine,
                                          KyPageTypeSlipcaseFrontCover});

    EXPECT_EQ(list.frontCoverPage(KyPageTypeCover), list[2]);
    EXPECT_EQ(list.backCoverPage(KyPageTypeCover), list[0]);
    // The filter must also hold the page's own type.
    EXPECT_EQ(list.frontCoverPage(KyPageTypeSlipcaseBackCover), nullptr);
    EXPECT_EQ(list.backCoverPage(KyPageTypeNormalPage), nullptr);
}

struct LastIgnoreSpineCase {
    const char *name;
    std::vector<KyPageTypeEnum> types;
    int expected;
};

class KyPageListLastIgnoreSpineTest : public ::testing::TestWithParam<LastIgnoreSpineCase>
{
};

TEST_P(KyPageListLastIgnoreSpineTest, PicksTheRightPageOfASpread)
{
    DetachedPages pages;
    KyPageList list;
    for (KyPageTypeEnum type : GetParam().types)
        list.append(pages.add(type));
    EXPECT_EQ(list.lastIgnoreSpine(), list.at(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Spreads, KyPageListLastIgnoreSpineTest,
    ::testing::Values(
        LastIgnoreSpineCase{"FourPagesEndingInSpine",
                            {KyPageTypeFullCover, KyPageTypeFullCover, KyPageTypeFullCover, KyPageTypeSpine},
                            2},
        LastIgnoreSpineCase{"ThreePagesEndingInSpine",
                            {KyPageTypeFullCover, KyPageTypeFullCover, KyPageTypeSpine},
                            2},
        LastIgnoreSpineCase{"FourPagesEndingInSlipcaseSpine",
                            {KyPageTypeSlipcaseBackCover, KyPageTypeSlipcaseFrontCover,
                             KyPageTypeSlipcaseEmptySpine, KyPageTypeSlipcaseSpine},
                            2},
        LastIgnoreSpineCase{"FourInnerPages",
                            {KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage,
                             KyPageTypeNormalPage},
                            3},
        LastIgnoreSpineCase{"SinglePage", {KyPageTypeNormalPage}, 0}),
    [](const ::testing::TestParamInfo<LastIgnoreSpineCase> &info) { return std::string(info.param.name); });

TEST(KyPageListTest, MakeUniqueKeepsTheFirstPageOfEveryProductionNumber)
{
    NumberedPage first(1), second(2), secondAgain(2), third(3), firstAgain(1);
    KyPageList list({&first, &second, &secondAgain, &third, &firstAgain});
    list.makeUnique();
    EXPECT_EQ(list, KyPageList({&first, &second, &third}));

    EXPECT_TRUE(list.containsPageWithProductionPageNumber(3));
    EXPECT_FALSE(list.containsPageWithProductionPageNumber(4));
}

TEST(KyPageListTest, VisiblePageNumberCountsOnlyNormalPagesOfTheList)
{
    DetachedPages pages;
    const KyPageList list = pages.addAll({KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeNormalPage,
                                          KyPageTypeEmptyPage, KyPageTypeNormalPage, KyPageTypeCardFront,
                                          KyPageTypeNormalPage});
    KyPage *outsider = pages.add(KyPageTypeNormalPage);

    EXPECT_EQ(list.visiblePageNumber(list[0]), 0);
    EXPECT_EQ(list.visiblePageNumber(list[2]), 1);
    EXPECT_EQ(list.visiblePageNumber(list[3]), 0);
    EXPECT_EQ(list.visiblePageNumber(list[4]), 2);
    EXPECT_EQ(list.visiblePageNumber(list[5]), 0);
    EXPECT_EQ(list.visiblePageNumber(list[6]), 3);
    EXPECT_EQ(list.visiblePageNumber(outsider), 0);
    EXPECT_EQ(list.visiblePageNumber(nullptr), 0);
}

TEST(KyPageListTest, SpreadQuestionsSeeWholeSpreadsOnly)
{
    auto *left = new KyPageRegular(nullptr, KyPageType(KyPageTypeNormalPage));
    auto *right = new KyPageRegular(nullptr, KyPageType(KyPageTypeNormalPage));
    auto *single = new KyPageRegular(nullptr, KyPageType(KyPageTypeNormalPage));
    KyScene spread(true);
    KyScene other(true);
    KyScene empty(true);
    spread.addPages(KyPageList({left, right}));
    other.addPages(KyPageList(single));

    const KyPageList half({left, single});
    EXPECT_FALSE(half.containsSceneFully(&spread));
    EXPECT_TRUE(half.containsSceneFully(&other));
    EXPECT_TRUE(half.containsSceneFully(&empty));
    EXPECT_FALSE(half.containsSceneFully(nullptr));
    EXPECT_EQ(half.filterAwayHalfScenes(), KyPageList(single));
    EXPECT_EQ(KyPageList({single, right, left}).filterAwayHalfScenes(), KyPageList({single, right, left}));

    const QList<KyScene *> scenes = KyPageList({left, right, single, nullptr}).scenes();
    EXPECT_EQ(scenes.size(), 2);
    EXPECT_TRUE(scenes.contains(&spread));
    EXPECT_TRUE(scenes.contains(&other));
}

TEST(KyPageListTest, RelevantPagesOfStrategiesThatDoNotAskThePages)
{
    auto *left = new KyPageRegular(nullptr, KyPageType(KyPageTypeNormalPage));
    auto *right = new KyPageRegular(nullptr, KyPageType(KyPageTypeNormalPage));
    KyScene spread(true);
    spread.addPages(KyPageList({left, right}));
    const KyPageList onlyLeft(left);

    EXPECT_EQ(onlyLeft.relevantPages(1, left, 0), KyPageList(left));
    // The whole spread, although the list holds only half of it.
    EXPECT_EQ(onlyLeft.relevantPages(8, left, 0), KyPageList({left, right}));
    EXPECT_TRUE(onlyLeft.relevantPages(1, nullptr, 0).isEmpty());

    for (int unknown : {0, 9, 11, -3}) {
        KyTest::MessageCapture capture;
        EXPECT_EQ(onlyLeft.relevantPages(unknown, right, 0), KyPageList(right)) << unknown;
        ASSERT_EQ(capture.warnings().size(), 1) << unknown;
        EXPECT_TRUE(capture.warnings().first().contains(
            QStringLiteral("hat nicht implementierete InsertionStrategy entdeckt, benutze 'nur auf dieser Seite'!")));
    }
}

TEST(KyPageListTest, OrderingsPutNullEntriesLastAndKeepSpreadOrder)
{
    auto *first = new KyPageRegular(nullptr, KyPageType(KyPageTypeFullCover));
    auto *second = new KyPageRegular(nullptr, KyPageType(KyPageTypeFullCover));
    auto *third = new KyPageRegular(nullptr, KyPageType(KyPageTypeSpine));
    KyScene spread(true);
    spread.addPages(KyPageList({first, second, third}));

    // Visible number 0 for all three: the place in the spread decides.
    KyPageList list({third, nullptr, first, second, nullptr});
    list.sort(KyPageListSortByPageNumber);
    EXPECT_EQ(list, KyPageList({first, second, third, nullptr, nullptr}));

    list = KyPageList({nullptr, third, second, first});
    list.sort(KyPageListSortingCriterium(7));
    EXPECT_EQ(list, KyPageList({nullptr, third, second, first}));

    EXPECT_FALSE(KyPageList::fallbackLessThan(nullptr, nullptr));
    EXPECT_TRUE(KyPageList::fallbackLessThan(first, nullptr));
    EXPECT_FALSE(KyPageList::fallbackLessThan(nullptr, first));
    EXPECT_FALSE(KyPageList::comparePageIndex(first, nullptr));
    EXPECT_FALSE(KyPageList::comparePageIndex(nullptr, first));
}
