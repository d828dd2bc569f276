#include "KyFotoParentChildRelationship.h"

#include "KyFotoParentChildRelationshipImpl.h"

#include <QDebug>

KyFotoParentChildRelationship::KyFotoParentChildRelationship() = default;

KyFotoParentChildRelationship::KyFotoParentChildRelationship(const KyFoto &parent, const KyFoto &child,
                                                             const KyFotoRelationshipNature &nature,
                                                             const KyFotoSafeContainer *safeContainer)
    : d(new KyFotoParentChildRelationshipImpl(parent, child, nature, safeContainer))
{
}

KyFotoParentChildRelationship::KyFotoParentChildRelationship(const KyFotoParentChildRelationship &other) = default;
KyFotoParentChildRelationship::KyFotoParentChildRelationship(KyFotoParentChildRelationship &&other) noexcept = default;
KyFotoParentChildRelationship &
KyFotoParentChildRelationship::operator=(const KyFotoParentChildRelationship &other) = default;
KyFotoParentChildRelationship &
KyFotoParentChildRelationship::operator=(KyFotoParentChildRelationship &&other) noexcept = default;
KyFotoParentChildRelationship::~KyFotoParentChildRelationship() = default;

KyFoto KyFotoParentChildRelationship::parent() const
{
    return d->myParent;
}

KyFoto KyFotoParentChildRelationship::child() const
{
    return d->myChild;
}

KyFotoRelationshipNature KyFotoParentChildRelationship::nature() const
{
    return d->myNature;
}

bool KyFotoParentChildRelationship::natureIs(const KyFotoRelationshipNature &nature) const
{
    return d->myNature.value() == nature.value();
}

void KyFotoParentChildRelationship::setNature(const KyFotoRelationshipNature &nature)
{
    // No detach when nothing changes: the registry's copies stay shared.
    if (!natureIs(nature))
        d->myNature = nature;
}

QList<qint32> KyFotoParentChildRelationship::frames() const
{
    return d->myFrames;
}

void KyFotoParentChildRelationship::setFrames(const QList<qint32> &frames)
{
    d->myFrames = frames;
}

const KyFotoSafeContainer *KyFotoParentChildRelationship::safeContainer() const
{
    return d->mySafeContainer;
}

bool KyFotoParentChildRelationship::isValid() const
{
    return d->myNature.value() != RELATIONSHIP_UNKNOWN && d->myParent.isValid() && d->myChild.isValid()
        && d->myParent != d->myChild;
}

bool KyFotoParentChildRelationship::operator==(const KyFotoParentChildRelationship &other) const
{
    if (d.constData() == other.d.constData())
        return true;
    return d->myNature.value() == other.d->myNature.value() && d->myParent == other.d->myParent
        && d->myFrames == other.d->myFrames && d->myChild == other.d->myChild
        && d->mySafeContainer == other.d->mySafeContainer;
}

QDebug operator<<(QDebug stream, const KyFotoParentChildRelationship &relationship)
{
    QDebugStateSaver saver(stream);
    stream.nospace() << "Parent: " << relationship.parent() << " Child: " << relationship.child()
                     << " Nature: " << relationship.nature().encode();
    return stream;
}
