#pragma once

#include "KyEnumWrapper.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>

// The make of a few gift articles.
enum KyMaterialTypeEnum : qint64 {
    KyMaterialTypeNone = 0,
    KyMaterialTypeNotebook = 1,
    KyMaterialTypePictureBox = 2,
    KyMaterialTypePlayingCards = 4,
    KyMaterialTypeDecoPrint = 8,
    KyMaterialTypeRetroPrint = 16,
    KyMaterialTypePictureBundle = 32,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyMaterialTypeEnum>;

class KYPRODUCTBASE_EXPORT KyMaterialType : public KyEnumWrapper<KyMaterialTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyMaterialType)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyMaterialType, KyMaterialTypeEnum)

protected:
    void fillTable(Table *table) const override;
};
