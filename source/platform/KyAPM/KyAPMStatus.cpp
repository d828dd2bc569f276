#include "KyAPMStatus.h"

#include "KyAPMGlobalStatus.h"

KyAPMStatus::KyAPMStatus()
    : m_priceKey(KyAPMGlobalStatus::instance()->priceKey())
{
}
