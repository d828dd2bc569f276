#include "KyFotoSafeContainerLocation.h"

template class KyEnumWrapper<KyFotoSafeContainerLocationEnum>;

// "unkown" is the keyword stored files carry.
void KyFotoSafeContainerLocation::fillTable(Table *table) const
{
    table->insert(QStringLiteral("unkown"), SAFE_CONTAINER_LOCATION_UNKNOWN);
    table->insert(QStringLiteral("temporary"), SAFE_CONTAINER_LOCATION_TEMPORARY);
    table->insert(QStringLiteral("persistent"), SAFE_CONTAINER_LOCATION_PERSISTENT);
    table->insert(QStringLiteral("any"), SAFE_CONTAINER_LOCATION_ANY);
}
