#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

// The roles of a text area; one area may play several.
enum KyAreaTextTypeEnum : qint32 {
    KyAreaTextTypeNone = 0,
    KyAreaTextTypeNormal = 0x1,
    KyAreaTextTypeHeadline = 0x2,
    KyAreaTextTypeBackCover = 0x4,
    KyAreaTextTypeFrontCover = 0x8,
    KyAreaTextTypeSpine = 0x10,
    KyAreaTextTypeTitle = 0x20,
    KyAreaTextTypeContent = 0x40,
    KyAreaTextTypeCaption = 0x80,
    KyAreaTextTypePreview = 0x100,
    KyAreaTextTypeNormal1 = 0x200,
    KyAreaTextTypeNormal2 = 0x400,
    KyAreaTextTypeNormal3 = 0x800,
    KyAreaTextTypeNormal4 = 0x1000,
    KyAreaTextTypeNormal5 = 0x2000,
    KyAreaTextTypeNormal6 = 0x4000,
    KyAreaTextTypeNormal7 = 0x8000,
    KyAreaTextTypeNormal8 = 0x10000,
    KyAreaTextTypeNormal9 = 0x20000,
    KyAreaTextTypeNormal10 = 0x40000,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyAreaTextTypeEnum>;

class KYMODELBASE_EXPORT KyAreaTextType : public KyEnumWrapper<KyAreaTextTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyAreaTextType, KyAreaTextTypeEnum)

protected:
    void fillTable(Table *table) const override;
};
