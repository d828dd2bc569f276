#include "KyProjectIdentifierRegistry.h"

KyProjectIdentifierRegistry::KyProjectIdentifierRegistry() = default;

void KyProjectIdentifierRegistry::finalize(const KyProjectIdentifier &identifier)
{
    QWriteLocker locker(&m_lock);
    m_finalIdentifiers.insert(identifier);
}

bool KyProjectIdentifierRegistry::isFinalized(const KyProjectIdentifier &identifier) const
{
    QReadLocker locker(&m_lock);
    return m_finalIdentifiers.contains(identifier);
}
