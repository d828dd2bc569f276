#include "KyMath.h"

#include <cmath>

bool KyMath::epsilonEqual(double a, double b, double epsilon)
{
    return std::fabs(a - b) <= epsilon;
}

double KyMath::pixelToPoint(double pixels, double dotsPerInch)
{
    return dotsPerInch > 0.0 ? pixels * 72.0 / dotsPerInch : 0.0;
}
