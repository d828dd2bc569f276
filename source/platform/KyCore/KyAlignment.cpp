#include "KyAlignment.h"

template class KyEnumWrapper<KyAlignmentEnum>;

void KyAlignment::fillTable(Table *table) const
{
    table->insert(QStringLiteral("left"), KyAlignmentLeft);
    table->insert(QStringLiteral("right"), KyAlignmentRight);
    table->insert(QStringLiteral("hcenter"), KyAlignmentHCenter);
    table->insert(QStringLiteral("justify"), KyAlignmentJustify);
    table->insert(QStringLiteral("absolute"), KyAlignmentAbsolute);
    table->insert(QStringLiteral("top"), KyAlignmentTop);
    table->insert(QStringLiteral("bottom"), KyAlignmentBottom);
    table->insert(QStringLiteral("vcenter"), KyAlignmentVCenter);
    table->insert(QStringLiteral("baseline"), KyAlignmentBaseline);
    table->insert(QStringLiteral("center"), KyAlignmentCenter);
}
