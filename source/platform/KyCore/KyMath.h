#pragma once

#include "kycore_export.h"

// Numeric helpers shared by the deliverables.
class KYCORE_EXPORT KyMath
{
public:
    // True when the two numbers differ by at most epsilon; a difference of
    // exactly epsilon counts as equal. NaN equals nothing.
    static bool epsilonEqual(double a, double b, double epsilon);
    // A length in pixels at the given dots per inch, in typographic points
    // (1/72 inch). 0 for a resolution that is not positive.
    static double pixelToPoint(double pixels, double dotsPerInch);
};
