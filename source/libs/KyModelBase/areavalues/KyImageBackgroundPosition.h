#pragma once

#include "KyEnumWrapper.h"
#include "KyPageAlignment.h"
#include "kymodelbase_export.h"

// Where a background photo lies on a spread. The values do not follow the
// order of the pages.
enum KyImageBackgroundPositionEnum : qint32 {
    KyImageBackgroundPositionNone = 0,
    KyImageBackgroundPositionLeftOrTop = 1,
    KyImageBackgroundPositionCenterOrSpine = 2,
    KyImageBackgroundPositionRightOrBottom = 4,
    KyImageBackgroundPositionBundle = 8,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyImageBackgroundPositionEnum>;

// An unknown or empty keyword reads as spanning the whole spread.
class KYMODELBASE_EXPORT KyImageBackgroundPosition : public KyEnumWrapper<KyImageBackgroundPositionEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyImageBackgroundPosition, KyImageBackgroundPositionEnum)
    KyImageBackgroundPosition(const KyPageAlignment &alignment, bool spansSpread);

protected:
    // The centre position only ever comes from a stored keyword.
    static KyImageBackgroundPositionEnum detectPosition(const KyPageAlignment &alignment, bool spansSpread);
    void fillTable(Table *table) const override;
};
