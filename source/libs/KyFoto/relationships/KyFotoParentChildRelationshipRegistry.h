#pragma once

#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyFotoParentChildRelationship.h"
#include "KyFotoRelationshipNature.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>

class KyFotoSafeContainer;
class QDebug;
class QDomElement;

// Which photo was made from which: safe copies, edited copies and video
// frames, each link within the safe container its child lives in. Any thread
// may ask and record; every answer is a copy.
//
// Additions keep two rules: a child gets no second parent within one
// container, and no chain of parents leads from a photo back to itself. A
// child re-parented in another container still stays listed under its
// former parent, so the children's side can form loops that the parents'
// side never shows; every walk therefore remembers where it has been and
// visits each photo once.
class KYFOTO_EXPORT KyFotoParentChildRelationshipRegistry : public KySingleton<KyFotoParentChildRelationshipRegistry>
{
    friend class KySingleton<KyFotoParentChildRelationshipRegistry>;

public:
    virtual ~KyFotoParentChildRelationshipRegistry();

    // False, with a warning, for an invalid relationship and for one that
    // would close a cycle. True when added, and also when the child already
    // has a parent in the same container (then nothing changes).
    bool addRelationship(const KyFoto &parent, const KyFoto &child, const KyFotoRelationshipNature &nature,
                         const KyFotoSafeContainer *safeContainer = nullptr);
    bool addRelationship(const KyFotoParentChildRelationship &relationship);
    // A nature of exactly RELATIONSHIP_ANY also removes the same link with
    // each single nature (and the unknown one).
    void removeRelationship(const KyFotoParentChildRelationship &relationship);
    void removeRelationship(const QList<KyFotoParentChildRelationship> &relationships);
    void removeAll();
    // The parent's links of exactly the nature from take the nature to.
    void changeRelationship(const KyFoto &parent, const KyFotoRelationshipNature &from,
                            const KyFotoRelationshipNature &to);

    // The recorded parent when its link's nature shares a bit with the mask,
    // else the null photo.
    KyFoto parent(const KyFoto &foto, const KyFotoRelationshipNature &mask) const;
    // The topmost ancestor reachable through the mask, or the photo itself.
    KyFoto source(const KyFoto &foto, const KyFotoRelationshipNature &mask) const;
    // The video a still frame (or a one-to-one copy of one) was taken from,
    // as its one-to-one source; for a video its own one-to-one source; else
    // the null photo.
    KyFoto sourceVideo(const KyFoto &foto) const;

    // A null container means any container; a link without a container
    // counts for every container. Most recently added first.
    KyFotoList directChildren(const KyFoto &foto, const KyFotoSafeContainer *safeContainer,
                              const KyFotoRelationshipNature &mask) const;
    // The direct children, then each child's descendants in turn; never the
    // photo itself, and no photo twice.
    KyFotoList allDescendants(const KyFoto &foto, const KyFotoSafeContainer *safeContainer,
                              const KyFotoRelationshipNature &mask) const;
    // All descendants of the photo's source, then the source itself.
    KyFotoList family(const KyFoto &foto, const KyFotoSafeContainer *safeContainer,
                      const KyFotoRelationshipNature &mask) const;
    // The one-to-one ancestors, oldest first, then the one-to-one
    // descendants; never the photo itself.
    KyFotoList bloodLine(const KyFoto &foto, const KyFotoSafeContainer *safeContainer) const;
    KyFotoList allParents() const;

    // The link between the two in either direction, or the empty one.
    KyFotoParentChildRelationship directRelationship(const KyFoto &a, const KyFoto &b) const;
    KyFotoRelationshipNature relationshipNature(const KyFoto &a, const KyFoto &b) const;
    // Equal photos, or photos with one source under the mask.
    bool areRelated(const KyFoto &a, const KyFoto &b, const KyFotoRelationshipNature &mask) const;

    // Appends the "fotoRelationships" block of the photos and all their
    // ancestors to the element, ids being the container's symbolic paths
    // (the plain URLs without a container). Children linked within another
    // container are left out, and so are their descendants.
    void createFamilyTree(QDomElement &element, const KyFotoSafeContainer *safeContainer,
                          const QSet<KyFoto> &fotos) const;
    // Reads the first "fotoRelationships" block below the element into the
    // registry and answers which ids the loader is to replace by which
    // photos. A lost one-to-one copy or frame is made anew from its parent.
    // The block comes from a file: ids that would reach outside the
    // container's folders decode to no photo, and whatever the block holds
    // adds no cycle and no invalid link. Without a container nothing is read.
    QHash<QString, KyFoto> loadFamilyTree(const QDomElement &element, KyFotoSafeContainer *safeContainer);

protected:
    KyFotoParentChildRelationshipRegistry();

    // True (with a warning) when the child has a parent in the same container.
    bool existsReleationShipForChild(const KyFotoParentChildRelationship &relationship) const;
    bool willNotProduceInfiniteLoop(const KyFotoParentChildRelationship &relationship) const;
    // Whether the candidate is the start or one of its ancestors.
    bool isDirectOrIndirectParent(const KyFoto &candidate, const KyFoto &start) const;
    // The photo, its parent, its grandparent and so on; empty for an invalid photo.
    KyFotoList anchestry(const KyFoto &foto) const;
    KyFotoList anchestry(const QSet<KyFoto> &fotos) const;
    // Those without a parent of any nature.
    QSet<KyFoto> filterRoots(const QSet<KyFoto> &fotos) const;

    // Each photo of the set that belongs to the family, then its children,
    // each photo once.
    void createPartlyFamilyTree(QDomElement &element, const KyFotoSafeContainer *safeContainer,
                                const QSet<KyFoto> &fotos, const QSet<KyFoto> &family) const;
    static QString createPath(const KyFoto &foto, const KyFotoSafeContainer *safeContainer);
    // The "foto" elements below the element and all theirs, in document
    // order, the element's own photo being their parent.
    QHash<QString, KyFoto> loadPartlyFamilyTree(const QDomElement &element, const KyFoto &parent,
                                                KyFotoSafeContainer *safeContainer);
    // One "foto" element alone; answers its photo.
    KyFoto loadFamilyTreeOf(const QDomElement &element, const KyFoto &parent, KyFotoSafeContainer *safeContainer,
                            QHash<QString, KyFoto> *replacements);
    static QHash<QString, KyFoto> fixParentChildMixup(const KyFoto &foto, const KyFotoRelationshipNature &nature,
                                                      const QDomElement &element);
    static KyFoto tryToRecoverFoto(KyFotoSafeContainer *safeContainer, const KyFoto &parent,
                                   const KyFotoRelationshipNature &nature);

private:
    KyFotoParentChildRelationship childEntry(const KyFoto &child) const;
    // Appends to the list the unvisited children and marks them visited.
    void appendDirectChildren(const KyFoto &foto, const KyFotoSafeContainer *safeContainer,
                              const KyFotoRelationshipNature &mask, QSet<KyFoto> *visited,
                              KyFotoList *children) const;

    mutable QRecursiveMutex m_lock;
    // Several entries per parent; values() lists the newest first.
    QMultiHash<KyFoto, KyFotoParentChildRelationship> m_parentIndex;
    QHash<KyFoto, KyFotoParentChildRelationship> m_childIndex;
};

KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyFotoParentChildRelationshipRegistry &registry);
