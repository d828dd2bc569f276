#include "KyCanvasEffect.h"

template class KyEnumWrapper<KyCanvasEffectEnum>;

void KyCanvasEffect::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyCanvasEffectNone);
    table->insert(QStringLiteral("scanline"), KyCanvasEffectScanline);
    table->insert(QStringLiteral("mirror"), KyCanvasEffectMirror);
    table->insert(QStringLiteral("stretched"), KyCanvasEffectStretched);
}
