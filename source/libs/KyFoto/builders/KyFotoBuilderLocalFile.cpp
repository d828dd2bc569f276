#include "KyFotoBuilderLocalFile.h"

#include "KyImageFileHandler.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

KyFotoBuilderLocalFile::~KyFotoBuilderLocalFile() = default;

bool KyFotoBuilderLocalFile::canHandle(const QUrl &url) const
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo file(url.toLocalFile());
    if (file.isDir())
        return true;
    return file.isFile() && isSupportedFormat(file);
}

bool KyFotoBuilderLocalFile::isSupportedFormat(const QFileInfo &file) const
{
    return KyMediaLoader::instance()->hasSupportedMediaFormat(KyMediaDescriptor(file));
}

KyFotoList KyFotoBuilderLocalFile::buildFotos(const QUrl &url) const
{
    if (!canHandle(url))
        return {};
    const QFileInfo file(url.toLocalFile());
    if (!file.isDir())
        return {KyFoto(file)};
    KyFotoList fotos;
    const QStringList paths = KyImageFileHandler::getSupportedFilesInDirectory(QDir(file.absoluteFilePath()), false);
    for (const QString &path : paths)
        fotos << KyFoto(QFileInfo(path));
    return fotos;
}

KyFotoList KyFotoBuilderLocalFile::buildFotosRecursively(const KyFotoSourceNode &node) const
{
    return buildFotosRecursivelyWithTracking(node, 0, nullptr);
}

KyFotoList KyFotoBuilderLocalFile::buildFotosRecursivelyWithTracking(const KyFotoSourceNode &node, int expected,
                                                                     const QAtomicInt *current) const
{
    if (!canHandle(node.url()))
        return {};
    const QFileInfo folder(node.url().toLocalFile());
    if (!folder.isDir())
        return {};
    const QStringList paths = KyImageFileHandler::getSupportedFilesInDirectory(QDir(folder.absoluteFilePath()),
                                                                               true, expected, current);
    KyFotoList fotos;
    for (const QString &path : paths) {
        if (current && current->loadRelaxed() != expected)
            return fotos;
        fotos << KyFoto(QFileInfo(path));
    }
    return fotos;
}

QList<KyFotoSourceNode> KyFotoBuilderLocalFile::buildSourceNodes(const KyFotoSourceNode &node, bool recursive) const
{
    if (!canHandle(node.url()))
        return {};
    const QFileInfo folder(node.url().toLocalFile());
    if (!folder.isDir())
        return {};
    return buildSourceNodesFromDir(QDir(folder.absoluteFilePath()), recursive);
}

QList<KyFotoSourceNode> KyFotoBuilderLocalFile::buildSourceNodesFromDir(const QDir &folder, bool recursive) const
{
    QList<KyFotoSourceNode> nodes;
    QSet<QString> entered{QFileInfo(folder.absolutePath()).canonicalFilePath()};
    appendSourceNodes(folder, recursive, entered, nodes);
    return nodes;
}

void KyFotoBuilderLocalFile::appendSourceNodes(const QDir &folder, bool recursive, QSet<QString> &entered,
                                               QList<KyFotoSourceNode> &nodes) const
{
    // A QDir made from a path sorts by name ignoring case.
    const QDir listing(folder.absolutePath());
    const QFileInfoList subFolders = listing.entryInfoList(QDir::AllDirs | QDir::NoDot | QDir::NoDotDot);
    for (const QFileInfo &subFolder : subFolders) {
        const QDir dir(subFolder.absoluteFilePath());
        nodes << KyFotoSourceNode(dir);
        if (!recursive)
            continue;
        const QString canonical = subFolder.canonicalFilePath();
        if (canonical.isEmpty() || entered.contains(canonical))
            continue;
        entered.insert(canonical);
        appendSourceNodes(dir, recursive, entered, nodes);
    }
}

QString KyFotoBuilderLocalFile::createAlbumName(const QUrl &url) const
{
    if (!canHandle(url))
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString KyFotoBuilderLocalFile::createConcatenatedAlbumName(const QUrl &first, const QUrl &second) const
{
    if (!canHandle(first) || !canHandle(second))
        return {};
    if (first == second)
        return createAlbumName(second);
    const QString separator = QStringLiteral(" - ");
    QString firstPath = first.toLocalFile();
    firstPath.replace(QLatin1Char('/'), separator);
    QString secondPath = second.toLocalFile();
    secondPath.replace(QLatin1Char('/'), separator);
    secondPath.remove(firstPath, Qt::CaseSensitive);
    QString name = createAlbumName(first) + secondPath;
    if (name.startsWith(separator))
        name.remove(0, separator.size());
    return name;
}

KyFotoSourceNode KyFotoBuilderLocalFile::findBestMatchingSource(const KyFotoList &fotos) const
{
    const KyFotoList handleable = reduceListToHandleable(fotos);
    QHash<QString, int> counts;
    QStringList folders;
    for (const KyFoto &foto : handleable) {
        const QString folder = QFileInfo(foto.url().toLocalFile()).absolutePath();
        if (!counts.contains(folder))
            folders << folder;
        ++counts[folder];
    }
    QString best;
    int bestCount = 0;
    for (const QString &folder : qAsConst(folders)) {
        if (counts.value(folder) > bestCount) {
            best = folder;
            bestCount = counts.value(folder);
        }
    }
    return best.isEmpty() ? KyFotoSourceNode() : KyFotoSourceNode(QDir(best));
}

KyFotoSourceNode KyFotoBuilderLocalFile::findBiggestMatchingSource(const KyFoto &foto) const
{
    const QUrl url = foto.url();
    if (!url.isLocalFile())
        return {};
    return KyFotoSourceNode(QDir(QFileInfo(url.toLocalFile()).absolutePath()));
}

bool KyFotoBuilderLocalFile::isAvailable(const KyFoto &foto) const
{
    const QUrl url = foto.url();
    return url.isLocalFile() && QFileInfo::exists(url.toLocalFile());
}
