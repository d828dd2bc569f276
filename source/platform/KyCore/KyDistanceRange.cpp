#include "KyDistanceRange.h"

KyDistanceRange::KyDistanceRange(const KyDistance &minimum, const KyDistance &maximum)
    : KyRange<KyDistance>(minimum, maximum)
{
}

KyDistance KyDistanceRange::bound(const KyDistance &value) const
{
    const KyDistance upper = value > maximum() ? maximum() : value;
    return upper < minimum() ? minimum() : upper;
}
