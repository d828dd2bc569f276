#include "KyModelTestDocument.h"

#include "KyAreaAbstractList.h"
#include "KyAreaType.h"
#include "KyDateRange.h"
#include "KyIntRange.h"
#include "KyMerrowinPosition.h"
#include "KyPageTargetChoice.h"
#include "KyPageTargetChoiceBook.h"
#include "KyPageTargetChoiceCalendar.h"
#include "KyPageTargetChoiceGreetingCard.h"
#include "KyRotatedRect.h"
#include "KyScene.h"
#include "KyTestArea.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>

using namespace KyModelFixtures;

namespace {

// A calendar of the year 2027, so that its pages have start dates.
class TargetChoiceCalendarModel : public TestModel
{
public:
    using TestModel::TestModel;
    KyDateRange dateRange() override { return KyDateRange(QDate(2027, 1, 1), QDate(2027, 12, 31)); }
};

class KyPageTargetChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(useTestCatalogue()); }

    void TearDown() override
    {
        m_choice.reset();
        m_model.reset();
    }

    void build(TestModel *model, const QList<KyPageTypeEnum> &types)
    {
        m_choice.reset();
        m_model.reset(model);
        KyPageList pages;
        for (KyPageTypeEnum type : types)
            pages.append(newPage(m_model.get(), type));
        m_model->appendPages(pages);
    }

    // A cover and 24 inner pages: spreads cover-1, 2-3, 4-5, ..., 24.
    void buildBook()
    {
        QList<KyPageTypeEnum> types{KyPageTypeFullCover};
        for (int i = 0; i < 24; ++i)
            types << KyPageTypeNormalPage;
        build(newModel(BookArticle), types);
    }

    KyScene *sceneWithPage(int visibleNumber) const
    {
        for (KyPage *page : m_model->pages()) {
            if (page->visiblePageNumber() == visibleNumber)
                return page->scene();
        }
        return nullptr;
    }

    void choose(KyScene *scene, KyPageTargetChoice::Options options)
    {
        m_choice.reset(KyPageTargetChoice::create(scene, options, nullptr));
        ASSERT_NE(m_choice, nullptr);
        m_spy = std::make_unique<QSignalSpy>(m_choice.get(), &KyPageTargetChoice::selectionChanged);
    }

    template <typename T>
    T *child(const char *name) const
    {
        T *widget = m_choice->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    std::unique_ptr<TestModel> m_model;
    std::unique_ptr<KyPageTargetChoice> m_choice;
    std::unique_ptr<QSignalSpy> m_spy;
};

QList<int> kyTargetNumbers(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

QStringList kyTargetRanges(const QList<KyIntRange> &ranges)
{
    QStringList texts;
    for (const KyIntRange &range : ranges)
        texts << QStringLiteral("%1-%2").arg(range.minimum()).arg(range.maximum());
    return texts;
}

} // namespace

TEST_F(KyPageTargetChoiceTest, BookStartsOnTheVisibleSpreadAndTakesABackwardRange)
{
    ASSERT_NO_FATAL_FAILURE(buildBook());
    ASSERT_NO_FATAL_FAILURE(choose(sceneWithPage(4), KyPageTargetChoice::CoverChoice));
    ASSERT_NE(qobject_cast<KyPageTargetChoiceBook *>(m_choice.get()), nullptr);
    EXPECT_EQ(m_choice->title(), QStringLiteral("Seiten"));
    EXPECT_EQ(child<QRadioButton>("allInnerPagesRadioButton")->text(), QStringLiteral("Alle 24 Seiten"));
    EXPECT_FALSE(child<QCheckBox>("coverCheckBox")->isHidden());

    // Opened on the spread of pages 4 and 5: those are the pages.
    EXPECT_FALSE(m_choice->useCover());
    EXPECT_TRUE(m_choice->useInnerPages());
    EXPECT_TRUE(child<QRadioButton>("thisInnerPagesRadioButton")->isChecked());
    EXPECT_EQ(m_choice->effectiveInnerPages(), (QList<int>{4, 5}));
    EXPECT_EQ(m_choice->describeSelectedInnerPages(), QStringLiteral("pages:visible"));

    auto *from = child<QSpinBox>("fromPageSpinBox");
    auto *to = child<QSpinBox>("toPageSpinBox");
    ASSERT_TRUE(from && to);
    EXPECT_EQ(to->value(), 24);
    EXPECT_EQ(to->maximum(), 24);
    from->setValue(8);
    to->setValue(3);
    EXPECT_TRUE(child<QRadioButton>("someInnerPagesRadioButton")->isChecked());
    EXPECT_GE(m_spy->count(), 2);
    EXPECT_EQ(m_choice->effectiveInnerPages(), kyTargetNumbers(3, 8));
    EXPECT_EQ(m_choice->describeSelectedInnerPages(), QStringLiteral("pages:range from:8 to:3"));
    EXPECT_EQ(kyTargetRanges(m_choice->innerTargetPages()), QStringList{QStringLiteral("3-8")});
    EXPECT_EQ(m_choice->countInnerTargetPages(), 6);
    EXPECT_TRUE(m_choice->isSelectedPage(3));
    EXPECT_FALSE(m_choice->isSelectedPage(9));
    EXPECT_FALSE(m_choice->isSelectedPage(0));
    // The book has its least page count already.
    EXPECT_EQ(m_choice->minimallyNeededPageCount(), 24);
    EXPECT_EQ(m_choice->expandingPageCount(), 0);
}

TEST_F(KyPageTargetChoiceTest, PageExpansionLetsTheRangeGoBeyondTheDocument)
{
    ASSERT_NO_FATAL_FAILURE(buildBook());
    ASSERT_NO_FATAL_FAILURE(choose(sceneWithPage(4), KyPageTargetChoice::CoverChoice));
    EXPECT_EQ(m_choice->maxPages(), 24);
    ASSERT_NO_FATAL_FAILURE(
        choose(sceneWithPage(4), KyPageTargetChoice::CoverChoice | KyPageTargetChoice::PageExpansion));
    EXPECT_EQ(m_choice->maxPages(), int(m_model->maxPages()));
    ASSERT_GT(m_choice->maxPages(), 31);
    auto *to = child<QSpinBox>("toPageSpinBox");
    ASSERT_NE(to, nullptr);
    to->setValue(31);
    EXPECT_EQ(to->value(), 31);
    // Page counts go in steps of two.
    EXPECT_EQ(m_choice->minimallyNeededPageCount(), 32);
    EXPECT_EQ(m_choice->expandingPageCount(), 8);
}

TEST_F(KyPageTargetChoiceTest, OnTheCoverOnlyTheCoverIsChosen)
{
    ASSERT_NO_FATAL_FAILURE(buildBook());
    ASSERT_NO_FATAL_FAILURE(choose(m_model->firstScene(), KyPageTargetChoice::CoverChoice));
    ASSERT_TRUE(m_model->firstScene()->isCover());
    EXPECT_TRUE(m_choice->useCover());
    EXPECT_FALSE(m_choice->useInnerPages());
    EXPECT_TRUE(m_choice->effectiveInnerPages().isEmpty());
    EXPECT_TRUE(m_choice->isSelectedPage(0));
    EXPECT_TRUE(m_choice->isAnyPageSelected());
    EXPECT_TRUE(child<QRadioButton>("thisInnerPagesRadioButton")->isHidden());
    EXPECT_FALSE(child<QRadioButton>("allInnerPagesRadioButton")->isEnabled());
    EXPECT_EQ(m_choice->logStatus(), (QStringList{QStringLiteral("DLG:KyPageTargetChoice:STATUS"),
                                                  QStringLiteral("cover:checked"),
                                                  QStringLiteral("pages:unchecked")}));

    child<QCheckBox>("innerPagesCheckBox")->click();
    EXPECT_EQ(m_spy->count(), 1);
    EXPECT_TRUE(child<QRadioButton>("allInnerPagesRadioButton")->isEnabled());
    EXPECT_EQ(m_choice->effectiveInnerPages(), kyTargetNumbers(1, 24));
    EXPECT_EQ(m_choice->logStatus().last(), QStringLiteral("pages:all"));

    child<QCheckBox>("coverCheckBox")->click();
    child<QCheckBox>("innerPagesCheckBox")->click();
    EXPECT_FALSE(m_choice->isAnyPageSelected());
}

TEST_F(KyPageTargetChoiceTest, WithoutTheCoverOptionTheRadioButtonsDecide)
{
    ASSERT_NO_FATAL_FAILURE(buildBook());
    ASSERT_NO_FATAL_FAILURE(choose(sceneWithPage(10), KyPageTargetChoice::Options()));
    EXPECT_TRUE(child<QCheckBox>("coverCheckBox")->isHidden());
    EXPECT_TRUE(child<QCheckBox>("innerPagesCheckBox")->isHidden());
    EXPECT_TRUE(m_choice->useInnerPages());
    EXPECT_EQ(m_choice->effectiveInnerPages(), (QList<int>{10, 11}));
    child<QRadioButton>("allInnerPagesRadioButton")->click();
    EXPECT_EQ(m_spy->count(), 1);
    EXPECT_EQ(m_choice->effectiveInnerPages(), kyTargetNumbers(1, 24));
}

TEST_F(KyPageTargetChoiceTest, CalendarChoosesMonthsAndNeverItsTitlePageThroughThem)
{
    QList<KyPageTypeEnum> types{KyPageTypeCalendarCoverFront};
    for (int i = 0; i < 12; ++i)
        types << KyPageTypeNormalPage;
    build(new TargetChoiceCalendarModel(article(SimplexCalendarArticle), QFileInfo(),
                                        KyModelLoadMode(KyModelLoadModeNormal)),
          types);
    ASSERT_NO_FATAL_FAILURE(choose(m_model->firstScene(), KyPageTargetChoice::CoverChoice));
    auto *calendar = qobject_cast<KyPageTargetChoiceCalendar *>(m_choice.get());
    ASSERT_NE(calendar, nullptr);

    // A wall calendar has no hard cover, soft cover or booklet.
    auto *cover = child<QCheckBox>("coverCheckBox");
    EXPECT_EQ(cover->text(), QStringLiteral("Titelblatt"));
    EXPECT_FALSE(cover->isEnabled());
    EXPECT_FALSE(m_choice->useCover());

    EXPECT_EQ(calendar->pagesForThisMonth(1), QList<int>{1});
    EXPECT_EQ(calendar->pagesForThisMonth(12), QList<int>{12});
    auto *march = child<QCheckBox>("monthBox3");
    auto *may = child<QCheckBox>("monthBox5");
    ASSERT_TRUE(march && may);
    EXPECT_EQ(march->text(), KyPageTargetChoiceCalendar::monthLong(3));
    EXPECT_FALSE(march->text().isEmpty());
    march->click();
    may->click();
    child<QCheckBox>("monthBox1")->click();
    EXPECT_TRUE(child<QRadioButton>("someInnerPagesRadioButton")->isChecked());
    EXPECT_EQ(m_spy->count(), 3);
    QList<int> pages = m_choice->effectiveInnerPages();
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (QList<int>{1, 3, 5}));
    EXPECT_FALSE(m_choice->isSelectedPage(0));
    EXPECT_EQ(kyTargetRanges(m_choice->innerTargetPages()),
              (QStringList{QStringLiteral("1-1"), QStringLiteral("3-3"), QStringLiteral("5-5")}));
    EXPECT_EQ(m_choice->describeSelectedInnerPages(), QStringLiteral("pages:checked"));
}

TEST_F(KyPageTargetChoiceTest, CardPagesMergeIntoRunsOfConsecutiveNumbers)
{
    build(newModel(CardArticle), QList<KyPageTypeEnum>{KyPageTypeCardFront, KyPageTypeCardBack,
                                                       KyPageTypeCardFront, KyPageTypeCardBack});
    ASSERT_GT(m_model->countScenes(), 1);
    ASSERT_NO_FATAL_FAILURE(choose(m_model->firstScene(), KyPageTargetChoice::CoverChoice));
    ASSERT_NE(qobject_cast<KyPageTargetChoiceGreetingCard *>(m_choice.get()), nullptr);
    // A card offers no cover choice.
    EXPECT_FALSE(m_choice->enableCover());
    EXPECT_TRUE(child<QCheckBox>("coverCheckBox")->isHidden());

    const KyArticle card = article(CardArticle);
    ASSERT_EQ(card.productCount() * card.pagesPerProduct(), 24);
    for (int index : {0, 1, 2, 6, 8, 9}) {
        auto *box = child<QCheckBox>(qPrintable(QStringLiteral("pageBox%1").arg(index)));
        ASSERT_NE(box, nullptr);
        // Several products: the rows name the sides, not the boxes.
        EXPECT_TRUE(box->text().isEmpty());
        box->click();
    }
    EXPECT_EQ(m_spy->count(), 6);
    EXPECT_EQ(kyTargetRanges(m_choice->innerTargetPages()),
              (QStringList{QStringLiteral("1-3"), QStringLiteral("7-7"), QStringLiteral("9-10")}));
    EXPECT_EQ(m_choice->countInnerTargetPages(), 6);
    EXPECT_TRUE(m_choice->isSelectedPage(7));
    EXPECT_FALSE(m_choice->isSelectedPage(8));
}

TEST_F(KyPageTargetChoiceTest, APlainChoiceShowsOnlyWithSeveralSpreads)
{
    const int decoArticle = 1010;
    build(newModel(decoArticle), QList<KyPageTypeEnum>{KyPageTypeNormalPage});
    ASSERT_EQ(m_model->countScenes(), 1);
    ASSERT_NO_FATAL_FAILURE(choose(m_model->firstScene(), KyPageTargetChoice::CoverChoice));
    EXPECT_EQ(QString::fromLatin1(m_choice->metaObject()->className()), QStringLiteral("KyPageTargetChoice"));
    EXPECT_TRUE(m_choice->isHidden());

    // Without a spread there is nothing to ask, and nothing breaks.
    ASSERT_NO_FATAL_FAILURE(choose(nullptr, KyPageTargetChoice::CoverChoice));
    EXPECT_TRUE(m_choice->isHidden());
    EXPECT_TRUE(m_choice->effectiveInnerPages().isEmpty());
    EXPECT_EQ(m_choice->countAreas(KyAreaType(KyAreaTypeTextArea)), 0);
    EXPECT_EQ(m_choice->minimallyNeededPageCount(), 0);
}

TEST_F(KyPageTargetChoiceTest, AreasAreFilteredAndCountedByTheChosenPages)
{
    ASSERT_NO_FATAL_FAILURE(buildBook());
    const KyPageList pages = m_model->pages();
    auto put = [&](int pageIndex, KyAreaTypeEnum type, bool mask) {
        auto *area = new KyTestArea(KyMerrowinPosition(pages[pageIndex], KyRotatedRect(QRectF(10, 10, 100, 100)), 1),
                                    KyAreaAbility(KyAreaAbilityAll), KyAreaType(type));
        area->mask = mask;
        pages[pageIndex]->appendArea(area, false);
        return static_cast<KyAreaAbstract *>(area);
    };
    // Page index n is the inner page n.
    KyAreaAbstract *onOne = put(1, KyAreaTypeTextArea, false);
    KyAreaAbstract *onFour = put(4, KyAreaTypeTextArea, false);
    put(5, KyAreaTypeImageArea, true);
    put(5, KyAreaTypeImageArea, false);
    KyAreaAbstract *onNine = put(9, KyAreaTypeTextArea, false);

    ASSERT_NO_FATAL_FAILURE(choose(sceneWithPage(4), KyPageTargetChoice::CoverChoice));
    ASSERT_EQ(m_choice->effectiveInnerPages(), (QList<int>{4, 5}));
    const KyAreaAbstractList all({onOne, onFour, onNine});
    EXPECT_EQ(m_choice->filter(all), KyAreaAbstractList({onFour}));
    EXPECT_EQ(m_choice->countAreas(KyAreaType(KyAreaTypeTextArea)), 1);
    EXPECT_EQ(m_choice->countAreas(KyAreaType(KyAreaTypeImageArea)), 2);
    EXPECT_EQ(m_choice->countAreas(KyAreaType(KyAreaTypeImageArea), true), 1);

    child<QRadioButton>("allInnerPagesRadioButton")->click();
    EXPECT_EQ(m_choice->filter(all), all);
    EXPECT_EQ(m_choice->countAreas(KyAreaType(KyAreaTypeTextArea)), 3);

    child<QCheckBox>("innerPagesCheckBox")->click();
    EXPECT_TRUE(m_choice->filter(all).isEmpty());
    EXPECT_EQ(m_choice->countAreas(KyAreaType(KyAreaTypeUsableArea)), 0);
}

TEST_F(KyPageTargetChoiceTest, ACardOfOneSpreadOffersNoSinglePages)
{
    build(newModel(CardArticle), QList<KyPageTypeEnum>{KyPageTypeCardFront});
    ASSERT_EQ(m_model->countScenes(), 1);
    ASSERT_NO_FATAL_FAILURE(choose(m_model->firstScene(), KyPageTargetChoice::CoverChoice));
    ASSERT_NE(qobject_cast<KyPageTargetChoiceGreetingCard *>(m_choice.get()), nullptr);
    EXPECT_EQ(m_choice->findChild<QRadioButton *>(QStringLiteral("someInnerPagesRadioButton")), nullptr);
    EXPECT_TRUE(m_choice->findChildren<QCheckBox *>(QRegularExpression(QStringLiteral("^pageBox"))).isEmpty());
    EXPECT_EQ(m_choice->describeSelectedInnerPages(), QStringLiteral("pages:all"));
}
