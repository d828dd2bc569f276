#include "KyImageFileHandler.h"

#include "KyMediaFormatList.h"
#include "KyMediaLoader.h"
#include "KyPlatformIndependent.h"

#include <QDir>
#include <QDirIterator>

QStringList KyImageFileHandler::getSupportedFilesInDirectory(const QDir &folder, bool recursive, int expected,
                                                             const QAtomicInt *current)
{
    const QStringList filters = KyMediaLoader::instance()->supportedMediaFormats().fileExtensionFilters();
    QDirIterator::IteratorFlags flags = QDirIterator::NoIteratorFlags;
    if (recursive)
        flags = QDirIterator::Subdirectories | QDirIterator::FollowSymlinks;
    return KyPlatformIndependent::getFilesInDirectory(folder.absolutePath(), filters, flags, expected, current);
}
