#include "KyFotoParentChildRelationshipRegistry.h"

#include <QMutexLocker>

KyFotoParentChildRelationshipRegistry::KyFotoParentChildRelationshipRegistry() = default;

KyFotoParentChildRelationshipRegistry::~KyFotoParentChildRelationshipRegistry() = default;

bool KyFotoParentChildRelationshipRegistry::addRelationship(const KyFoto &parent, const KyFoto &child,
                                                            const KyFotoRelationshipNature &nature)
{
    if (!parent.isValid() || !child.isValid() || parent == child || nature.value() == RELATIONSHIP_UNKNOWN)
        return false;
    QMutexLocker locker(&m_lock);
    if (m_parentOfChild.contains(child))
        return false;
    // The parent's line of ancestors must not pass through the child.
    for (KyFoto up = parent; up.isValid(); up = m_parentOfChild.value(up).first) {
        if (up == child)
            return false;
    }
    m_parentOfChild.insert(child, qMakePair(parent, nature));
    return true;
}

KyFoto KyFotoParentChildRelationshipRegistry::parent(const KyFoto &foto, const KyFotoRelationshipNature &mask) const
{
    QMutexLocker locker(&m_lock);
    const auto found = m_parentOfChild.constFind(foto);
    if (found == m_parentOfChild.constEnd() || (found->second.value() & mask.value()) == 0)
        return KyFoto();
    return found->first;
}

KyFoto KyFotoParentChildRelationshipRegistry::source(const KyFoto &foto, const KyFotoRelationshipNature &mask) const
{
    QMutexLocker locker(&m_lock);
    KyFoto reached = foto;
    for (KyFoto up = parent(foto, mask); up.isValid(); up = parent(up, mask))
        reached = up;
    return reached;
}

void KyFotoParentChildRelationshipRegistry::changeRelationship(const KyFoto &foto, const KyFotoRelationshipNature &from,
                                                               const KyFotoRelationshipNature &to)
{
    QMutexLocker locker(&m_lock);
    const auto found = m_parentOfChild.find(foto);
    if (found != m_parentOfChild.end() && found->second.value() == from.value())
        found->second = to;
}
