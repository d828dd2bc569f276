#pragma once

#include "KyEnumWrapper.h"
#include "KyLookUpTable.h"
#include "kyproductbase_export.h"

#include <QString>

// 64 bits although only 32 are used: "wire-o" sits on the bit of weight
// 2^31 and must stay a positive bit.
enum KyCoverTypeEnum : qint64 {
    KyCoverTypeNone = 0,
    KyCoverTypeHardcover = 0x1,
    KyCoverTypeSoftcover = 0x2,
    KyCoverTypeCromoLinen = 0x4,
    KyCoverTypeLeather = 0x8,
    KyCoverTypeBooklet = 0x10,
    KyCoverTypeCalendarSimplex = 0x20,
    KyCoverTypeCalendarDuplex = 0x40,
    KyCoverTypeCalendarOnePage = 0x80,
    KyCoverTypeCalendarAnnualDuplex = 0x100,
    KyCoverTypeGift = 0x200,
    KyCoverTypeAgenda = 0x400,
    KyCoverTypeAcrylGlas = 0x800,
    KyCoverTypeCanvas = 0x1000,
    KyCoverTypeAluDibond = 0x2000,
    KyCoverTypeHardFoam = 0x4000,
    KyCoverTypeDecoration = 0x8000,
    KyCoverTypePosterDecoration = 0x10000,
    KyCoverTypePosterPremium = 0x20000,
    KyCoverTypePosterSelfAdhesive = 0x40000,
    KyCoverTypePosterStandard = 0x80000,
    KyCoverTypePosterXXL = 0x100000,
    KyCoverTypeGalleryPrint = 0x200000,
    KyCoverTypeAdventCalendarEmpty = 0x400000,
    KyCoverTypeAdventCalendarChocolate = 0x800000,
    KyCoverTypeAdventCalendarPhoto = 0x1000000,
    KyCoverTypeCeramics = 0x2000000,
    KyCoverTypeGames = 0x4000000,
    KyCoverTypeOffice = 0x8000000,
    KyCoverTypeTextiles = 0x10000000,
    KyCoverTypeWood = 0x20000000,
    KyCoverTypeSet = 0x40000000,
    KyCoverTypeWireO = 0x80000000LL,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyCoverTypeEnum>;

// The cover or binding of a product, or for wall decor and gifts its
// material or product line.
class KYPRODUCTBASE_EXPORT KyCoverType : public KyEnumWrapper<KyCoverTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyCoverType, KyCoverTypeEnum)

    // "unbekannter Bindungstyp" for 0, for combinations and for kinds
    // without a name of their own.
    QString humanReadableName() const;
    QString toolTip() const;
    // The value whose display name is the translation of the text; 0 when
    // none has it.
    static KyCoverType createFromHumanReadable(const QString &text);

    // Hard cover, soft cover or booklet: the whole cover is designed.
    bool isFullCover() const;
    // Any cover but the spiral binding alone.
    bool isRegularCover() const;
    // Printed on one side only.
    bool isSimplex() const;

    static QString tr(const char *sourceText, const char *disambiguation = nullptr, int n = -1);
    static QString trUtf8(const char *sourceText, const char *disambiguation = nullptr, int n = -1);

protected:
    using TextTable = KyLookUpTable<KyCoverTypeEnum, QString>;

    void fillTable(Table *table) const override;

    static void initCoverNames(TextTable *table);
    static void initTooltips(TextTable *table);
    static const TextTable &bindingNames();
    static const TextTable &bindingToolTips();
};
