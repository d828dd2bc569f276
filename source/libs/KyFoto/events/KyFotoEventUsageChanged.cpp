#include "KyFotoEventUsageChanged.h"

KyFotoEventUsageChanged::KyFotoEventUsageChanged(const KyFoto &foto, bool used)
    : KyFotoEvent(USAGE_CHANGED, foto)
    , m_used(used)
{
}

KyFotoEventUsageChanged::~KyFotoEventUsageChanged() = default;
