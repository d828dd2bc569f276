#pragma once

#include "KyEnumWrapper.h"
#include "kyproductbase_export.h"

// How the pieces of a product are put together.
enum KyProductArrangementEnum : qint32 {
    KyProductArrangementNone = 0,
    KyProductArrangementTrivial = 1,
    KyProductArrangementGift = 4,
    KyProductArrangementCard = 8,
    KyProductArrangementPhotoBook = 16,
    KyProductArrangementCalendar = 32,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyProductArrangementEnum>;

class KYPRODUCTBASE_EXPORT KyProductArrangement : public KyEnumWrapper<KyProductArrangementEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyProductArrangement, KyProductArrangementEnum)

protected:
    void fillTable(Table *table) const override;
};
