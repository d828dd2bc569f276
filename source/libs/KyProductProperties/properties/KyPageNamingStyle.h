#pragma once

#include "KyEnumWrapper.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QString>

// Which scheme names the pages of a product in the editor. The project
// document stores the number, not the keywords.
enum KyPageNamingStyleEnum : qint32 {
    KyPageNamingStyleUnset = 0,
    KyPageNamingStyleBook = 1,
    KyPageNamingStyleCalendar = 2,
    KyPageNamingStyleSingleSidedCard = 4,
    KyPageNamingStyleBothSidedCard = 8,
    KyPageNamingStyleMemory = 16,
    KyPageNamingStyleCollegeBlock = 32,
    KyPageNamingStylePremiumPillow = 64,
    KyPageNamingStyleSticker = 256,
    KyPageNamingStyleAddressBook = 512,
    KyPageNamingStyleCalendarAnnualDuplex = 1024,
    KyPageNamingStylePlayingCards = 2048,
    KyPageNamingStyleQuartetCards = 0x2000,
    KyPageNamingStyleNumberedCards = 0x4000,
    KyPageNamingStyleAgenda = 0x8000,
    KyPageNamingStyleSheepsheadCards = 0x10000,
    KyPageNamingStylePostcard = 0x20000,
    KyPageNamingStyleArtPrint = 0x40000,
    KyPageNamingStyleAdventCalendar = 0x80000,
    KyPageNamingStyleMiniPrint = 0x100000,
    // Pages get empty names; not the same as no style (0).
    KyPageNamingStyleNone = 0x200000,
    KyPageNamingStyleDeluxeAdventCalendar = 0x400000,
    KyPageNamingStylePictureBox = 0x800000,
    KyPageNamingStyleMagnet = 0x1000000,
    KyPageNamingStyleAdventCalendarDoorBackprint = 0x2000000,
    KyPageNamingStyleKidsBook = 0x4000000,
    KyPageNamingStyleCardWithInsertedCard = 0x8000000,
};

extern template class KYPRODUCTPROPERTIES_EXPORT KyEnumWrapper<KyPageNamingStyleEnum>;

class KYPRODUCTPROPERTIES_EXPORT KyPageNamingStyle : public KyEnumWrapper<KyPageNamingStyleEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyPageNamingStyle, KyPageNamingStyleEnum)
    ~KyPageNamingStyle() override;

    static QString defaultAttributeName();
    // The number in the element's "pagenaming" attribute; 0 without it.
    static KyPageNamingStyle fromXml(const QDomElement &element);
    void toXml(QDomElement &element) const;

protected:
    void fillTable(Table *table) const override;
};
