#include "KyFotoParentChildRelationshipRegistry.h"

#include "KyFotoSafeContainer.h"
#include "KyFotoSafeContainerLocation.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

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
    QSet<KyFoto> listed(result.cbegin(), result.cend());
    listed.insert(foto);
    // On a loop among the children an ancestor can be a descendant too; it
    // is listed once, and the walk up still goes on past it.
    QSet<KyFoto> climbed{foto};
    for (KyFoto up = parent(foto, oneToOne); up.isValid() && !climbed.contains(up); up = parent(up, oneToOne)) {
        climbed.insert(up);
        if (!listed.contains(up)) {
            listed.insert(up);
            result.prepend(up);
        }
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

namespace {

const QString kBlockTag = QStringLiteral("fotoRelationships");
const QString kFotoTag = QStringLiteral("foto");
const QString kIdAttribute = QStringLiteral("id");
const QString kNatureAttribute = QStringLiteral("nature");

bool relationshipParentExists(const KyFoto &foto)
{
    return !foto.isLocalFile() || QFileInfo::exists(foto.localFilePath());
}

// Hash order would write the same project differently from run to run.
KyFotoList sortedByUrl(const QSet<KyFoto> &fotos)
{
    KyFotoList sorted(QList<KyFoto>(fotos.cbegin(), fotos.cend()));
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace

void KyFotoParentChildRelationshipRegistry::createFamilyTree(QDomElement &element,
                                                             const KyFotoSafeContainer *safeContainer,
                                                             const QSet<KyFoto> &fotos) const
{
    QMutexLocker locker(&m_lock);
    const KyFotoList ancestors = anchestry(fotos);
    const QSet<KyFoto> family(ancestors.cbegin(), ancestors.cend());
    QDomElement block = KyXMLBuilder::buildDomElement(element, kBlockTag);
    createPartlyFamilyTree(block, safeContainer, filterRoots(family), family);
}

void KyFotoParentChildRelationshipRegistry::createPartlyFamilyTree(QDomElement &element,
                                                                   const KyFotoSafeContainer *safeContainer,
                                                                   const QSet<KyFoto> &fotos,
                                                                   const QSet<KyFoto> &family) const
{
    QMutexLocker locker(&m_lock);
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    QSet<KyFoto> written;
    QList<QPair<QDomElement, KyFoto>> pending;
    const auto writeFoto = [&](QDomElement &parentElement, const KyFoto &foto) {
        QDomElement fotoElement = KyXMLBuilder::buildDomElement(parentElement, kFotoTag);
        KyXMLBuilder::addAttribute(fotoElement, kIdAttribute, createPath(foto, safeContainer));
        const KyFoto parentFoto = parent(foto, any);
        if (parentFoto.isValid())
            KyXMLBuilder::addAttribute(fotoElement, kNatureAttribute, relationshipNature(parentFoto, foto).encode());
        pending.append(qMakePair(fotoElement, foto));
    };
    for (const KyFoto &foto : sortedByUrl(fotos)) {
        if (family.contains(foto) && !written.contains(foto)) {
            written.insert(foto);
            writeFoto(element, foto);
        }
    }
    // Depth first without recursion; a photo reached twice (a child listed
    // under a former parent too) is written at its first place only.
    while (!pending.isEmpty()) {
        QPair<QDomElement, KyFoto> next = pending.takeLast();
        const KyFotoList children = directChildren(next.second, safeContainer, any);
        for (const KyFoto &child : sortedByUrl(QSet<KyFoto>(children.cbegin(), children.cend()))) {
            if (family.contains(child) && !written.contains(child)) {
                written.insert(child);
                writeFoto(next.first, child);
            }
        }
    }
}

QString KyFotoParentChildRelationshipRegistry::createPath(const KyFoto &foto, const KyFotoSafeContainer *safeContainer)
{
    if (safeContainer)
        return safeContainer->encodeSymbolicPaths(foto);
    return foto.url().toString();
}

QHash<QString, KyFoto> KyFotoParentChildRelationshipRegistry::loadFamilyTree(const QDomElement &element,
                                                                             KyFotoSafeContainer *safeContainer)
{
    if (!safeContainer) {
        qWarning() << "photo relationships are read into a safe container only";
        return {};
    }
    return loadPartlyFamilyTree(element.firstChildElement(kBlockTag), KyFoto(), safeContainer);
}

QHash<QString, KyFoto> KyFotoParentChildRelationshipRegistry::loadPartlyFamilyTree(const QDomElement &element,
                                                                                   const KyFoto &parent,
                                                                                   KyFotoSafeContainer *safeContainer)
{
    QHash<QString, KyFoto> replacements;
    if (element.isNull())
        return replacements;
    // Document order without recursion: a file may nest deeper than the
    // thread's stack reaches. Later entries replace earlier ones.
    QList<QPair<QDomElement, KyFoto>> pending;
    const auto pushChildren = [&pending](const QDomElement &of, const KyFoto &parentFoto) {
        const int at = pending.size();
        for (QDomElement child = of.firstChildElement(kFotoTag); !child.isNull();
             child = child.nextSiblingElement(kFotoTag))
            pending.insert(at, qMakePair(child, parentFoto));
    };
    pushChildren(element, parent);
    while (!pending.isEmpty()) {
        const QPair<QDomElement, KyFoto> next = pending.takeLast();
        const KyFoto foto = loadFamilyTreeOf(next.first, next.second, safeContainer, &replacements);
        pushChildren(next.first, foto);
    }
    return replacements;
}

KyFoto KyFotoParentChildRelationshipRegistry::loadFamilyTreeOf(const QDomElement &element, const KyFoto &parent,
                                                              KyFotoSafeContainer *safeContainer,
                                                              QHash<QString, KyFoto> *replacements)
{
    const QString id = KyXMLParser::attribute(element, kIdAttribute);
    KyFoto foto = id.isEmpty() ? KyFoto() : safeContainer->decodeFoto(id);
    const QString natureText = KyXMLParser::attribute(element, kNatureAttribute);
    const KyFotoRelationshipNature nature(KyFotoRelationshipNature().decodeOneElement(natureText));
    if (parent.isValid()) {
        // Without an id there is no reference for a new copy to replace.
        if (!foto.isValid() && !id.isEmpty()) {
            const KyFoto recovered = tryToRecoverFoto(safeContainer, parent, nature);
            if (recovered.isValid()) {
                replacements->insert(id, recovered);
                foto = recovered;
            }
        }
        const KyFotoParentChildRelationship relationship(parent, foto, nature, safeContainer);
        if (relationship.isValid())
            addRelationship(relationship);
    }
    // Only a link the registry took makes the photo a copy: a refused one
    // (a cycle, a second parent) must not redirect the enclosing reference.
    if (parent.isValid() && this->parent(foto, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)) == parent) {
        const QHash<QString, KyFoto> mixup = fixParentChildMixup(foto, nature, element);
        for (auto it = mixup.cbegin(); it != mixup.cend(); ++it)
            replacements->insert(it.key(), it.value());
    }
    return foto;
}

// A reference to a safe copy whose photo has a one-to-one copy of its own is
// answered with that copy. An unknown photo replaces nothing: the loader
// would otherwise lose the reference.
QHash<QString, KyFoto> KyFotoParentChildRelationshipRegistry::fixParentChildMixup(
    const KyFoto &foto, const KyFotoRelationshipNature &nature, const QDomElement &element)
{
    QHash<QString, KyFoto> replacements;
    if (nature.value() != RELATIONSHIP_ONE_TO_ONE_COPY || !foto.isValid())
        return replacements;
    const QString enclosingId = KyXMLParser::attribute(element.parentNode().toElement(), kIdAttribute);
    if (enclosingId.startsWith(KyFotoSafeContainer::symbolicPrefix))
        replacements.insert(enclosingId, foto);
    return replacements;
}

KyFoto KyFotoParentChildRelationshipRegistry::tryToRecoverFoto(KyFotoSafeContainer *safeContainer,
                                                               const KyFoto &parent,
                                                               const KyFotoRelationshipNature &nature)
{
    if (nature.value() != RELATIONSHIP_ONE_TO_ONE_COPY && nature.value() != RELATIONSHIP_IS_FRAME_OF)
        return KyFoto();
    if (!relationshipParentExists(parent) || parent.convertableFileFormats().isEmpty())
        return KyFoto();
    return safeContainer->safeChild(parent, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_ANY),
                                    BACKGROUND_JOB_PRIORITY_IMMEDIATE);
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
