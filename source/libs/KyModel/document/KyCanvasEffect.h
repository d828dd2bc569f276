#pragma once

#include "KyEnumWrapper.h"
#include "kymodel_export.h"

// How the sides of a canvas print are filled beyond the visible front.
enum KyCanvasEffectEnum : qint32 {
    KyCanvasEffectNone = 0,
    KyCanvasEffectScanline = 1,
    KyCanvasEffectMirror = 2,
    KyCanvasEffectStretched = 4,
};

extern template class KYMODEL_EXPORT KyEnumWrapper<KyCanvasEffectEnum>;

class KYMODEL_EXPORT KyCanvasEffect : public KyEnumWrapper<KyCanvasEffectEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyCanvasEffect, KyCanvasEffectEnum)

protected:
    void fillTable(Table *table) const override;
};
