#include "KyAPMDeliveryTime.h"

KyAPMDeliveryTime::KyAPMDeliveryTime(int minimumDays, int maximumDays)
    : m_minimumDays(minimumDays)
    , m_maximumDays(maximumDays)
{
}

bool KyAPMDeliveryTime::isValid() const
{
    return m_minimumDays >= 0 && m_maximumDays >= m_minimumDays;
}

bool KyAPMDeliveryTime::operator==(const KyAPMDeliveryTime &other) const
{
    return m_minimumDays == other.m_minimumDays && m_maximumDays == other.m_maximumDays;
}
