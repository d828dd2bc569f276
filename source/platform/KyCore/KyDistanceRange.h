#pragma once

#include "kycore_export.h"
#include "KyDistance.h"
#include "KyRange.h"

// A range of lengths, both ends included.
class KYCORE_EXPORT KyDistanceRange : public KyRange<KyDistance>
{
public:
    KyDistanceRange() = default;
    KyDistanceRange(const KyDistance &minimum, const KyDistance &maximum);

    // The value clamped into the range; for a reversed range the minimum
    // wins, so the result never lies below it.
    KyDistance bound(const KyDistance &value) const;
};
