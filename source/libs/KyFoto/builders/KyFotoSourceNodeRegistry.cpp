#include "KyFotoSourceNodeRegistry.h"

#include "KyFotoSourceNode.h"
#include "KyImageFileHandler.h"

#include <QDir>
#include <QFileInfo>

KyFotoSourceNodeRegistry::~KyFotoSourceNodeRegistry() = default;

bool KyFotoSourceNodeRegistry::containsFoto(const KyFotoSourceNode &node, const KyFoto &foto) const
{
    if (!node.isValid() || !node.url().isLocalFile() || !foto.isLocalFile())
        return false;
    const QString folder = QDir(node.url().toLocalFile()).absolutePath();
    return QFileInfo(foto.localFilePath()).absolutePath() == folder;
}

KyFotoList KyFotoSourceNodeRegistry::containedPhotos(const KyFotoSourceNode &node) const
{
    if (!node.isValid() || !node.url().isLocalFile())
        return {};
    return KyFotoList(KyImageFileHandler::getSupportedFilesInDirectory(QDir(node.url().toLocalFile()), false));
}
