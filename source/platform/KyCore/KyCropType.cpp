#include "KyCropType.h"

template class KyEnumWrapper<KyCropTypeEnum>;

void KyCropType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyCropTypeNone);
    table->insert(QStringLiteral("crop"), KyCropTypeCrop);
    table->insert(QStringLiteral("fit"), KyCropTypeFit);
    table->insert(QStringLiteral("variable_length"), KyCropTypeVariableLength);
    table->setDefaultValue(KyCropTypeNone);
}
