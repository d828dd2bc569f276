#pragma once

#include "KyEnumWrapper.h"
#include "KyLookUpTable.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>
#include <QString>

// The paper a printed product is made on.
enum KyPaperTypeEnum : qint32 {
    KyPaperTypeUnknown = 0,
    KyPaperTypeDigitalStandard = 1,
    KyPaperTypeDigitalGlossy = 2,
    KyPaperTypePhotoMatt = 4,
    KyPaperTypePhotoGlossy = 8,
    KyPaperTypePhotoPremiumMatt = 16,
    KyPaperTypeDigitalPremium = 32,
    KyPaperTypeDigitalPremiumMatt = 64,
    KyPaperTypeDigitalRecycled = 128,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyPaperTypeEnum>;

// An unknown keyword reads as standard digital print.
class KYPRODUCTBASE_EXPORT KyPaperType : public KyEnumWrapper<KyPaperTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyPaperType)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyPaperType, KyPaperTypeEnum)

    // "unbekannter Papiertyp" (translated) for 0 and for combinations.
    QString humanReadableName() const;
    // The paper whose display name is the translation of the given German
    // text; standard digital print when there is none.
    static KyPaperType createFromHumanReadable(const QString &text);

protected:
    using Names = KyLookUpTable<KyPaperTypeEnum, QString>;
    static const Names &paperTypeNames();
    static Names *initPaperTypeNames();

    void fillTable(Table *table) const override;
};
