#pragma once

#include "kycore_export.h"

#include <QString>

// Project containers: one file on disk that holds a whole folder tree.
// Paths below such a file ("album.mono/pages/1.xml") name entries inside it
// and cannot be opened as plain files.
class KYCORE_EXPORT KyMonolithFile
{
public:
    // True when a leading part of the absolute path is an existing regular
    // file: on a real file system a file cannot hold others, so the rest of
    // the path can only lie inside a container.
    static bool isMonolithPath(const QString &path);
};
