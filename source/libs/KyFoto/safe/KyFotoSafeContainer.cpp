#include "KyFotoSafeContainer.h"

#include "KyBackgroundJobCopyFoto.h"
#include "KyBackgroundJobManager.h"
#include "KyBasisSettings.h"
#include "KyCrashDetector.h"
#include "KyDrawable.h"
#include "KyFileHandler.h"
#include "KyFotoAccess.h"
#include "KyFotoBuilder.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoMetaData.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyImageOrientation.h"
#include "KyImageTester.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyMediaLoader.h"
#include "KyPlatformIndependent.h"
#include "KyRequestFoto.h"
#include "KyUniqueFilenameMaker.h"
#include "KyVideoFrameIndex.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QLockFile>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSaveFile>
#include <QUrl>
#include <QWeakPointer>

#include <memory>
#include <QtDebug>

const QString KyFotoSafeContainer::symbolicPrefix = QStringLiteral("safecontainer:");
const QString KyFotoSafeContainer::legacySymbolicPrefix = QStringLiteral("$SAFECONTAINER");

namespace {

// Class-wide state of all containers of the process.
struct SafeContainerShared
{
    QRecursiveMutex mutex;
    QSet<QDir> previousPersistentDirs;
    QSet<QString> reservedPaths;
    // One lock per temporary folder, shared by the containers of the
    // process that use it: a second QLockFile of the same process would not
    // get the lock and the first one's end would drop it for both.
    QHash<QString, QWeakPointer<QLockFile>> locks;
};

SafeContainerShared &safeContainerShared()
{
    static SafeContainerShared shared;
    return shared;
}

QString safeRegionBaseName()
{
    return KyCrashDetector::directoryPraefix() + QStringLiteral("SafeRegion");
}

QString safeLockPath(const QDir &folder)
{
    return folder.absolutePath() + QStringLiteral(".lock");
}

// A lock only counts while its owner runs: age alone must never make a
// living program's lock stale.
QLockFile *newSafeRegionLock(const QDir &folder)
{
    auto *lock = new QLockFile(safeLockPath(folder));
    lock->setStaleLockTime(0);
    return lock;
}

// A reservation whose file exists has done its work: the file takes the
// name from then on, so the set holds only copies still being made.
bool safeNameIsReserved(QSet<QString> &reserved, const QString &name, const QDir &home, const QList<QDir> &folders)
{
    bool taken = false;
    QList<QDir> all = folders;
    all.prepend(home);
    for (const QDir &folder : std::as_const(all)) {
        const QString path = folder.absoluteFilePath(name);
        if (!reserved.contains(path))
            continue;
        taken = true;
        if (QFileInfo::exists(path))
            reserved.remove(path);
    }
    return taken;
}

bool safeDirEquals(const QFileInfo &file, const QDir &folder)
{
    return QDir(file.absolutePath()) == folder;
}

} // namespace

uint qHash(const QDir &folder, uint seed)
{
    return qHash(folder.absolutePath(), seed);
}

KyFotoSafeContainer::KyFotoSafeContainer()
{
    // The lock comes before the folder, so that a clean-up running in
    // another program never sees the new folder unlocked.
    const QDir parent(KyBasisSettings::instance()->temporaryDirectory());
    QDir().mkpath(parent.absolutePath());
    const QString base = safeRegionBaseName();
    QMutexLocker locker(&safeContainerShared().mutex);
    for (int number = 1;; ++number) {
        const QDir candidate(parent.absoluteFilePath(number == 1 ? base : base + QString::number(number)));
        if (candidate.exists() || safeContainerShared().locks.contains(candidate.absolutePath()))
            continue;
        QSharedPointer<QLockFile> lock(newSafeRegionLock(candidate));
        if (!lock->tryLock(0)) {
            // A lock that cannot be written at all would loop forever.
            if (lock->error() != QLockFile::LockFailedError) {
                qWarning().noquote() << "the temporary folder cannot be marked as in use:" << candidate.absolutePath();
                m_temporary = candidate;
                return;
            }
            continue;
        }
        if (candidate.exists())
            continue;
        m_temporary = candidate;
        m_lock = lock;
        safeContainerShared().locks.insert(candidate.absolutePath(), lock.toWeakRef());
        return;
    }
}

KyFotoSafeContainer::KyFotoSafeContainer(const QDir &temporary)
    : m_temporary(temporary)
{
    holdLock();
}

KyFotoSafeContainer::KyFotoSafeContainer(const QDir &temporary, const QDir &persistent)
    : m_temporary(temporary)
    , m_persistent(persistent)
    , m_hasPersistent(true)
{
    holdLock();
}

KyFotoSafeContainer::~KyFotoSafeContainer()
{
    cleanUpTemporaryFolder();
    if (m_hasPersistent)
        KyPlatformIndependent::instance()->endFolderUse(
            QUrl::fromLocalFile(QFileInfo(persistentDir().absolutePath()).canonicalFilePath()));
    QMutexLocker locker(&safeContainerShared().mutex);
    const QString key = m_temporary.absolutePath();
    m_lock.reset();
    auto &locks = safeContainerShared().locks;
    const auto found = locks.find(key);
    if (found != locks.end() && found.value().isNull())
        locks.erase(found);
}

void KyFotoSafeContainer::holdLock()
{
    QMutexLocker locker(&safeContainerShared().mutex);
    const QString key = m_temporary.absolutePath();
    m_lock = safeContainerShared().locks.value(key).toStrongRef();
    if (m_lock)
        return;
    QDir().mkpath(QFileInfo(key).absolutePath());
    QSharedPointer<QLockFile> lock(newSafeRegionLock(m_temporary));
    if (!lock->tryLock(0)) {
        qWarning().noquote() << "the temporary folder is used by another program:" << key;
        return;
    }
    m_lock = lock;
    safeContainerShared().locks.insert(key, lock.toWeakRef());
}

QDir KyFotoSafeContainer::temporaryDir() const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    if (!QDir().mkpath(m_temporary.absolutePath())
        && !KyPlatformIndependent::isWritableFolder(KyBasisSettings::instance()->temporaryDirectory()))
        KyRequestFoto::instance()->warnNoReadWriteAccessInTemporaryDirectory();
    return m_temporary;
}

QDir KyFotoSafeContainer::persistentDir() const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    if (!QDir().mkpath(m_persistent.absolutePath()))
        qWarning() << "could not create persistent Directory";
    return m_persistent;
}

void KyFotoSafeContainer::setPersistentDir(const QDir &folder, KyErrorHistory *history)
{
    QMutexLocker locker(&safeContainerShared().mutex);
    if (m_hasPersistent && folder == m_persistent)
        return;
    if (m_hasPersistent)
        safeContainerShared().previousPersistentDirs.insert(m_persistent);
    m_persistent = folder;
    m_hasPersistent = true;
    KyFileHandler::mkPath(folder.absolutePath(), history);
    KyPlatformIndependent::instance()->beginFolderUse(
        QUrl::fromLocalFile(QFileInfo(folder.absolutePath()).canonicalFilePath()));
}

bool KyFotoSafeContainer::hasPersistentDir() const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    return m_hasPersistent;
}

void KyFotoSafeContainer::setHasPersistentDir(bool has)
{
    QMutexLocker locker(&safeContainerShared().mutex);
    m_hasPersistent = has;
}

bool KyFotoSafeContainer::hasPreviousPersistentDir() const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    return !safeContainerShared().previousPersistentDirs.isEmpty();
}

QDir KyFotoSafeContainer::directory(const KyFotoSafeContainerLocation &location) const
{
    if (location.value() == SAFE_CONTAINER_LOCATION_PERSISTENT && hasPersistentDir())
        return persistentDir();
    return temporaryDir();
}

QSet<QDir> KyFotoSafeContainer::saveContainerDirs() const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    QSet<QDir> folders = safeContainerShared().previousPersistentDirs;
    if (m_hasPersistent)
        folders.insert(m_persistent);
    folders.insert(m_temporary);
    return folders;
}

QList<QDir> KyFotoSafeContainer::containerDirList() const
{
    const QSet<QDir> folders = saveContainerDirs();
    return QList<QDir>(folders.cbegin(), folders.cend());
}

QString KyFotoSafeContainer::toString() const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    return QStringLiteral("\nTemporary Dir  = ") + m_temporary.absolutePath() + QStringLiteral("\nPersistent Dir = ")
        + m_persistent.absolutePath() + (m_hasPersistent ? QStringLiteral(" (true)") : QStringLiteral(" (false)"));
}

KyFotoParentChildRelationshipRegistry *KyFotoSafeContainer::relationshipRegistry()
{
    return KyFotoParentChildRelationshipRegistry::instance();
}

bool KyFotoSafeContainer::isSavedHere(const KyFoto &foto) const
{
    if (!foto.isLocalFile())
        return false;
    QFileInfo file = foto.localFileInfo();
    file.refresh();
    QMutexLocker locker(&safeContainerShared().mutex);
    return (safeDirEquals(file, m_temporary) || (m_hasPersistent && safeDirEquals(file, m_persistent)))
        && file.exists();
}

bool KyFotoSafeContainer::livesInMyDirectories(const KyFoto &foto, const KyFotoSafeContainerLocation &location) const
{
    if (!foto.isLocalFile())
        return false;
    const QFileInfo file(foto.localFilePath());
    QMutexLocker locker(&safeContainerShared().mutex);
    return ((location.value() & SAFE_CONTAINER_LOCATION_TEMPORARY) && safeDirEquals(file, m_temporary))
        || ((location.value() & SAFE_CONTAINER_LOCATION_PERSISTENT) && m_hasPersistent
            && safeDirEquals(file, m_persistent));
}

bool KyFotoSafeContainer::isSafedInLocation(const KyFoto &foto, const KyFotoSafeContainerLocation &location) const
{
    if (livesInMyDirectories(foto, location))
        return true;
    const KyFotoList line = relationshipRegistry()->bloodLine(foto, this);
    return std::any_of(line.cbegin(), line.cend(),
                       [&](const KyFoto &relative) { return livesInMyDirectories(relative, location); });
}

bool KyFotoSafeContainer::livesInMyPreviousPersistentDir(const KyFoto &foto) const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    const QSet<QDir> &previous = safeContainerShared().previousPersistentDirs;
    if (previous.isEmpty() || !foto.isLocalFile())
        return false;
    return previous.contains(QDir(QFileInfo(foto.localFilePath()).absolutePath()));
}

KyFotoList KyFotoSafeContainer::excludeSafeChildren(const KyFotoList &fotos) const
{
    KyFotoList kept;
    for (const KyFoto &foto : fotos) {
        if (!encodeSymbolicPaths(foto).startsWith(symbolicPrefix))
            kept.append(foto);
    }
    return kept;
}

KyFotoList KyFotoSafeContainer::excludeNonSafeChildren(const KyFotoList &fotos) const
{
    KyFotoList kept;
    for (const KyFoto &foto : fotos) {
        if (encodeSymbolicPaths(foto).startsWith(symbolicPrefix))
            kept.append(foto);
    }
    return kept;
}

KyFoto KyFotoSafeContainer::safeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location,
                                      KyBackgroundJobPriority priority)
{
    if (livesInMyDirectories(foto, location))
        return foto;
    const KyFotoList copies =
        relationshipRegistry()->allDescendants(foto, this, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY));
    for (const KyFoto &copy : copies) {
        if (livesInMyDirectories(copy, location))
            return copy;
    }
    return createSafeChild(foto, location, priority);
}

KyFotoList KyFotoSafeContainer::safeChildren(const KyFotoList &fotos, const KyFotoSafeContainerLocation &location)
{
    KyFotoList children;
    children.reserve(fotos.size());
    for (const KyFoto &foto : fotos)
        children.append(safeChild(foto, location, KyBackgroundJobPriority(0)));
    return children;
}

KyFoto KyFotoSafeContainer::createSafeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location,
                                            KyBackgroundJobPriority priority)
{
    if (!foto.isValid())
        return foto;
    const KyFoto child(KyFotoKeyFileInfo(foto, directory(location), this,
                                         KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), KyVideoFrameIndex(),
                                         KyMediaFormat()));
    if (!child.isValid())
        return child;
    registerFotoRelationShip(foto, child, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY));
    scheduleFileCopy(foto, child, KyMediaFormat(), priority);
    return child;
}

KyFoto KyFotoSafeContainer::saveChildInNewFormat(const KyFoto &foto, const KyMediaFormat &format,
                                                 const KyFotoSafeContainerLocation &location,
                                                 const KyFotoRelationshipNature &nature)
{
    if (!foto.isValid())
        return foto;
    const KyFoto child(KyFotoKeyFileInfo(directory(location), format, KyVideoFrameIndex()));
    registerFotoRelationShip(foto, child, nature);
    scheduleFileCopy(foto, child, KyMediaFormat(), KyBackgroundJobPriority(0));
    return child;
}

KyFoto KyFotoSafeContainer::saveChildWithNewBitmap(const KyFoto &foto, const QImage &image,
                                                   const KyFotoRelationshipNature &nature)
{
    KyMediaFormat format = foto.mediaFormat();
    if (KyImageTester().imageContainsAlphaInformation(image) && format.supportedAlphaCannel() != ALPHA_CHANNEL_FULL)
        format = KyMediaFormat(MEDIA_FORMAT_PNG);
    const KyDrawable drawable(image);
    const bool isVideo = foto.isValid() && KyFotoAccess::isVideo(foto);
    const KyFoto child = !foto.isValid() || isVideo
        ? KyFoto(KyFotoKeyFileInfo(temporaryDir(), drawable.bestImageFileFormat(), KyVideoFrameIndex()))
        : KyFoto(KyFotoKeyFileInfo(foto, temporaryDir(), this, nature, KyVideoFrameIndex(), format));
    registerFotoRelationShip(foto, child, nature);
    // Written here before it counts as made: a reader must not find the
    // child manifested and its file missing, and the background store keeps
    // the metadata of a file that exists.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSaveFile file(child.localFilePath());
    if (!buffer.open(QIODevice::WriteOnly) || !KyMediaLoader::instance()->save(&buffer, child.mediaFormat(), drawable)
        || bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        qWarning().noquote() << "could not write the edited picture" << child.localFilePath();
        KyFotoAccess::setManifestationStatus(child, MANIFESTATION_FAILED);
        return child;
    }
    KyFotoAccess::storeDrawable(child, drawable);

    KyFotoMetaData metaData = KyFotoAccess::metaData(foto, KyBackgroundJobPriority(4), false);
    metaData.setPreferredSize(image.size());
    metaData.setThumbnail(
        KyDrawable(image.scaled(QSize(160, 160), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    metaData.setIsFilmStrip(isVideo);
    metaData.setOrientation(KyImageOrientation(IMAGE_ORIENTATION_UPRIGHT));
    KyFotoAccess::storeMetaData(child, metaData);

    KyFotoAccess::setManifestationStatus(child, MANIFESTATION_DONE);
    return child;
}

void KyFotoSafeContainer::scheduleFileCopy(const KyFoto &source, const KyFoto &copy, const KyMediaFormat &format,
                                           KyBackgroundJobPriority priority)
{
    KyBackgroundJobManager::instance()->schedule(KyBackgroundJobCopyFoto(source, copy, format, false), priority);
}

void KyFotoSafeContainer::registerFotoRelationShip(const KyFoto &parent, const KyFoto &child,
                                                   const KyFotoRelationshipNature &nature)
{
    // A pasted picture has no parent; the registry would refuse the link
    // with a warning on every paste.
    if (parent.isValid())
        relationshipRegistry()->addRelationship(parent, child, nature, this);
    // Before any job exists, so that nobody reads the copy too early.
    KyFotoAccess::setManifestationStatus(child, MANIFESTATION_WAITING);
}

void KyFotoSafeContainer::reestablishRelationships(const KyFotoList &fotos)
{
    if (!hasPreviousPersistentDir())
        return;
    const KyFotoSafeContainerLocation persistent(SAFE_CONTAINER_LOCATION_PERSISTENT);
    for (const KyFoto &foto : fotos) {
        const KyFoto copy = safeChild(foto, persistent, KyBackgroundJobPriority(0));
        const KyFoto formerParent = KyFotoAccess::parent(foto, KyFotoRelationshipNature(RELATIONSHIP_ANY));
        const KyFotoRelationshipNature nature = relationshipRegistry()->relationshipNature(formerParent, foto);
        relationshipRegistry()->removeRelationship(
            KyFotoParentChildRelationship(foto, copy, KyFotoRelationshipNature(RELATIONSHIP_ANY), this));
        KyFoto parent = formerParent;
        if (livesInMyPreviousPersistentDir(formerParent))
            parent = safeChild(formerParent, persistent, KyBackgroundJobPriority(0));
        if (parent.isValid())
            relationshipRegistry()->addRelationship(parent, copy, nature, this);
    }
}

QFileInfo KyFotoSafeContainer::createSafeConvertedVideoFilename(const QString &fileName)
{
    return reserveUniqueFileName(QFileInfo(temporaryDir(), fileName), containerDirList());
}

KyFoto KyFotoSafeContainer::findSafeConvertedVideo(const KyFoto &foto) const
{
    const KyFoto source = KyFotoAccess::source(foto, KyFotoRelationshipNature(RELATIONSHIP_ANY));
    const auto usable = [this](const KyFoto &candidate) {
        return !candidate.mediaFormat().mustConvertVideo()
            && livesInMyDirectories(candidate, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_ANY));
    };
    const KyFotoList copies =
        relationshipRegistry()->allDescendants(source, this, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY));
    for (const KyFoto &copy : copies) {
        if (usable(copy))
            return copy;
    }
    return usable(source) ? source : KyFoto();
}

QFileInfo KyFotoSafeContainer::reserveUniqueFileName(const QFileInfo &candidate, const QList<QDir> &folders)
{
    const QDir home = candidate.absoluteDir();
    const QString base = candidate.completeBaseName();
    const QString suffix = candidate.suffix();
    auto *maker = KyUniqueFilenameMaker::instance();
    QMutexLocker locker(&safeContainerShared().mutex);
    QSet<QString> &reserved = safeContainerShared().reservedPaths;
    for (int number = 1;; ++number) {
        QString name = candidate.fileName();
        if (number > 1) {
            name = base + QLatin1Char('_') + QString::number(number);
            if (!suffix.isEmpty())
                name += QLatin1Char('.') + suffix;
        }
        if (safeNameIsReserved(reserved, name, home, folders))
            continue;
        // The maker answers another name when this one is taken on disk.
        if (maker->makeUniqueFileNameInSafeContainer(QFileInfo(home, name), folders).fileName() != name)
            continue;
        reserved.insert(home.absoluteFilePath(name));
        return QFileInfo(home, name);
    }
}

QString KyFotoSafeContainer::urlPrefix(const QDir &folder)
{
    QString prefix = QUrl::fromLocalFile(folder.absolutePath()).toString();
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    return prefix;
}

// Only a whole leading folder is replaced: a folder ".../SafeRegion" must not
// claim the files of ".../SafeRegion1", and a folder's URL inside another
// URL's query is no folder.
QString KyFotoSafeContainer::encodeSymbolicPaths(const KyFoto &foto) const
{
    const QString url = foto.url().toString();
    QList<QDir> folders;
    {
        QMutexLocker locker(&safeContainerShared().mutex);
        folders.append(m_temporary);
        if (m_hasPersistent)
            folders.append(m_persistent);
        for (const QDir &previous : std::as_const(safeContainerShared().previousPersistentDirs))
            folders.append(previous);
    }
    for (const QDir &folder : std::as_const(folders)) {
        if (folder.path().isEmpty())
            continue;
        const QString prefix = urlPrefix(folder) + QLatin1Char('/');
        if (url.startsWith(prefix))
            return symbolicPrefix + url.mid(prefix.size() - 1);
    }
    return url;
}

QString KyFotoSafeContainer::decodeSymbolicPaths(const QString &text, const KyFotoSafeContainerLocation &location) const
{
    if (!text.startsWith(symbolicPrefix + QLatin1Char('/')))
        return text;
    QDir folder;
    {
        QMutexLocker locker(&safeContainerShared().mutex);
        // Without a persistent folder its empty QDir would be the working folder.
        folder = location.value() == SAFE_CONTAINER_LOCATION_PERSISTENT && m_hasPersistent ? m_persistent
                                                                                           : m_temporary;
    }
    return urlPrefix(folder) + text.mid(symbolicPrefix.size());
}

QString KyFotoSafeContainer::decodeSymbolicPathsV3(const QString &text) const
{
    QMutexLocker locker(&safeContainerShared().mutex);
    if (!m_hasPersistent || !text.startsWith(legacySymbolicPrefix + QLatin1Char('/')))
        return text;
    return m_persistent.absolutePath() + text.mid(legacySymbolicPrefix.size());
}

KyFoto KyFotoSafeContainer::fileInMyDirectories(const QString &name) const
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return KyFoto();
    QList<QDir> folders;
    {
        QMutexLocker locker(&safeContainerShared().mutex);
        if (m_hasPersistent)
            folders.append(m_persistent);
        folders.append(m_temporary);
    }
    for (const QDir &folder : std::as_const(folders)) {
        if (folder.path().isEmpty())
            continue;
        const QFileInfo file(folder.absoluteFilePath(name));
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

void KyFotoSafeContainer::cleanUpTemporaryFolder()
{
    QMutexLocker locker(&safeContainerShared().mutex);
    if (m_temporary.exists() && m_temporary.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QDir().rmdir(m_temporary.absolutePath());
}

void KyFotoSafeContainer::cleanUpTemporaryFolders()
{
    const QDir parent(KyBasisSettings::instance()->temporaryDirectory());
    const QStringList names = parent.entryList({safeRegionBaseName() + QLatin1Char('*')},
                                               QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QDir folder(parent.absoluteFilePath(name));
        QMutexLocker locker(&safeContainerShared().mutex);
        if (safeContainerShared().locks.contains(folder.absolutePath()))
            continue;
        std::unique_ptr<QLockFile> lock(newSafeRegionLock(folder));
        // Taken only when no living process holds it; a dead owner's lock
        // is removed on the way.
        if (!lock->tryLock(0))
            continue;
        if (!QDir(folder).removeRecursively())
            qWarning().noquote() << "could not remove the temporary folder" << folder.absolutePath();
    }
}

void KyFotoSafeContainer::cleanupSafeRegions(const KyFotoList &used)
{
    const QList<QFileInfo> files = used.localFiles();
    if (files.isEmpty())
        return;
    QDir temporary;
    QDir persistent;
    {
        QMutexLocker locker(&safeContainerShared().mutex);
        temporary = m_temporary;
        persistent = m_persistent;
    }
    deleteUnusedFiles(files, temporary);
    deleteUnusedFiles(files, persistent);
}

void KyFotoSafeContainer::deleteUnusedFiles(const QList<QFileInfo> &used, const QDir &folder)
{
    if (folder.path().isEmpty() || folder.isRelative())
        return;
    const QString path = folder.absolutePath() + QLatin1Char('/');
    if (!path.contains(QLatin1String("_pbd-")) && !path.contains(QLatin1String(".pbdx/Contents/")))
        return;
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        if (name.endsWith(QLatin1String("map")) || name.endsWith(QLatin1String("xml"))
            || name.endsWith(QLatin1String("gps")) || name.startsWith(QLatin1String("data.pbd"))
            || name.startsWith(QLatin1String(".cover.png")))
            continue;
        // The lock of a temporary folder kept inside the project's folder.
        if (used.contains(file) || name.endsWith(QLatin1String(".lock")))
            continue;
        if (!QFile::remove(file.absoluteFilePath()))
            qWarning().noquote() << "could not remove the unused copy" << file.absoluteFilePath();
    }
}
