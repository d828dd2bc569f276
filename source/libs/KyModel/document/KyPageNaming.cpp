#include "KyPageNaming.h"

#include "KyArticle.h"
#include "KyCalendarWordsRegistry.h"
#include "KyModel.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyScene.h"

#include <QCoreApplication>

namespace {

QString pageNamingTr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("KyPageNaming", text, comment);
}

QString pageNamingUnknown()
{
    return pageNamingTr("unbekannt");
}

QString pageNamingFrontSide()
{
    return pageNamingTr("Vorderseite");
}

QString pageNamingBackSide()
{
    return pageNamingTr("Rückseite");
}

// Cached on first use for the life of the process.
const QString &pageNamingCardPattern()
{
    static const QString text = pageNamingTr("Karte %1");
    return text;
}

QString pageNamingLongMonth(int month)
{
    KyCalendarWordsRegistry *words = KyCalendarWordsRegistry::instance();
    return words->monthNameLong(words->defaultLanguage(), month);
}

// The number of pages one card or postcard turns through. Articles of 0 or
// of 5 to 9 pages come out as 0: no cycle, and no side can be named.
int pageNamingSideCycle(int pages)
{
    return pages > 4 ? pages / 10 : pages;
}

int pageNamingPagesPerCard(const KyArticle &article)
{
    const int pages = article.numberOfPages();
    const int products = article.productCount();
    return products > 0 ? pages / products : pages;
}

QString pageNamingCardOfSpread(const KyArticle &article, int index)
{
    // Fewer pages than products leaves no page to a card.
    const int pagesPerCard = pageNamingPagesPerCard(article);
    if (pagesPerCard <= 0)
        return pageNamingUnknown();
    return pageNamingCardPattern().arg(index / pagesPerCard + 1);
}

QString pageNamingFrontOrBack(int index)
{
    switch (index % 2) {
    case 0:
        return pageNamingFrontSide();
    case 1:
        return pageNamingBackSide();
    default:
        return QString();
    }
}

} // namespace

KyPageNaming::KyPageNaming() = default;

QString KyPageNaming::renderAsText(const KyArticle &article, const KyScene *scene, int index,
                                   KyPageNamingRoleEnum role, const KyPageNamingStyle &style) const
{
    switch (style.value()) {
    case KyPageNamingStyleBook:
        return renderAsTextWithBookStyle(scene, index, 0);
    case KyPageNamingStyleCalendar:
        return renderAsTextWithCalendarStyle(scene, index);
    case KyPageNamingStyleSingleSidedCard:
    case KyPageNamingStyleBothSidedCard:
    case KyPageNamingStyleNumberedCards:
        return renderAsTextWithCardStyle(article, scene, index, role);
    case KyPageNamingStyleMemory:
        return renderAsTextWithMemoryStyle(index);
    case KyPageNamingStyleCollegeBlock:
    case KyPageNamingStylePremiumPillow:
    case KyPageNamingStyleCalendarAnnualDuplex:
        return renderAsTextWithDuplexStyle(index);
    case KyPageNamingStyleSticker:
        return renderAsTextWithStickerStyle(index);
    case KyPageNamingStyleAddressBook:
        return renderAsTextWithAddressbookStyle(index);
    case KyPageNamingStylePlayingCards:
        return renderAsTextWithWithPlayingCardsStyle(index, role);
    case KyPageNamingStyleQuartetCards:
        return renderAsTextWithWithQuartetCardsStyle(index, role);
    case KyPageNamingStyleAgenda:
        return renderAsTextWithAgendaStyle(scene, index);
    case KyPageNamingStyleSheepsheadCards:
        return renderAsTextWithWithSheepsheadCardsStyle(index, role);
    case KyPageNamingStylePostcard:
        return renderAsTextWithPostcardStyle(article, index, role);
    case KyPageNamingStyleArtPrint:
        return renderAsTextArtPrintStyle(index, role);
    case KyPageNamingStyleAdventCalendar:
        return renderAsTextAdventCalendar(index);
    case KyPageNamingStyleMiniPrint:
        return renderAsTextMiniPrintStyle(index);
    case KyPageNamingStyleNone:
        return QString();
    case KyPageNamingStyleDeluxeAdventCalendar:
        return renderAsTextDeluxeAdventCalendar(index);
    case KyPageNamingStylePictureBox:
        return renderInPictureBoxStyle(index);
    case KyPageNamingStyleMagnet:
        return renderAsTextWithMagnetStyle(index);
    case KyPageNamingStyleAdventCalendarDoorBackprint:
        return renderAsAdventCalendarWitchDoorBackprint(index);
    case KyPageNamingStyleKidsBook:
        return renderAsKidsBook(scene, index);
    case KyPageNamingStyleCardWithInsertedCard:
        return renderAsCardWithInsertedCard(index);
    default:
        return pageNamingUnknown();
    }
}

QString KyPageNaming::renderCardName(const KyArticle &article, const KyScene *scene, int index) const
{
    const int cycle = pageNamingSideCycle(article.numberOfPages());
    if (cycle <= 0)
        return pageNamingUnknown();
    bool rotated = false;
    if (scene && !scene->pages().isEmpty())
        rotated = scene->pages().constFirst()->rotation().isNotNull();
    const bool sideBySide = rotated == article.hasVerticalPages();
    switch (index % cycle) {
    case 0:
        return pageNamingBackSide();
    case 1:
        return pageNamingFrontSide();
    case 2:
        return sideBySide ? pageNamingTr("Linke Innenseite") : pageNamingTr("Obere Innenseite");
    case 3:
        return sideBySide ? pageNamingTr("Rechte Innenseite") : pageNamingTr("Untere Innenseite");
    default:
        return pageNamingUnknown();
    }
}

QStringList KyPageNaming::pokerSuits() const
{
    static const QStringList deck = createPokerSuits();
    return deck;
}

QStringList KyPageNaming::quartetSuits() const
{
    static const QStringList deck = createQuartetSuits();
    return deck;
}

QStringList KyPageNaming::sheepsheadSuits() const
{
    static const QStringList deck = createSheepsheadSuits();
    return deck;
}

QString KyPageNaming::renderAsTextWithBookStyle(const KyScene *scene, int index, int pageNumberOffset) const
{
    if (index == 0)
        return pageNamingTr("Einband");
    if (!scene)
        return QString();
    QStringList parts;
    const KyPageList normal = scene->pages().filter(KyPageType(KyPageTypeNormalPage), true);
    for (const KyPage *page : normal) {
        const QString number = QString::number(page->visiblePageNumber() + pageNumberOffset);
        parts << (parts.isEmpty() ? pageNamingTr("Seite") + QLatin1Char(' ') + number : number);
    }
    return parts.join(QStringLiteral(" + "));
}

QString KyPageNaming::renderAsTextWithCalendarStyle(const KyScene *scene, int index) const
{
    static const QString title = pageNamingTr("Titelblatt");
    if (index == 0)
        return title;
    if (!scene || scene->pages().isEmpty())
        return QString();
    return pageNamingLongMonth(scene->pages().constFirst()->startDate().month());
}

QString KyPageNaming::renderAsTextWithCardStyle(const KyArticle &article, const KyScene *scene, int index,
                                                KyPageNamingRoleEnum role) const
{
    if (role == KyPageNamingRoleOverview)
        return pageNamingCardOfSpread(article, index);
    if (!article.isSimplex())
        return index == 0 ? pageNamingTr("Außenseite") : pageNamingTr("Innenseite");
    if (pageNamingPagesPerCard(article) == 1)
        return pageNamingCardPattern().arg(index + 1);
    return renderCardName(article, scene, index);
}

QString KyPageNaming::renderAsTextWithMemoryStyle(int index) const
{
    return pageNamingTr("Kartenpaar %1").arg(index + 1);
}

QString KyPageNaming::renderAsTextWithDuplexStyle(int index) const
{
    switch (index) {
    case 0:
        return pageNamingFrontSide();
    case 1:
        return pageNamingBackSide();
    default:
        return QString();
    }
}

QString KyPageNaming::renderAsTextWithStickerStyle(int index) const
{
    return pageNamingTr("Sticker %1").arg(index + 1);
}

QString KyPageNaming::renderAsTextWithAddressbookStyle(int index) const
{
    switch (index) {
    case 0:
        return pageNamingFrontSide();
    case 1:
        return pageNamingTr("Vorderseite innen");
    case 2:
        return pageNamingTr("Rückseite innen");
    case 3:
        return pageNamingBackSide();
    default:
        return QString();
    }
}

QString KyPageNaming::renderAsTextWithWithPlayingCardsStyle(int index, KyPageNamingRoleEnum role) const
{
    return renderAsTextWithSuits(index, role, pokerSuits());
}

QString KyPageNaming::renderAsTextWithWithQuartetCardsStyle(int index, KyPageNamingRoleEnum role) const
{
    return renderAsTextWithSuits(index, role, quartetSuits());
}

QString KyPageNaming::renderAsTextWithWithSheepsheadCardsStyle(int index, KyPageNamingRoleEnum role) const
{
    return renderAsTextWithSuits(index, role, sheepsheadSuits());
}

QString KyPageNaming::renderAsTextWithAgendaStyle(const KyScene *scene, int index) const
{
    switch (index) {
    case 0:
        return pageNamingFrontSide();
    case 1:
        return pageNamingTr("Vorderseite innen");
    case 26:
        return pageNamingTr("Rückseite innen");
    case 27:
        return pageNamingBackSide();
    default:
        break;
    }
    KyModel *model = scene ? scene->merrowinModel() : nullptr;
    const QDate start = model ? model->startDate() : QDate();
    if (!start.isValid())
        return QString();
    const int half = index % 2;
    int month = (start.month() - 1 + (index - half) / 2) % 12;
    if (month == 0)
        month = 12;
    return QStringLiteral("%1 %2").arg(pageNamingLongMonth(month)).arg(half + 1);
}

QString KyPageNaming::renderAsTextWithPostcardStyle(const KyArticle &article, int index,
                                                    KyPageNamingRoleEnum role) const
{
    static const QString address = pageNamingTr("Adresse (beschreibbar)");
    static const QString motif = pageNamingTr("Motiv (laminiert)");
    if (role == KyPageNamingRoleOverview)
        return pageNamingCardOfSpread(article, index);
    const int cycle = pageNamingSideCycle(article.numberOfPages());
    if (cycle <= 0)
        return pageNamingUnknown();
    switch (index % cycle) {
    case 0:
        return address;
    case 1:
        return motif;
    default:
        return pageNamingUnknown();
    }
}

QString KyPageNaming::renderAsTextArtPrintStyle(int index, KyPageNamingRoleEnum role) const
{
    static const QString pattern = pageNamingTr("Art Print %1");
    if (role == KyPageNamingRoleOverview)
        return pattern.arg(index / 2 + 1);
    return pageNamingFrontOrBack(index);
}

QString KyPageNaming::renderAsTextAdventCalendar(int index) const
{
    switch (index) {
    case 0:
        return pageNamingFrontSide();
    case 1:
        return pageNamingTr("Fotofelder");
    default:
        return QString();
    }
}

QString KyPageNaming::renderAsTextMiniPrintStyle(int index) const
{
    static const QString pattern = pageNamingTr("Mini Print %1");
    return pattern.arg(index + 1);
}

QString KyPageNaming::renderAsTextDeluxeAdventCalendar(int index) const
{
    switch (index) {
    case 0:
        return pageNamingTr("Vorderseite", "The front page of a deluxe advent calendar");
    case 1:
        return pageNamingTr("Innenseite", "The inner page of a deluxe advent calendar");
    default:
        return QString();
    }
}

QString KyPageNaming::renderInPictureBoxStyle(int index) const
{
    return pageNamingTr("Foto %1").arg(index + 1);
}

QString KyPageNaming::renderAsTextWithMagnetStyle(int index) const
{
    return pageNamingTr("Magnet %1").arg(index + 1);
}

QString KyPageNaming::renderAsAdventCalendarWitchDoorBackprint(int index) const
{
    if (index == 0)
        return pageNamingFrontSide();
    if (index >= 1 && index <= 24)
        return pageNamingTr("Türchen %1").arg(index);
    return QString();
}

QString KyPageNaming::renderAsKidsBook(const KyScene *scene, int index) const
{
    if (index == 0)
        return pageNamingTr("%1/22 + %2/1").arg(pageNamingTr("Hinten"), pageNamingTr("Vorne"));
    return renderAsTextWithBookStyle(scene, index, -1);
}

QString KyPageNaming::renderAsCardWithInsertedCard(int index) const
{
    switch (index) {
    case 0:
        return pageNamingTr("Eingestecktes Foto");
    case 1:
        return pageNamingFrontSide();
    case 2:
        return pageNamingBackSide();
    default:
        return QString();
    }
}

QString KyPageNaming::renderAsTextWithSuits(int index, KyPageNamingRoleEnum role, const QStringList &deck) const
{
    if (role != KyPageNamingRoleOverview)
        return pageNamingFrontOrBack(index);
    // A spread shows one card's front and back.
    if (index < 0 || index / 2 >= deck.size())
        return QString();
    return deck.at(index / 2);
}

namespace {

const char *const pageNamingSuitSigns[] = {"♦", "♥", "♠", "♣"};

QString pageNamingRank(const char *rank)
{
    // Number ranks read the same in every language.
    return rank[0] >= '0' && rank[0] <= '9' ? QString::fromUtf8(rank) : pageNamingTr(rank);
}

void pageNamingAppendSuits(QStringList *deck, const QString &rank, int copies)
{
    for (const char *sign : pageNamingSuitSigns) {
        const QString card = QString::fromUtf8(sign) + QLatin1Char(' ') + rank;
        for (int copy = 0; copy < copies; ++copy)
            deck->append(card);
    }
}

} // namespace

QStringList KyPageNaming::createPokerSuits()
{
    QStringList deck;
    for (const char *rank : {"Ass", "König", "Dame", "Bube", "10", "9", "8", "7", "6", "5", "4", "3", "2"})
        pageNamingAppendSuits(&deck, pageNamingRank(rank), 1);
    deck << pageNamingTr("Joker 1") << pageNamingTr("Joker 2") << pageNamingTr("Joker 3");
    return deck;
}

QStringList KyPageNaming::createQuartetSuits()
{
    QStringList deck;
    for (char letter = 'A'; letter <= 'M'; ++letter) {
        for (int number = 1; number <= 4; ++number)
            deck << QStringLiteral("%1 %2").arg(QLatin1Char(letter)).arg(number);
    }
    deck << pageNamingTr("Deckblatt") << pageNamingTr("Anleitung") << pageNamingTr("Joker");
    return deck;
}

QStringList KyPageNaming::createSheepsheadSuits()
{
    QStringList deck;
    for (const char *rank : {"9", "Bube", "Dame", "König", "10", "Ass"})
        pageNamingAppendSuits(&deck, pageNamingRank(rank), 2);
    for (int reserve = 1; reserve <= 7; ++reserve)
        deck << pageNamingTr("Reserve %1").arg(reserve);
    return deck;
}
