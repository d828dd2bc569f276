#include "KyProductArrangement.h"

template class KyEnumWrapper<KyProductArrangementEnum>;

void KyProductArrangement::fillTable(Table *table) const
{
    table->insert(QStringLiteral("trivial"), KyProductArrangementTrivial);
    table->insert(QStringLiteral("gift"), KyProductArrangementGift);
    table->insert(QStringLiteral("card"), KyProductArrangementCard);
    table->insert(QStringLiteral("photobook"), KyProductArrangementPhotoBook);
    table->insert(QStringLiteral("calendar"), KyProductArrangementCalendar);
    table->setDefaultValue(KyProductArrangementNone);
}
