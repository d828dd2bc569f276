#include "KyScalingOption.h"

template class KyEnumWrapper<KyScalingOptionEnum>;

void KyScalingOption::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), SCALING_OPTION_NONE);
    table->insert(QStringLiteral("smooth"), SCALING_OPTION_SMOOTH);
    table->insert(QStringLiteral("fast"), SCALING_OPTION_FAST);
    table->insert(QStringLiteral("bicubic"), SCALING_OPTION_BICUBIC);
    table->insert(QStringLiteral("bilinear"), SCALING_OPTION_BILINEAR);
    table->setDefaultValue(SCALING_OPTION_SMOOTH);
}
