#include "KyAreaFotoAbstract.h"

KyAreaFotoAbstract::KyAreaFotoAbstract(const KyMerrowinPosition &position, const KyAreaAbility &extraConstraints)
    : KyAreaAbstract(position, extraConstraints)
{
}

KyAreaFotoAbstract::~KyAreaFotoAbstract() = default;
