#pragma once

#include "KyPageNamingRole.h"
#include "KyPageNamingStyle.h"
#include "KySingleton.h"
#include "kymodel_export.h"

#include <QString>
#include <QStringList>

class KyArticle;
class KyScene;

// The names under which the editor shows pages and spreads: "Einband" and
// page numbers in a photo book, months in a calendar, the sides of a card,
// playing cards, advent doors. The product's naming style picks the rule.
// All texts are German source texts, translated in the context
// "KyPageNaming".
class KYMODEL_EXPORT KyPageNaming : public KySingleton<KyPageNaming>
{
    friend class KySingleton<KyPageNaming>;

public:
    // `index` is what the caller numbers by, usually the spread's number in
    // the document (0 for the cover spread).
    QString renderAsText(const KyArticle &article, const KyScene *scene, int index, KyPageNamingRoleEnum role,
                         const KyPageNamingStyle &style) const;
    QString renderCardName(const KyArticle &article, const KyScene *scene, int index) const;

    // 55 cards each.
    QStringList pokerSuits() const;
    QStringList quartetSuits() const;
    QStringList sheepsheadSuits() const;

protected:
    KyPageNaming();

private:
    QString renderAsTextWithBookStyle(const KyScene *scene, int index, int pageNumberOffset) const;
    QString renderAsTextWithCalendarStyle(const KyScene *scene, int index) const;
    QString renderAsTextWithCardStyle(const KyArticle &article, const KyScene *scene, int index,
                                      KyPageNamingRoleEnum role) const;
    QString renderAsTextWithMemoryStyle(int index) const;
    QString renderAsTextWithDuplexStyle(int index) const;
    QString renderAsTextWithStickerStyle(int index) const;
    QString renderAsTextWithAddressbookStyle(int index) const;
    QString renderAsTextWithWithPlayingCardsStyle(int index, KyPageNamingRoleEnum role) const;
    QString renderAsTextWithWithQuartetCardsStyle(int index, KyPageNamingRoleEnum role) const;
    QString renderAsTextWithWithSheepsheadCardsStyle(int index, KyPageNamingRoleEnum role) const;
    QString renderAsTextWithAgendaStyle(const KyScene *scene, int index) const;
    QString renderAsTextWithPostcardStyle(const KyArticle &article, int index, KyPageNamingRoleEnum role) const;
    QString renderAsTextArtPrintStyle(int index, KyPageNamingRoleEnum role) const;
    QString renderAsTextAdventCalendar(int index) const;
    QString renderAsTextMiniPrintStyle(int index) const;
    QString renderAsTextDeluxeAdventCalendar(int index) const;
    QString renderInPictureBoxStyle(int index) const;
    QString renderAsTextWithMagnetStyle(int index) const;
    QString renderAsAdventCalendarWitchDoorBackprint(int index) const;
    QString renderAsKidsBook(const KyScene *scene, int index) const;
    QString renderAsCardWithInsertedCard(int index) const;
    QString renderAsTextWithSuits(int index, KyPageNamingRoleEnum role, const QStringList &deck) const;

    static QStringList createPokerSuits();
    static QStringList createQuartetSuits();
    static QStringList createSheepsheadSuits();
};
