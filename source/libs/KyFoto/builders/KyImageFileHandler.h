#pragma once

#include "kyfoto_export.h"

#include <QAtomicInt>
#include <QStringList>

class QDir;

// Finds the files of a folder that the image and video loaders can read.
class KYFOTO_EXPORT KyImageFileHandler
{
public:
    // Absolute paths, sorted; with recursive the sub-folders at any depth
    // too, links to folders followed, each folder entered once so that link
    // cycles end. While current is not null and differs from expected the
    // listing stops and gives an empty list.
    static QStringList getSupportedFilesInDirectory(const QDir &folder, bool recursive, int expected = 0,
                                                    const QAtomicInt *current = nullptr);
};
