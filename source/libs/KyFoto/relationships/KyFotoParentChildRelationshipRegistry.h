#pragma once

#include "KyFoto.h"
#include "KyFotoRelationshipNature.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QPair>
#include <QRecursiveMutex>

// Which photo was made from which. So far it records one parent per child and
// walks up to a photo's source; the family queries, containers and the
// project block join later.
class KYFOTO_EXPORT KyFotoParentChildRelationshipRegistry : public KySingleton<KyFotoParentChildRelationshipRegistry>
{
    friend class KySingleton<KyFotoParentChildRelationshipRegistry>;

public:
    virtual ~KyFotoParentChildRelationshipRegistry();

    // Refused (false) for invalid photos, a nature of 0, a child that has a
    // parent already, and a link that would close a cycle.
    bool addRelationship(const KyFoto &parent, const KyFoto &child, const KyFotoRelationshipNature &nature);
    // The recorded parent when its nature shares a bit with the mask, else
    // the null photo.
    KyFoto parent(const KyFoto &foto, const KyFotoRelationshipNature &mask) const;
    // The topmost ancestor reachable through the mask, or the photo itself.
    KyFoto source(const KyFoto &foto, const KyFotoRelationshipNature &mask) const;
    // The photo's relationship to its parent, when of the nature from, takes
    // the nature to.
    void changeRelationship(const KyFoto &foto, const KyFotoRelationshipNature &from,
                            const KyFotoRelationshipNature &to);

protected:
    KyFotoParentChildRelationshipRegistry();

private:
    mutable QRecursiveMutex m_lock;
    QHash<KyFoto, QPair<KyFoto, KyFotoRelationshipNature>> m_parentOfChild;
};
