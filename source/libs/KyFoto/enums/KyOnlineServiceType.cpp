#include "KyOnlineServiceType.h"

template class KyEnumWrapper<KyOnlineServiceTypeEnum>;

void KyOnlineServiceType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("online_sevice_unknown"), ONLINE_SERVICE_UNKNOWN);
    table->insert(QStringLiteral("instagram"), ONLINE_SERVICE_INSTAGRAM);
    table->insert(QStringLiteral("pixhold"), ONLINE_SERVICE_PIXHOLD);
    table->insert(QStringLiteral("googlephotos"), ONLINE_SERVICE_GOOGLEPHOTOS);
}
