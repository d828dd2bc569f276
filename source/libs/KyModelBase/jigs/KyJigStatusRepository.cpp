#include "KyJigStatusRepository.h"

#include "KyDirectoryConfig.h"
#include "KyJig.h"
#include "KyJigRegistry.h"
#include "KyPlatformIndependent.h"
#include "KyXMLBuilder.h"
#include "KyXMLLoader.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

const QString fileName = QStringLiteral("recycle_bin.xml");
const QString rootTag = QStringLiteral("recycle_bin");
const QString elementTag = QStringLiteral("element");
const QString keyTag = QStringLiteral("key");
const QString valueTag = QStringLiteral("value");

bool isBelow(const QString &path, const QString &folder, bool strictly)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    if (path == folder)
        return !strictly;
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

KyJigStatusRepository::KyJigStatusRepository()
{
    load();
}

KyJigStatusRepository::~KyJigStatusRepository() = default;

KyJigStatus KyJigStatusRepository::status(const KyJigKey &key) const
{
    QMutexLocker locker(&m_statusLock);
    return m_statuses.value(key, KyJigStatus());
}

void KyJigStatusRepository::setStatus(const KyJigKey &key, const KyJigStatus &status)
{
    updateStatus(key, status);
    save();
}

void KyJigStatusRepository::setStatus(const QList<KyJigKey> &keys, const KyJigStatus &status)
{
    for (const KyJigKey &key : keys)
        updateStatus(key, status);
    save();
}

void KyJigStatusRepository::enableJig(const KyJigKey &key)
{
    if (status(key).isActive())
        return;
    updateStatus(key, KyJigStatus());
    save();
}

bool KyJigStatusRepository::isActive(const KyDesignElementID &id) const
{
    for (const KyJigKey &key : keys()) {
        if (key.id() == id)
            return status(key).isActive();
    }
    return true;
}

bool KyJigStatusRepository::isNewInstalled(const KyJigKey &key) const
{
    QReadLocker locker(&m_newInstalledLock);
    return m_newInstalled.value(key.type().value()).contains(key);
}

void KyJigStatusRepository::markNewInstalled(const KyJigKey &key)
{
    QWriteLocker locker(&m_newInstalledLock);
    QList<KyJigKey> &installed = m_newInstalled[key.type().value()];
    installed.append(key);
    while (installed.size() > maxNewInstalledPerType)
        installed.removeFirst();
}

void KyJigStatusRepository::markDownloaded(const QSet<KyJigKey> &keys)
{
    for (const KyJigKey &key : keys) {
        enableJig(key);
        if (!key.id().isCreatedByUser())
            markNewInstalled(key);
    }
}

int KyJigStatusRepository::clearRecycleBin(const QSet<KyJigKey> &keep)
{
    int kept = 0;
    const QList<KyJig *> loaded
        = loadedJigsInStatus(KyJigStatus(KyJigStatusEnum(KyJigStatusRecycleBin | KyJigStatusToBeDeleted)));
    for (KyJig *jig : loaded) {
        const KyJigKey key = jig->createKey();
        if (keep.contains(key)) {
            ++kept;
            continue;
        }
        KyJigStatus newStatus(KyJigStatusHidden);
        for (const QFileInfo &file : effectiveFiles(jig)) {
            if (!mayDelete(file, key))
                continue;
            QFile::remove(file.absoluteFilePath());
            deleteDirIfEmpty(file.absoluteDir());
            newStatus = KyJigStatus(KyJigStatusDeleted);
        }
        setStatus(key, newStatus);
    }
    for (const KyJigKey &key : jigsInStatus(KyJigStatus(KyJigStatusRecycleBin))) {
        if (!keep.contains(key))
            setStatus(key, KyJigStatus(KyJigStatusToBeDeleted));
    }
    return kept;
}

void KyJigStatusRepository::load()
{
    decodeXml(readFromFile());
}

void KyJigStatusRepository::save()
{
    writeToFile(toXml());
}

QDomDocument KyJigStatusRepository::readFromFile()
{
    // No file yet is the normal first start; one that is there goes through
    // the loader, which refuses what the parser cannot survive.
    const QFileInfo file(saveFile());
    if (!file.exists())
        return QDomDocument();
    return KyXMLLoader::loadDocument(file);
}

void KyJigStatusRepository::writeToFile(const QDomDocument &document)
{
    // The table in memory stays the truth when the file cannot be written;
    // saveUTF8 leaves the previous file (and its backup) in place then.
    const QFileInfo target(saveFile());
    if (KyXMLBuilder::saveUTF8(document, target, nullptr))
        KyPlatformIndependent::notifyFileWritten(target);
    else
        qWarning() << "could not save design-element states to" << target.absoluteFilePath();
}

void KyJigStatusRepository::decodeXml(const QDomDocument &document)
{
    QMutexLocker locker(&m_statusLock);
    m_statuses.clear();
    const QDomElement root = document.firstChildElement(rootTag);
    for (QDomElement element = root.firstChildElement(elementTag); !element.isNull();
         element = element.nextSiblingElement(elementTag)) {
        m_statuses.insert(KyJigKey(element.firstChildElement(keyTag)),
                          KyJigStatus(element.firstChildElement(valueTag)));
    }
}

QDomDocument KyJigStatusRepository::toXml() const
{
    QDomDocument document;
    KyXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = KyXMLBuilder::buildRootElement(document, rootTag);
    for (const KyJigKey &key : keys()) {
        QDomElement element = KyXMLBuilder::buildDomElement(root, elementTag);
        QDomElement keyElement = KyXMLBuilder::buildDomElement(element, keyTag);
        key.toXML(keyElement);
        QDomElement valueElement = KyXMLBuilder::buildDomElement(element, valueTag);
        status(key).writeToXML(valueElement);
    }
    return document;
}

QString KyJigStatusRepository::saveFile() const
{
    const QString current = currentFilePath();
    const QString older = olderFilePath();
    if (QFileInfo::exists(older)) {
        // The older file goes only once its content is safe at the new place;
        // a current file that is already there wins and stays untouched.
        if (QFileInfo(current).isFile() || QFile::copy(older, current))
            QFile::remove(older);
        else
            qWarning() << "could not move design-element states from" << older << "to" << current;
    }
    return current;
}

QString KyJigStatusRepository::currentFilePath()
{
    return KyDirectoryConfig::instance()->resource(fileName, true);
}

QString KyJigStatusRepository::olderFilePath()
{
    return KyDirectoryConfig::instance()->programDataTAVPath(QStringLiteral("05.01.02/resources/") + fileName);
}

void KyJigStatusRepository::updateStatus(const KyJigKey &key, const KyJigStatus &status)
{
    QMutexLocker locker(&m_statusLock);
    if (status == KyJigStatusNone)
        m_statuses.remove(key);
    else
        m_statuses.insert(key, status);
}

QList<KyJigKey> KyJigStatusRepository::keys() const
{
    QMutexLocker locker(&m_statusLock);
    return m_statuses.keys();
}

QList<KyJigKey> KyJigStatusRepository::jigsInStatus(const KyJigStatus &status) const
{
    QList<KyJigKey> result;
    for (const KyJigKey &key : keys()) {
        if (this->status(key).hasStatus(status))
            result << key;
    }
    return result;
}

QList<KyJig *> KyJigStatusRepository::loadedJigsInStatus(const KyJigStatus &status) const
{
    QList<KyJig *> result;
    for (const KyJigKey &key : jigsInStatus(status)) {
        if (KyJig *jig = KyJigRegistry::instance()->find(key))
            result << jig->effectiveJigs();
        else
            qWarning().noquote() << "(not loaded):" << key.toString();
    }
    return result;
}

QList<QFileInfo> KyJigStatusRepository::effectiveFiles(KyJig *jig)
{
    QList<QFileInfo> files;
    for (const QFileInfo &file : jig->associatedFiles()) {
        if (file.exists() && file.isFile() && !files.contains(file))
            files << file;
    }
    return files;
}

QStringList KyJigStatusRepository::designElementFolders()
{
    const KyDirectoryConfig *config = KyDirectoryConfig::instance();
    return {config->resource(QString(), true), config->productsDir(true)};
}

bool KyJigStatusRepository::isInDesignElementFolder(const QString &resolvedPath)
{
    const QStringList folders = designElementFolders();
    return std::any_of(folders.cbegin(), folders.cend(), [&resolvedPath](const QString &folder) {
        return isBelow(resolvedPath, KyDirectoryConfig::resolvedPath(folder), true);
    });
}

bool KyJigStatusRepository::mayDelete(const QFileInfo &file, const KyJigKey &key)
{
    if (!KyDirectoryConfig::instance()->isLocatedInWritableArea(file.absoluteFilePath()))
        return false;
    const QString path = KyDirectoryConfig::resolvedPath(file.absoluteFilePath());
    if (path == KyDirectoryConfig::resolvedPath(currentFilePath()))
        return false;
    if (!key.sourceFile().isEmpty()
        && !isBelow(path, KyDirectoryConfig::resolvedPath(QFileInfo(key.sourceFile()).absolutePath()), true))
        return false;
    return isInDesignElementFolder(path);
}

bool KyJigStatusRepository::isDirEmpty(const QDir &dir)
{
    return dir.count() == 2 || dir.absolutePath().contains(QLatin1String("SVGCalendars"));
}

void KyJigStatusRepository::deleteDirIfEmpty(const QDir &dir)
{
    if (!isDirEmpty(dir))
        return;
    const QString path = KyDirectoryConfig::resolvedPath(dir.absolutePath());
    if (!isInDesignElementFolder(path))
        return;
    QDir parent(dir);
    if (parent.cdUp())
        parent.rmdir(dir.dirName());
}
