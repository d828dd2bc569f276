#pragma once

#include "kycore_export.h"

// Numeric helpers shared by the deliverables.
class KYCORE_EXPORT KyMath
{
public:
    // True when the two numbers differ by at most epsilon; a difference of
    // exactly epsilon counts as equal. NaN equals nothing.
    static bool epsilonEqual(double a, double b, double epsilon);
};
