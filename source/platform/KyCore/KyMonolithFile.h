#pragma once

#include "kycore_export.h"

#include <QString>
#include <QUrl>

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
    // A URL that can be opened directly as a local file: a local file's URL
    // as it is; URLs of other schemes unchanged. An entry inside a container
    // cannot be opened directly, and no container format is known here: it
    // gives the empty URL, so the caller fails cleanly instead of reading
    // the container as the entry.
    static QUrl externalize(const QUrl &url);
};
