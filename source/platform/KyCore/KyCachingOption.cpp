#include "KyCachingOption.h"

uint qHash(const KyCachingOption &option, uint seed) noexcept
{
    return ::qHash(option.value(), seed);
}
