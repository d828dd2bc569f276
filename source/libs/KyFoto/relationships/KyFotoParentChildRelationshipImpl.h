#pragma once

#include "KyFoto.h"
#include "KyFotoRelationshipNature.h"

#include <QList>
#include <QSharedData>

class KyFotoSafeContainer;

// The shared record of KyFotoParentChildRelationship.
class KyFotoParentChildRelationshipImpl : public QSharedData
{
public:
    KyFotoParentChildRelationshipImpl() = default;
    KyFotoParentChildRelationshipImpl(const KyFoto &parent, const KyFoto &child,
                                      const KyFotoRelationshipNature &nature,
                                      const KyFotoSafeContainer *safeContainer);
    KyFotoParentChildRelationshipImpl(const KyFotoParentChildRelationshipImpl &other) = default;
    virtual ~KyFotoParentChildRelationshipImpl();

    KyFoto myParent;
    KyFoto myChild;
    KyFotoRelationshipNature myNature;
    QList<qint32> myFrames;
    // Not owned; only compared, never followed.
    const KyFotoSafeContainer *mySafeContainer = nullptr;
};
