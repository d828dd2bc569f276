#include "KyProject.h"

#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoSafeContainerLocation.h"
#include "KyModelLoadMode.h"

#include <QDomElement>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

// The photo relationship registry keeps its links tagged with the address of
// the container they were made under and never forgets them. Freeing a
// container would let a later one allocated at the same address inherit the
// links of a closed project, so containers are kept until the program ends;
// the start-up clean-up removes their folders on the next run.
void retireSafeContainer(KyFotoSafeContainer *container)
{
    static QMutex guard;
    static auto *retired = new QList<KyFotoSafeContainer *>;
    QMutexLocker locker(&guard);
    retired->append(container);
}

} // namespace

KyProject::KyProject(const QFileInfo &projectFile, const KyModelLoadMode &mode)
    : m_safeContainer(mode == KyModelLoadModeAutoRestore ? new KyFotoSafeContainer(projectFile.absoluteDir())
                                                         : new KyFotoSafeContainer())
    , m_creationHistory(KyModelCreationHistory::create())
{
}

KyProject::KyProject()
    : m_safeContainer(new KyFotoSafeContainer())
    , m_creationHistory(KyModelCreationHistory::create())
{
}

KyProject::~KyProject()
{
    retireSafeContainer(m_safeContainer);
}

QDir KyProject::temporaryDir() const
{
    return m_safeContainer->temporaryDir();
}

void KyProject::loadCreationHistory(const QDomElement &element)
{
    m_creationHistory = KyModelCreationHistory(element);
}

void KyProject::saveCreationHistory(QDomElement &element) const
{
    m_creationHistory.toXml(element);
}

bool KyProject::containsFoto(const KyFoto &foto) const
{
    return isHere(safeFamilyMembers(foto, false));
}

int KyProject::countFotoUsages(const KyFoto &foto, bool flag) const
{
    return countFotoUsagesHere(safeFamilyMembers(foto, true), flag);
}

KyFotoList KyProject::safeFamilyMembers(const KyFoto &foto, bool withOutsiders) const
{
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    const KyFotoSafeContainerLocation anywhere(SAFE_CONTAINER_LOCATION_ANY);
    const KyFotoList family = KyFotoParentChildRelationshipRegistry::instance()->family(foto, m_safeContainer, any);
    KyFotoList members;
    for (const KyFoto &member : family) {
        const bool inContainer = m_safeContainer->livesInMyDirectories(member, anywhere)
            || (withOutsiders && m_safeContainer->livesInMyPreviousPersistentDir(member));
        if (!inContainer) {
            if (withOutsiders)
                members.append(member);
            continue;
        }
        // The registry refuses cycles when links are added, but a walk over
        // data that came from a file stops at the first photo seen twice.
        QSet<KyFoto> seen{member};
        for (KyFoto ancestor = KyFotoAccess::parent(member, any); ancestor.isValid() && !seen.contains(ancestor);
             ancestor = KyFotoAccess::parent(ancestor, any)) {
            if (ancestor == foto) {
                members.append(member);
                break;
            }
            seen.insert(ancestor);
        }
    }
    return members;
}
