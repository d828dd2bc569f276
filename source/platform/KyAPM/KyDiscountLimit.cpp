#include "KyDiscountLimit.h"

KyDiscountLimit::KyDiscountLimit(int count)
    : m_count(count)
{
}

uint qHash(const KyDiscountLimit &limit, uint seed) noexcept
{
    return qHash(limit.count(), seed);
}
