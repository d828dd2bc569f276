#include "KyFotoSafeContainer.h"

#include "KyBackgroundJobCopyFoto.h"
#include "KyBackgroundJobManager.h"
#include "KyFileHandler.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoStatusRegistry.h"

#include "KyFotoBuilder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUrl>

const QString KyFotoSafeContainer::symbolicPrefix = QStringLiteral("safecontainer:");
const QString KyFotoSafeContainer::legacySymbolicPrefix = QStringLiteral("$SAFECONTAINER");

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
    return safeChild(foto, location, BACKGROUND_JOB_PRIORITY_LOW);
}

KyFoto KyFotoSafeContainer::safeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location,
                                      KyBackgroundJobPriority priority)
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
        foto, child, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), this);
    // Before the job exists, so that nobody reads the copy too early.
    KyFotoStatusRegistry::instance()->setManifestationStatus(child, MANIFESTATION_WAITING);
    KyBackgroundJobManager::instance()->schedule(
        KyBackgroundJobCopyFoto(foto, child, KyMediaFormat(MEDIA_FORMAT_UNKNOWN), false), priority);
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

QString KyFotoSafeContainer::urlPrefix(const QString &folder)
{
    QString prefix = QUrl::fromLocalFile(QDir(folder).absolutePath()).toString();
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    return prefix;
}

// Only a whole leading folder is replaced: a folder ".../SafeRegion" must not
// claim the files of ".../SafeRegion1".
QString KyFotoSafeContainer::encodeSymbolicPaths(const KyFoto &foto) const
{
    const QString url = foto.url().toString();
    QStringList folders{m_temporaryFolder};
    if (!m_persistentFolder.isEmpty())
        folders.append(m_persistentFolder);
    for (const QString &folder : std::as_const(folders)) {
        if (folder.isEmpty())
            continue;
        const QString prefix = urlPrefix(folder) + QLatin1Char('/');
        if (url.startsWith(prefix))
            return symbolicPrefix + url.mid(prefix.size() - 1);
    }
    return url;
}

KyFoto KyFotoSafeContainer::fileInMyDirectories(const QString &name) const
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return KyFoto();
    QStringList folders;
    if (!m_persistentFolder.isEmpty())
        folders.append(m_persistentFolder);
    if (!m_temporaryFolder.isEmpty())
        folders.append(m_temporaryFolder);
    for (const QString &folder : std::as_const(folders)) {
        const QFileInfo file(QDir(folder).absoluteFilePath(name));
        if (file.isFile())
            return KyFoto(file);
    }
    return KyFoto();
}

KyFoto KyFotoSafeContainer::decodeOnce(const QString &text) const
{
    for (const QString &prefix : {symbolicPrefix, legacySymbolicPrefix}) {
        if (!text.startsWith(prefix))
            continue;
        const QStringRef rest = text.midRef(prefix.size());
        if (!rest.startsWith(QLatin1Char('/')))
            return KyFoto();
        // The current form is a URL, so its name is percent-encoded; the
        // older one held a plain path.
        const QString name = rest.mid(1).toString();
        return fileInMyDirectories(prefix == symbolicPrefix ? QUrl::fromPercentEncoding(name.toUtf8()) : name);
    }
    const QUrl url(text);
    if (!url.isValid() || url.isEmpty())
        return KyFoto();
    // One id is one photo: a folder would stand for the photos inside it.
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile())
        return KyFoto();
    const KyFotoList fotos = KyFotoBuilder::instance()->buildFotos(url);
    return fotos.size() == 1 ? fotos.first() : KyFoto();
}

KyFoto KyFotoSafeContainer::decodeFoto(const QString &text) const
{
    KyFoto foto = decodeOnce(text);
    if (!foto.isValid() && text.endsWith(QLatin1String("jpg")))
        foto = decodeOnce(text.left(text.size() - 3) + QLatin1String("jpeg"));
    if (!foto.isValid())
        qWarning().noquote() << QStringLiteral("Foto konnte Datei ") + text + QStringLiteral(" nicht finden.");
    return foto;
}
