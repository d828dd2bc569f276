#include "KyFotoParentChildRelationshipImpl.h"

KyFotoParentChildRelationshipImpl::KyFotoParentChildRelationshipImpl(const KyFoto &parent, const KyFoto &child,
                                                                     const KyFotoRelationshipNature &nature,
                                                                     const KyFotoSafeContainer *safeContainer)
    : myParent(parent)
    , myChild(child)
    , myNature(nature)
    , mySafeContainer(safeContainer)
{
}

KyFotoParentChildRelationshipImpl::~KyFotoParentChildRelationshipImpl() = default;
