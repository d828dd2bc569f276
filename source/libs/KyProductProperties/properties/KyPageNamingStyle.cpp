#include "KyPageNamingStyle.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

template class KyEnumWrapper<KyPageNamingStyleEnum>;

KyPageNamingStyle::~KyPageNamingStyle() = default;

QString KyPageNamingStyle::defaultAttributeName()
{
    return QStringLiteral("pagenaming");
}

KyPageNamingStyle KyPageNamingStyle::fromXml(const QDomElement &element)
{
    return KyPageNamingStyle(KyPageNamingStyleEnum(KyXMLParser::intAttribute(element, defaultAttributeName(), 0)));
}

void KyPageNamingStyle::toXml(QDomElement &element) const
{
    KyXMLBuilder::addAttribute(element, defaultAttributeName(), int(value()));
}

void KyPageNamingStyle::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyPageNamingStyleNone);
    table->insert(QStringLiteral("book"), KyPageNamingStyleBook);
    table->insert(QStringLiteral("calendar"), KyPageNamingStyleCalendar);
    table->insert(QStringLiteral("single_sided_card"), KyPageNamingStyleSingleSidedCard);
    table->insert(QStringLiteral("both_sided_card"), KyPageNamingStyleBothSidedCard);
    table->insert(QStringLiteral("memory"), KyPageNamingStyleMemory);
    table->insert(QStringLiteral("college_block"), KyPageNamingStyleCollegeBlock);
    table->insert(QStringLiteral("sticker"), KyPageNamingStyleSticker);
    table->insert(QStringLiteral("addressbook"), KyPageNamingStyleAddressBook);
    table->insert(QStringLiteral("premium-pillow"), KyPageNamingStylePremiumPillow);
    table->insert(QStringLiteral("calendar_annual_duplex"), KyPageNamingStyleCalendarAnnualDuplex);
    table->insert(QStringLiteral("playing_cards"), KyPageNamingStylePlayingCards);
    table->insert(QStringLiteral("quartet_cards"), KyPageNamingStyleQuartetCards);
    table->insert(QStringLiteral("sheepshead_cards"), KyPageNamingStyleSheepsheadCards);
    table->insert(QStringLiteral("numbered_cards"), KyPageNamingStyleNumberedCards);
    table->insert(QStringLiteral("agenda"), KyPageNamingStyleAgenda);
    table->insert(QStringLiteral("postcard"), KyPageNamingStylePostcard);
    table->insert(QStringLiteral("art_print"), KyPageNamingStyleArtPrint);
    table->insert(QStringLiteral("adventcalendar"), KyPageNamingStyleAdventCalendar);
    table->insert(QStringLiteral("deluxeadventcalendar"), KyPageNamingStyleDeluxeAdventCalendar);
    table->insert(QStringLiteral("mini_print"), KyPageNamingStyleMiniPrint);
    table->insert(QStringLiteral("picture_box"), KyPageNamingStylePictureBox);
    table->insert(QStringLiteral("magnet"), KyPageNamingStyleMagnet);
    table->insert(QStringLiteral("adventcalendar_door_backprint"), KyPageNamingStyleAdventCalendarDoorBackprint);
    table->insert(QStringLiteral("kids_book"), KyPageNamingStyleKidsBook);
    table->insert(QStringLiteral("card_with_inserted_card"), KyPageNamingStyleCardWithInsertedCard);
    // Spelt like this on purpose: it is what gets written for a style without
    // keyword, and correcting it would change that output.
    table->setDefaultString(QStringLiteral("UNKOWN"));
    table->setDefaultValue(KyPageNamingStyleUnset);
}
