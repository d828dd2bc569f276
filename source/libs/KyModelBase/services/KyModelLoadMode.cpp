#include "KyModelLoadMode.h"

template class KyEnumWrapper<KyModelLoadModeEnum>;

void KyModelLoadMode::fillTable(Table *table) const
{
    table->insert(QStringLiteral("normal"), KyModelLoadModeNormal);
    table->insert(QStringLiteral("auto_restore"), KyModelLoadModeAutoRestore);
    table->insert(QStringLiteral("as_new"), KyModelLoadModeAsNew);
    table->insert(QStringLiteral("as_template"), KyModelLoadModeAsTemplate);
    table->insert(QStringLiteral("generatepreview"), KyModelLoadModeGeneratePreview);
    table->setDefaultValue(KyModelLoadModeNormal);
}
