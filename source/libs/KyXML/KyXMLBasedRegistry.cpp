#include "KyXMLBasedRegistry.h"

#include "KyFileHandler.h"
#include "KyFileSystemWatcher.h"
#include "KyPlatformIndependent.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

KyXMLBasedRegistry::KyXMLBasedRegistry(const QString &fileSuffix, bool uniqueFileNames)
    : m_fileSuffix(fileSuffix.toLower())
    , m_uniqueFileNames(uniqueFileNames)
{
    // Whichever thread builds a registry, it belongs to the main thread.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

KyXMLBasedRegistry::~KyXMLBasedRegistry() = default;

void KyXMLBasedRegistry::init()
{
    if (m_initialized)
        return;
    m_initialized = true;
    loadFiles(supervisedFiles(m_uniqueFileNames), true);

    KyFileSystemWatcher *watcher = KyFileSystemWatcher::instance();
    // The watcher reports only what it was asked to watch.
    const QList<QDir> directories = supervisedDirectories();
    for (const QDir &directory : directories)
        watcher->watchDirectory(directory.absolutePath());
    connect(watcher, &KyFileSystemWatcher::filesChanged, this, &KyXMLBasedRegistry::readChangedFiles,
            Qt::DirectConnection);
}

QStringList KyXMLBasedRegistry::nameFilter() const
{
    return {QStringLiteral("*.") + m_fileSuffix};
}

QList<QFileInfo> KyXMLBasedRegistry::supervisedFiles(bool uniqueFileNames) const
{
    const QStringList filters = nameFilter();
    const QList<QDir> directories = supervisedDirectories();
    QList<QFileInfo> files;
    QHash<QString, int> indexOfName;
    for (const QDir &directory : directories) {
        const QStringList paths = KyPlatformIndependent::getFilesInDirectory(directory.absolutePath(), filters, true);
        for (const QString &path : paths) {
            const QFileInfo file(path);
            if (!uniqueFileNames) {
                files.append(file);
                continue;
            }
            const auto known = indexOfName.constFind(file.fileName());
            if (known == indexOfName.constEnd()) {
                indexOfName.insert(file.fileName(), files.size());
                files.append(file);
            } else if (file.lastModified() > files.at(known.value()).lastModified()) {
                files[known.value()] = file;
            }
        }
    }
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &left, const QFileInfo &right) {
        const QString leftPath = left.absoluteFilePath();
        const QString rightPath = right.absoluteFilePath();
        if (leftPath.size() != rightPath.size())
            return leftPath.size() < rightPath.size();
        return QString::compare(leftPath, rightPath, Qt::CaseInsensitive) > 0;
    });
    return files;
}

bool KyXMLBasedRegistry::concernsRegistry(const QFileInfo &file) const
{
    if (file.suffix().toLower() != m_fileSuffix || !file.exists())
        return false;
    const QList<QDir> directories = supervisedDirectories();
    return std::any_of(directories.cbegin(), directories.cend(), [&file](const QDir &directory) {
        return KyFileHandler::isInFolder(file.absoluteFilePath(), directory.absolutePath());
    });
}

bool KyXMLBasedRegistry::loadFiles(const QList<QFileInfo> &files, bool firstLoad)
{
    bool takenIn = false;
    for (const QFileInfo &file : files) {
        if (!firstLoad && !concernsRegistry(file))
            continue;
        if (parseXML(file, !firstLoad))
            takenIn = true;
    }
    return takenIn;
}

bool KyXMLBasedRegistry::loadFiles(const QStringList &paths, bool firstLoad)
{
    QList<QFileInfo> files;
    files.reserve(paths.size());
    for (const QString &path : paths)
        files.append(QFileInfo(path));
    return loadFiles(files, firstLoad);
}

QStringList KyXMLBasedRegistry::readChangedFiles(const QStringList &theFilenames)
{
    const QList<QRegularExpression> expressions = KyPlatformIndependent::wildCards2regularExpressions(nameFilter());
    QStringList kept;
    if (expressions.isEmpty()) {
        kept = theFilenames;
    } else {
        for (const QString &path : theFilenames) {
            // Wildcards describe file names; their "*" does not cross a "/".
            const QString name = QFileInfo(path).fileName();
            for (const QRegularExpression &expression : expressions) {
                if (expression.match(name).hasMatch())
                    kept.append(path);
            }
        }
    }
    if (loadFiles(kept, false))
        Q_EMIT reloaded();
    return kept;
}
