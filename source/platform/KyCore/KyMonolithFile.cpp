#include "KyMonolithFile.h"

#include <QDir>
#include <QFileInfo>

QUrl KyMonolithFile::externalize(const QUrl &url)
{
    if (!url.isLocalFile())
        return url;
    return isMonolithPath(url.toLocalFile()) ? QUrl() : url;
}

bool KyMonolithFile::isMonolithPath(const QString &path)
{
    QString ancestor = QFileInfo(QDir::cleanPath(QDir(path).absolutePath())).path();
    for (;;) {
        const QFileInfo info(ancestor);
        if (info.isFile())
            return true;
        if (info.isDir() || info.isRoot())
            return false;
        const QString parent = info.path();
        if (parent == ancestor)
            return false;
        ancestor = parent;
    }
}
