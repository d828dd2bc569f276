#include "KyFotoParentChildRelationshipRegistry.h"

#include "KyMediaFormat.h"

#include <QDebug>
#include <QMutexLocker>

#include <utility>

KyFotoParentChildRelationshipRegistry::KyFotoParentChildRelationshipRegistry() = default;

KyFotoParentChildRelationshipRegistry::~KyFotoParentChildRelationshipRegistry() = default;

bool KyFotoParentChildRelationshipRegistry::addRelationship(const KyFoto &parent, const KyFoto &child,
                                                            const KyFotoRelationshipNature &nature,
                                                            const KyFotoSafeContainer *safeContainer)
{
    return addRelationship(KyFotoParentChildRelationship(parent, child, nature, safeContainer));
}

bool KyFotoParentChildRelationshipRegistry::addRelationship(const KyFotoParentChildRelationship &relationship)
{
    if (!relationship.isValid()) {
        qWarning().nospace() << "Es wurde versucht, eine ungültige Relationship einzufügen:"
                             << "Child.isValid() " << relationship.child().isValid() << ";Parent.isValid() "
                             << relationship.parent().isValid() << "; child=parent "
                             << (relationship.child() == relationship.parent());
        return false;
    }
    QMutexLocker locker(&m_lock);
    if (!willNotProduceInfiniteLoop(relationship)) {
        qWarning().noquote() << QStringLiteral("would create infinite loop for %1 => %2")
                                    .arg(relationship.parent().url().toString(), relationship.child().url().toString());
        return false;
    }
    if (existsReleationShipForChild(relationship))
        return true;
    m_parentIndex.insert(relationship.parent(), relationship);
    m_childIndex.insert(relationship.child(), relationship);
    return true;
}

bool KyFotoParentChildRelationshipRegistry::existsReleationShipForChild(
    const KyFotoParentChildRelationship &relationship) const
{
    const KyFotoParentChildRelationship existing = childEntry(relationship.child());
    if (!existing.isValid() || existing.safeContainer() != relationship.safeContainer())
        return false;
    if (existing == relationship)
        qWarning() << " - preventing double entry: " << relationship.parent() << relationship.child();
    else
        qWarning() << " - re-parenting is not possible, cancelled" << relationship.parent() << relationship.child();
    return true;
}

bool KyFotoParentChildRelationshipRegistry::willNotProduceInfiniteLoop(
    const KyFotoParentChildRelationship &relationship) const
{
    if (!relationship.isValid())
        return false;
    return !isDirectOrIndirectParent(relationship.child(), relationship.parent());
}

bool KyFotoParentChildRelationshipRegistry::isDirectOrIndirectParent(const KyFoto &candidate,
                                                                     const KyFoto &start) const
{
    QSet<KyFoto> visited;
    for (KyFoto current = start; current.isValid() && !visited.contains(current);) {
        if (current == candidate)
            return true;
        visited.insert(current);
        const KyFotoParentChildRelationship entry = childEntry(current);
        current = (entry.nature().value() & RELATIONSHIP_ANY) ? entry.parent() : KyFoto();
    }
    return false;
}

KyFotoParentChildRelationship KyFotoParentChildRelationshipRegistry::childEntry(const KyFoto &child) const
{
    QMutexLocker locker(&m_lock);
    return m_childIndex.value(child);
}

void KyFotoParentChildRelationshipRegistry::removeRelationship(const KyFotoParentChildRelationship &relationship)
{
    QList<KyFotoParentChildRelationship> removed{relationship};
    if (relationship.natureIs(KyFotoRelationshipNature(RELATIONSHIP_ANY))) {
        for (const KyFotoRelationshipNatureEnum single : {RELATIONSHIP_UNKNOWN, RELATIONSHIP_ONE_TO_ONE_COPY,
                                                          RELATIONSHIP_MODIFIED_COPY, RELATIONSHIP_IS_FRAME_OF}) {
            removed.append(KyFotoParentChildRelationship(relationship.parent(), relationship.child(),
                                                         KyFotoRelationshipNature(single),
                                                         relationship.safeContainer()));
        }
    }
    removeRelationship(removed);
}

void KyFotoParentChildRelationshipRegistry::removeRelationship(
    const QList<KyFotoParentChildRelationship> &relationships)
{
    QMutexLocker locker(&m_lock);
    for (const KyFotoParentChildRelationship &relationship : relationships) {
        m_parentIndex.remove(relationship.parent(), relationship);
        m_childIndex.remove(relationship.child());
    }
}

void KyFotoParentChildRelationshipRegistry::removeAll()
{
    QMutexLocker locker(&m_lock);
    m_parentIndex.clear();
    m_childIndex.clear();
}

void KyFotoParentChildRelationshipRegistry::changeRelationship(const KyFoto &parent,
                                                               const KyFotoRelationshipNature &from,
                                                               const KyFotoRelationshipNature &to)
{
    QMutexLocker locker(&m_lock);
    QList<KyFotoParentChildRelationship> changed;
    for (auto it = m_parentIndex.constFind(parent); it != m_parentIndex.constEnd() && it.key() == parent; ++it) {
        if (it.value().natureIs(from))
            changed.append(it.value());
    }
    for (const KyFotoParentChildRelationship &relationship : std::as_const(changed)) {
        for (auto it = m_parentIndex.find(parent); it != m_parentIndex.end() && it.key() == parent; ++it) {
            if (it.value() == relationship) {
                it.value().setNature(to);
                break;
            }
        }
        const auto child = m_childIndex.find(relationship.child());
        if (child != m_childIndex.end())
            child.value().setNature(to);
    }
}

KyFoto KyFotoParentChildRelationshipRegistry::parent(const KyFoto &foto, const KyFotoRelationshipNature &mask) const
{
    const KyFotoParentChildRelationship entry = childEntry(foto);
    if ((entry.nature().value() & mask.value()) == 0)
        return KyFoto();
    return entry.parent();
}

KyFoto KyFotoParentChildRelationshipRegistry::source(const KyFoto &foto, const KyFotoRelationshipNature &mask) const
{
    QMutexLocker locker(&m_lock);
    KyFoto reached = foto;
    QSet<KyFoto> visited{foto};
    for (KyFoto up = parent(foto, mask); up.isValid() && !visited.contains(up); up = parent(up, mask)) {
        visited.insert(up);
        reached = up;
    }
    return reached;
}

KyFoto KyFotoParentChildRelationshipRegistry::sourceVideo(const KyFoto &foto) const
{
    const KyFotoRelationshipNature oneToOne(RELATIONSHIP_ONE_TO_ONE_COPY);
    if (foto.mediaFormat().isVideo())
        return source(foto, oneToOne);

    QMutexLocker locker(&m_lock);
    KyFoto result;
    KyFoto current = foto;
    KyFotoRelationshipNature found;
    QSet<KyFoto> visited;
    do {
        visited.insert(current);
        result = current;
        current = parent(current, KyFotoRelationshipNature(RELATIONSHIP_ANY));
        found = relationshipNature(current, result);
        if (found.value() == RELATIONSHIP_IS_FRAME_OF)
            result = current;
    } while (found.value() == RELATIONSHIP_ONE_TO_ONE_COPY && current.isValid() && !visited.contains(current));
    if (result.isValid() && found.value() == RELATIONSHIP_IS_FRAME_OF)
        return source(result, oneToOne);
    return KyFoto();
}

void KyFotoParentChildRelationshipRegistry::appendDirectChildren(const KyFoto &foto,
                                                                 const KyFotoSafeContainer *safeContainer,
                                                                 const KyFotoRelationshipNature &mask,
                                                                 QSet<KyFoto> *visited, KyFotoList *children) const
{
    for (auto it = m_parentIndex.constFind(foto); it != m_parentIndex.constEnd() && it.key() == foto; ++it) {
        const KyFotoParentChildRelationship &relationship = it.value();
        if ((relationship.nature().value() & mask.value()) == 0)
            continue;
        if (safeContainer && relationship.safeContainer() && relationship.safeContainer() != safeContainer)
            continue;
        const KyFoto child = relationship.child();
        if (visited && visited->contains(child))
            continue;
        if (visited)
            visited->insert(child);
        children->append(child);
    }
}

KyFotoList KyFotoParentChildRelationshipRegistry::directChildren(const KyFoto &foto,
                                                                 const KyFotoSafeContainer *safeContainer,
                                                                 const KyFotoRelationshipNature &mask) const
{
    QMutexLocker locker(&m_lock);
    KyFotoList children;
    appendDirectChildren(foto, safeContainer, mask, nullptr, &children);
    return children;
}

KyFotoList KyFotoParentChildRelationshipRegistry::allDescendants(const KyFoto &foto,
                                                                 const KyFotoSafeContainer *safeContainer,
                                                                 const KyFotoRelationshipNature &mask) const
{
    QMutexLocker locker(&m_lock);
    KyFotoList result;
    QSet<KyFoto> visited{foto};
    // An explicit stack instead of recursion: a chain read from a project
    // file may be deeper than the thread's stack.
    struct Level {
        int first;
        int end;
    };
    QList<Level> stack;
    appendDirectChildren(foto, safeContainer, mask, &visited, &result);
    stack.append(Level{0, result.size()});
    while (!stack.isEmpty()) {
        Level &top = stack.last();
        if (top.first == top.end) {
            stack.removeLast();
            continue;
        }
        const KyFoto next = result.at(top.first++);
        const int begin = result.size();
        appendDirectChildren(next, safeContainer, mask, &visited, &result);
        stack.append(Level{begin, result.size()});
    }
    return result;
}

KyFotoList KyFotoParentChildRelationshipRegistry::family(const KyFoto &foto, const KyFotoSafeContainer *safeContainer,
                                                         const KyFotoRelationshipNature &mask) const
{
    QMutexLocker locker(&m_lock);
    const KyFoto top = source(foto, mask);
    KyFotoList result = allDescendants(top, safeContainer, mask);
    result.append(top);
    return result;
}

KyFotoList KyFotoParentChildRelationshipRegistry::bloodLine(const KyFoto &foto,
                                                            const KyFotoSafeContainer *safeContainer) const
{
    const KyFotoRelationshipNature oneToOne(RELATIONSHIP_ONE_TO_ONE_COPY);
    QMutexLocker locker(&m_lock);
    KyFotoList result = allDescendants(foto, safeContainer, oneToOne);
    QSet<KyFoto> visited(result.cbegin(), result.cend());
    visited.insert(foto);
    for (KyFoto up = parent(foto, oneToOne); up.isValid() && !visited.contains(up); up = parent(up, oneToOne)) {
        visited.insert(up);
        result.prepend(up);
    }
    return result;
}

KyFotoList KyFotoParentChildRelationshipRegistry::allParents() const
{
    QMutexLocker locker(&m_lock);
    return m_parentIndex.uniqueKeys();
}

KyFotoParentChildRelationship KyFotoParentChildRelationshipRegistry::directRelationship(const KyFoto &a,
                                                                                        const KyFoto &b) const
{
    QMutexLocker locker(&m_lock);
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    if (parent(a, any) == b)
        return childEntry(a);
    if (parent(b, any) == a)
        return childEntry(b);
    return KyFotoParentChildRelationship();
}

KyFotoRelationshipNature KyFotoParentChildRelationshipRegistry::relationshipNature(const KyFoto &a,
                                                                                   const KyFoto &b) const
{
    return directRelationship(a, b).nature();
}

bool KyFotoParentChildRelationshipRegistry::areRelated(const KyFoto &a, const KyFoto &b,
                                                       const KyFotoRelationshipNature &mask) const
{
    if (a == b)
        return true;
    QMutexLocker locker(&m_lock);
    return source(a, mask) == source(b, mask);
}

KyFotoList KyFotoParentChildRelationshipRegistry::anchestry(const KyFoto &foto) const
{
    KyFotoList result;
    QSet<KyFoto> visited;
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    for (KyFoto current = foto; current.isValid() && !visited.contains(current); current = parent(current, any)) {
        visited.insert(current);
        result.append(current);
    }
    return result;
}

KyFotoList KyFotoParentChildRelationshipRegistry::anchestry(const QSet<KyFoto> &fotos) const
{
    KyFotoList result;
    for (const KyFoto &foto : fotos)
        result.append(anchestry(foto));
    return result;
}

QSet<KyFoto> KyFotoParentChildRelationshipRegistry::filterRoots(const QSet<KyFoto> &fotos) const
{
    QSet<KyFoto> roots;
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    for (const KyFoto &foto : fotos) {
        if (!parent(foto, any).isValid())
            roots.insert(foto);
    }
    return roots;
}

QDebug operator<<(QDebug stream, const KyFotoParentChildRelationshipRegistry &registry)
{
    QDebugStateSaver saver(stream);
    stream.nospace().noquote();
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    for (const KyFoto &parent : registry.allParents()) {
        stream << "DirectChildren of " << parent << " :" << '\n';
        for (const KyFoto &child : registry.directChildren(parent, nullptr, any)) {
            stream << child << "\t\t"
                   << "relationship : " << registry.relationshipNature(parent, child).encode() << '\n';
        }
    }
    return stream;
}
