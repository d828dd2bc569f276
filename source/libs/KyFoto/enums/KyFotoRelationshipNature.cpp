#include "KyFotoRelationshipNature.h"

template class KyEnumWrapper<KyFotoRelationshipNatureEnum>;

void KyFotoRelationshipNature::fillTable(Table *table) const
{
    table->insert(QStringLiteral("RELATIONSHIP_UNKNOWN"), RELATIONSHIP_UNKNOWN);
    table->insert(QStringLiteral("RELATIONSHIP_ONE_TO_ONE_COPY"), RELATIONSHIP_ONE_TO_ONE_COPY);
    table->insert(QStringLiteral("RELATIONSHIP_MODIFIED_COPY"), RELATIONSHIP_MODIFIED_COPY);
    table->insert(QStringLiteral("RELATIONSHIP_IS_FRAME_OF"), RELATIONSHIP_IS_FRAME_OF);
    table->insert(QStringLiteral("RELATIONSHIP_ANY"), RELATIONSHIP_ANY);
}
