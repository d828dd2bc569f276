#include "KyMath.h"

#include <cmath>

bool KyMath::epsilonEqual(double a, double b, double epsilon)
{
    return std::fabs(a - b) <= epsilon;
}
