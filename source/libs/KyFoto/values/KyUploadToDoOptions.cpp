#include "KyUploadToDoOptions.h"

template class KyEnumWrapper<KyUploadToDoOptionsEnum>;

void KyUploadToDoOptions::fillTable(Table *table) const
{
    table->insert(QString(), UPLOAD_TODO_OPTION_NONE);
    table->insert(QStringLiteral("addDateHint"), UPLOAD_TODO_OPTION_ADD_DATE_HINT);
    table->insert(QStringLiteral("ignoreDoublettes"), UPLOAD_TODO_OPTION_IGNORE_DOUBLETTES);
    table->insert(QStringLiteral("AdaptEventBounds"), UPLOAD_TODO_OPTION_ADAPT_EVENT_BOUNDS);
    table->setDefaultValue(UPLOAD_TODO_OPTION_NONE);
}
