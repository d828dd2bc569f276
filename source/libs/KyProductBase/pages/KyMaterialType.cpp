#include "KyMaterialType.h"

template class KyEnumWrapper<KyMaterialTypeEnum>;

void KyMaterialType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("notebook"), KyMaterialTypeNotebook);
    table->insert(QStringLiteral("picture_box"), KyMaterialTypePictureBox);
    table->insert(QStringLiteral("card_playing"), KyMaterialTypePlayingCards);
    table->insert(QStringLiteral("deco_print"), KyMaterialTypeDecoPrint);
    table->insert(QStringLiteral("retro_print"), KyMaterialTypeRetroPrint);
    table->insert(QStringLiteral("picture_bundle"), KyMaterialTypePictureBundle);
    table->setDefaultValue(KyMaterialTypeNone);
}
