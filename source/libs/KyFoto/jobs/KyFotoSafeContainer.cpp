#include "KyFotoSafeContainer.h"

#include "KyBackgroundJobCopyFoto.h"
#include "KyBackgroundJobManager.h"
#include "KyFileHandler.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoStatusRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

KyFotoSafeContainer::KyFotoSafeContainer(const QString &temporaryFolder, const QString &persistentFolder)
    : m_temporaryFolder(temporaryFolder)
    , m_persistentFolder(persistentFolder)
{
}

KyFotoSafeContainer::~KyFotoSafeContainer() = default;

QList<KyFoto> KyFotoSafeContainer::safeChildren(const QList<KyFoto> &fotos,
                                                const KyFotoSafeContainerLocation &location)
{
    QList<KyFoto> children;
    children.reserve(fotos.size());
    for (const KyFoto &foto : fotos)
        children.append(safeChild(foto, location));
    return children;
}

bool KyFotoSafeContainer::livesInMyDirectories(const KyFoto &foto, const KyFotoSafeContainerLocation &location) const
{
    if (!foto.isLocalFile())
        return false;
    const QString path = foto.localFilePath();
    return ((location.value() & SAFE_CONTAINER_LOCATION_TEMPORARY)
            && KyFileHandler::isInFolder(path, m_temporaryFolder))
        || ((location.value() & SAFE_CONTAINER_LOCATION_PERSISTENT)
            && KyFileHandler::isInFolder(path, m_persistentFolder));
}

KyFoto KyFotoSafeContainer::safeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location)
{
    if (!foto.isValid() || livesInMyDirectories(foto, location))
        return foto;
    const bool persistent = (location.value() & SAFE_CONTAINER_LOCATION_PERSISTENT) && !m_persistentFolder.isEmpty()
        && !(location.value() & SAFE_CONTAINER_LOCATION_TEMPORARY);
    const QString folder = persistent ? m_persistentFolder : m_temporaryFolder;

    KyFoto child;
    {
        QMutexLocker locker(&m_lock);
        const QPair<KyFoto, QString> made(foto, folder);
        const auto found = m_children.constFind(made);
        if (found != m_children.constEnd())
            return found.value();
        child = KyFoto(QFileInfo(freePath(folder, foto)));
        m_children.insert(made, child);
    }
    KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        foto, child, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY));
    // Before the job exists, so that nobody reads the copy too early.
    KyFotoStatusRegistry::instance()->setManifestationStatus(child, MANIFESTATION_WAITING);
    KyBackgroundJobManager::instance()->schedule(
        KyBackgroundJobCopyFoto(foto, child, KyMediaFormat(MEDIA_FORMAT_UNKNOWN), false), BACKGROUND_JOB_PRIORITY_LOW);
    return child;
}

QString KyFotoSafeContainer::freePath(const QString &folder, const KyFoto &foto)
{
    const QFileInfo named(foto.isLocalFile() ? foto.localFilePath() : foto.filenameHint());
    QString base = named.completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("photo");
    QString suffix = named.suffix();
    if (suffix.isEmpty())
        suffix = foto.fileExtensionHint();
    const QDir dir(folder);
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(number);
        const QString path = dir.absoluteFilePath(suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix);
        if (!m_reservedPaths.contains(path) && !QFileInfo::exists(path)) {
            m_reservedPaths.insert(path);
            return path;
        }
    }
}
