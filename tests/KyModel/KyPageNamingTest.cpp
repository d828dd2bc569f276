#include "KyAngle.h"
#include "KyApplicationLocale.h"
#include "KyArticle.h"
#include "KyDateRange.h"
#include "KyScene.h"
#include "KyModelTestDocument.h"
#include "KyPageNaming.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct NamingCase
{
    const char *name;
    qint32 style;
    int index;
    KyPageNamingRoleEnum role;
    const char *expected;
};

void PrintTo(const NamingCase &row, std::ostream *out)
{
    *out << row.name;
}

class PageNamingRuleTest : public ::testing::TestWithParam<NamingCase>
{
};

// Rules that need neither an article nor a spread.
TEST_P(PageNamingRuleTest, NamesByStyleIndexAndRole)
{
    const NamingCase &row = GetParam();
    const QString name = KyPageNaming::instance()->renderAsText(
        KyArticle(), nullptr, row.index, row.role, KyPageNamingStyle(KyPageNamingStyleEnum(row.style)));
    EXPECT_EQ(name, QString::fromUtf8(row.expected));
}

constexpr KyPageNamingRoleEnum single = KyPageNamingRoleSingle;
constexpr KyPageNamingRoleEnum overview = KyPageNamingRoleOverview;

const NamingCase namingCases[] = {
    {"bookCover", KyPageNamingStyleBook, 0, single, "Einband"},
    {"calendarTitle", KyPageNamingStyleCalendar, 0, single, "Titelblatt"},
    {"memoryPair", KyPageNamingStyleMemory, 2, single, "Kartenpaar 3"},
    {"duplexFront", KyPageNamingStyleCollegeBlock, 0, single, "Vorderseite"},
    {"duplexBack", KyPageNamingStyleCalendarAnnualDuplex, 1, single, "Rückseite"},
    {"duplexBeyond", KyPageNamingStylePremiumPillow, 2, single, ""},
    {"sticker", KyPageNamingStyleSticker, 4, single, "Sticker 5"},
    {"addressbookInnerFront", KyPageNamingStyleAddressBook, 1, single, "Vorderseite innen"},
    {"addressbookInnerBack", KyPageNamingStyleAddressBook, 2, single, "Rückseite innen"},
    {"addressbookBeyond", KyPageNamingStyleAddressBook, 4, single, ""},
    {"pokerFirstFront", KyPageNamingStylePlayingCards, 0, overview, "♦ Ass"},
    {"pokerFirstBack", KyPageNamingStylePlayingCards, 1, overview, "♦ Ass"},
    {"pokerKing", KyPageNamingStylePlayingCards, 8, overview, "♦ König"},
    {"pokerJoker", KyPageNamingStylePlayingCards, 104, overview, "Joker 1"},
    {"pokerBeyondDeck", KyPageNamingStylePlayingCards, 110, overview, ""},
    {"pokerBeforeDeck", KyPageNamingStylePlayingCards, -1, overview, ""},
    {"pokerSingleBack", KyPageNamingStylePlayingCards, 7, single, "Rückseite"},
    {"sheepsheadTwice", KyPageNamingStyleSheepsheadCards, 2, overview, "♦ 9"},
    {"sheepsheadReserve", KyPageNamingStyleSheepsheadCards, 96, overview, "Reserve 1"},
    {"quartetFirst", KyPageNamingStyleQuartetCards, 1, overview, "A 1"},
    {"quartetCover", KyPageNamingStyleQuartetCards, 104, overview, "Deckblatt"},
    {"artPrintOverview", KyPageNamingStyleArtPrint, 5, overview, "Art Print 3"},
    {"artPrintBack", KyPageNamingStyleArtPrint, 3, single, "Rückseite"},
    {"artPrintNegative", KyPageNamingStyleArtPrint, -1, single, ""},
    {"adventFields", KyPageNamingStyleAdventCalendar, 1, single, "Fotofelder"},
    {"adventBeyond", KyPageNamingStyleAdventCalendar, 2, single, ""},
    {"miniPrint", KyPageNamingStyleMiniPrint, 0, single, "Mini Print 1"},
    {"none", KyPageNamingStyleNone, 3, single, ""},
    {"unset", KyPageNamingStyleUnset, 3, single, "unbekannt"},
    {"combinedStyles", KyPageNamingStyleBook | KyPageNamingStyleCalendar, 0, single, "unbekannt"},
    {"deluxeInner", KyPageNamingStyleDeluxeAdventCalendar, 1, single, "Innenseite"},
    {"pictureBox", KyPageNamingStylePictureBox, 2, single, "Foto 3"},
    {"magnet", KyPageNamingStyleMagnet, 0, single, "Magnet 1"},
    {"doorFront", KyPageNamingStyleAdventCalendarDoorBackprint, 0, single, "Vorderseite"},
    {"lastDoor", KyPageNamingStyleAdventCalendarDoorBackprint, 24, single, "Türchen 24"},
    {"beyondLastDoor", KyPageNamingStyleAdventCalendarDoorBackprint, 25, single, ""},
    {"kidsBookCover", KyPageNamingStyleKidsBook, 0, single, "Hinten/22 + Vorne/1"},
    {"insertedCard", KyPageNamingStyleCardWithInsertedCard, 0, single, "Eingestecktes Foto"},
    {"agendaInnerBack", KyPageNamingStyleAgenda, 26, single, "Rückseite innen"},
    {"agendaBack", KyPageNamingStyleAgenda, 27, single, "Rückseite"},
    // An article without pages turns through no cycle of sides and gives no
    // page to a card: nothing can be named, and nothing is divided by zero.
    {"postcardWithoutPages", KyPageNamingStylePostcard, 3, single, "unbekannt"},
    {"postcardOverviewWithoutPages", KyPageNamingStylePostcard, 3, overview, "unbekannt"},
    {"cardOverviewWithoutPages", KyPageNamingStyleNumberedCards, 3, overview, "unbekannt"},
};

INSTANTIATE_TEST_SUITE_P(Rows, PageNamingRuleTest, ::testing::ValuesIn(namingCases),
                         [](const ::testing::TestParamInfo<NamingCase> &info) { return info.param.name; });

TEST(KyPageNamingTest, DecksHoldFiftyFiveCardsInSuitOrder)
{
    const KyPageNaming *naming = KyPageNaming::instance();
    const QStringList poker = naming->pokerSuits();
    ASSERT_EQ(poker.size(), 55);
    EXPECT_EQ(poker.mid(0, 5), QStringList({"♦ Ass", "♥ Ass", "♠ Ass", "♣ Ass", "♦ König"}));
    EXPECT_EQ(poker.at(51), QStringLiteral("♣ 2"));
    EXPECT_EQ(poker.mid(52), QStringList({"Joker 1", "Joker 2", "Joker 3"}));

    const QStringList quartet = naming->quartetSuits();
    ASSERT_EQ(quartet.size(), 55);
    EXPECT_EQ(quartet.mid(0, 5), QStringList({"A 1", "A 2", "A 3", "A 4", "B 1"}));
    EXPECT_EQ(quartet.at(51), QStringLiteral("M 4"));
    EXPECT_EQ(quartet.mid(52), QStringList({"Deckblatt", "Anleitung", "Joker"}));

    const QStringList sheepshead = naming->sheepsheadSuits();
    ASSERT_EQ(sheepshead.size(), 55);
    EXPECT_EQ(sheepshead.mid(0, 4), QStringList({"♦ 9", "♦ 9", "♥ 9", "♥ 9"}));
    EXPECT_EQ(sheepshead.mid(46, 3), QStringList({"♣ Ass", "♣ Ass", "Reserve 1"}));
    EXPECT_EQ(sheepshead.at(54), QStringLiteral("Reserve 7"));
}

TEST(KyPageNamingTest, CardSidesTurnThroughTheArticlesCycle)
{
    ASSERT_NO_FATAL_FAILURE(KyModelFixtures::useTestCatalogue());
    const KyPageNaming *naming = KyPageNaming::instance();
    // Four pages, no product count: a cycle of four sides, four pages a card.
    const KyArticle folded = KyModelFixtures::article(1010);
    ASSERT_EQ(folded.numberOfPages(), 4);
    ASSERT_TRUE(folded.hasVerticalPages());
    // Vertical pages not turned open upwards.
    EXPECT_EQ(naming->renderCardName(folded, nullptr, 0), QStringLiteral("Rückseite"));
    EXPECT_EQ(naming->renderCardName(folded, nullptr, 2), QStringLiteral("Obere Innenseite"));
    EXPECT_EQ(naming->renderCardName(folded, nullptr, 3), QStringLiteral("Untere Innenseite"));
    EXPECT_EQ(naming->renderCardName(folded, nullptr, 5), QStringLiteral("Vorderseite"));
    EXPECT_EQ(naming->renderCardName(folded, nullptr, -1), QStringLiteral("unbekannt"));
    EXPECT_EQ(naming->renderCardName(KyArticle(), nullptr, 2), QStringLiteral("unbekannt"));

    // 24 pages of two cards: a cycle of 24 / 10 = 2 sides, 12 pages a card.
    const KyArticle twin = KyModelFixtures::article(KyModelFixtures::CardArticle);
    ASSERT_EQ(twin.numberOfPages(), 24);
    const KyPageNamingStyle postcard(KyPageNamingStylePostcard);
    EXPECT_EQ(naming->renderAsText(twin, nullptr, 4, KyPageNamingRoleSingle, postcard),
              QStringLiteral("Adresse (beschreibbar)"));
    EXPECT_EQ(naming->renderAsText(twin, nullptr, 5, KyPageNamingRoleSingle, postcard),
              QStringLiteral("Motiv (laminiert)"));
    EXPECT_EQ(naming->renderAsText(twin, nullptr, 13, KyPageNamingRoleOverview, postcard),
              QStringLiteral("Karte 2"));
    EXPECT_EQ(naming->renderAsText(twin, nullptr, 13, KyPageNamingRoleOverview,
                                   KyPageNamingStyle(KyPageNamingStyleBothSidedCard)),
              QStringLiteral("Karte 2"));
}

// A document whose calendar starts when the test says.
class DatedModel : public KyModelFixtures::TestModel
{
public:
    using TestModel::TestModel;

    QDate start;
    QDate startDate() override { return start; }
    KyDateRange dateRange() override { return KyDateRange(start, start.addYears(1)); }
};

// Spreads of a real document, names in German.
class PageNamingSpreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KyModelFixtures::useTestCatalogue());
        m_savedLocale = KyApplicationLocale::instance()->locale();
        KyApplicationLocale::instance()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { KyApplicationLocale::instance()->setLocale(m_savedLocale); }

    void build(int articleId, int normalPages, const QDate &start = QDate(), bool leadingEmptyPage = false)
    {
        m_model = std::make_unique<DatedModel>(KyModelFixtures::article(articleId), QFileInfo(),
                                               KyModelLoadMode(KyModelLoadModeNormal));
        m_model->start = start;
        KyPageList pages;
        if (leadingEmptyPage)
            pages << KyModelFixtures::newPage(m_model.get(), KyPageTypeEmptyPage);
        pages << KyModelFixtures::newPages(m_model.get(), KyPageTypeNormalPage, normalPages);
        m_model->appendPages(pages);
    }
    KyScene *scene(int index) const { return m_model->allScenes().value(index); }
    QString name(int index, const KyPageNamingStyleEnum style, KyScene *spread) const
    {
        return KyPageNaming::instance()->renderAsText(m_model->article(), spread, index, KyPageNamingRoleSingle,
                                                      KyPageNamingStyle(style));
    }
    static QList<int> visibleNumbers(const KyScene *spread)
    {
        QList<int> numbers;
        for (const KyPage *page : spread->pages())
            numbers << page->visiblePageNumber();
        return numbers;
    }

    std::unique_ptr<DatedModel> m_model;
    QLocale m_savedLocale;
};

TEST_F(PageNamingSpreadTest, BookSpreadsNameTheirNormalPages)
{
    // The first normal page lies on the right of a spread with an empty page.
    ASSERT_NO_FATAL_FAILURE(build(KyModelFixtures::BookArticle, 3, QDate(), true));
    ASSERT_EQ(visibleNumbers(scene(0)), QList<int>({0, 1}));
    EXPECT_EQ(name(1, KyPageNamingStyleBook, scene(0)), QStringLiteral("Seite 1"));
    KyScene *pair = nullptr;
    for (KyScene *candidate : m_model->allScenes()) {
        if (visibleNumbers(candidate) == QList<int>({2, 3}))
            pair = candidate;
    }
    ASSERT_NE(pair, nullptr) << "no spread of the pages 2 and 3";

    EXPECT_EQ(name(1, KyPageNamingStyleBook, pair), QStringLiteral("Seite 2 + 3"));
    // A kids book counts its first page last: one lower.
    EXPECT_EQ(name(1, KyPageNamingStyleKidsBook, pair), QStringLiteral("Seite 1 + 2"));
    // The cover spread goes by its number, whatever it holds.
    EXPECT_EQ(name(0, KyPageNamingStyleBook, pair), QStringLiteral("Einband"));
    // No spread at all has no name.
    EXPECT_EQ(name(3, KyPageNamingStyleBook, nullptr), QString());
}

TEST_F(PageNamingSpreadTest, CalendarSpreadsNameTheMonthOfTheirFirstPage)
{
    ASSERT_NO_FATAL_FAILURE(build(KyModelFixtures::SimplexCalendarArticle, 4, QDate(2025, 3, 1)));
    ASSERT_EQ(m_model->countScenes(), 4);
    EXPECT_EQ(name(0, KyPageNamingStyleCalendar, scene(0)), QStringLiteral("Titelblatt"));
    EXPECT_EQ(name(1, KyPageNamingStyleCalendar, scene(1)), QStringLiteral("März"));
    EXPECT_EQ(name(2, KyPageNamingStyleCalendar, scene(2)), QStringLiteral("April"));
    EXPECT_EQ(name(1, KyPageNamingStyleCalendar, nullptr), QString());
}

TEST_F(PageNamingSpreadTest, AgendaPagesNameHalfMonthsFromTheDocumentsStart)
{
    ASSERT_NO_FATAL_FAILURE(build(KyModelFixtures::SimplexCalendarArticle, 2, QDate(2025, 11, 1)));
    KyScene *spread = scene(1);
    ASSERT_NE(spread, nullptr);
    EXPECT_EQ(name(0, KyPageNamingStyleAgenda, spread), QStringLiteral("Vorderseite"));
    EXPECT_EQ(name(1, KyPageNamingStyleAgenda, spread), QStringLiteral("Vorderseite innen"));
    EXPECT_EQ(name(2, KyPageNamingStyleAgenda, spread), QStringLiteral("November 1"));
    EXPECT_EQ(name(3, KyPageNamingStyleAgenda, spread), QStringLiteral("November 2"));
    EXPECT_EQ(name(4, KyPageNamingStyleAgenda, spread), QStringLiteral("Dezember 1"));
    EXPECT_EQ(name(6, KyPageNamingStyleAgenda, spread), QStringLiteral("Januar 1"));
    EXPECT_EQ(name(25, KyPageNamingStyleAgenda, spread), QStringLiteral("Oktober 2"));
    // Without a document there is no start month to count from.
    EXPECT_EQ(name(4, KyPageNamingStyleAgenda, nullptr), QString());
}

TEST_F(PageNamingSpreadTest, TurnedCardOpensSideways)
{
    ASSERT_NO_FATAL_FAILURE(build(KyModelFixtures::SimplexCalendarArticle, 2));
    KyPage *first = scene(1)->pages().constFirst();
    first->setTilt(KyAngle(90));
    if (!first->rotation().isNotNull())
        GTEST_SKIP() << "this spread cannot be tilted";
    const KyArticle folded = KyModelFixtures::article(1010);
    ASSERT_TRUE(folded.hasVerticalPages());
    EXPECT_EQ(KyPageNaming::instance()->renderCardName(folded, scene(1), 2), QStringLiteral("Linke Innenseite"));
    EXPECT_EQ(KyPageNaming::instance()->renderCardName(folded, scene(1), 3), QStringLiteral("Rechte Innenseite"));
}

} // namespace
