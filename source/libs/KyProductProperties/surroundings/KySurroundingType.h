#pragma once

#include "KyEnumWrapper.h"
#include "kyproductproperties_export.h"

// What the editor draws around and over the pages so that a product looks
// like the real thing. Each kind has its own renderer.
enum KySurroundingTypeEnum : qint32 {
    KySurroundingTypeNone = 0,
    KySurroundingTypeBook = 1,
    KySurroundingTypeGift = 2,
    KySurroundingTypeBorder = 4,
    KySurroundingTypeCalendar = 8,
    KySurroundingTypeFrame = 16,
    KySurroundingTypeCollegeBlock = 32,
    KySurroundingTypePhotoPaperBook = 64,
    KySurroundingTypeKids = 128,
    KySurroundingTypeNotebook = 256,
    KySurroundingTypeAdventCalendar = 512,
    KySurroundingTypeTiled = 1024,
    KySurroundingTypeVariantTemplate = 2048,
    KySurroundingTypeSlipcase = 4096,
    KySurroundingTypeFrameCombined = 8192,
};

extern template class KYPRODUCTPROPERTIES_EXPORT KyEnumWrapper<KySurroundingTypeEnum>;

// Without a default of its own: an unknown keyword gives 0, which names no
// surrounding.
class KYPRODUCTPROPERTIES_EXPORT KySurroundingType : public KyEnumWrapper<KySurroundingTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KySurroundingType, KySurroundingTypeEnum)
    ~KySurroundingType() override;

protected:
    void fillTable(Table *table) const override;
};
