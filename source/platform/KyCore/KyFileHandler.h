#pragma once

#include "kycore_export.h"

#include <QString>
#include <QStringList>

class KyErrorHistory;

// Small file helpers shared by the libraries.
class KYCORE_EXPORT KyFileHandler
{
public:
    // True when path lies strictly inside folder (at any depth). Both are
    // made absolute, cleaned and resolved through symbolic links as far as
    // they exist, so "folder/../elsewhere" and links pointing outside do not
    // count as inside.
    static bool isInFolder(const QString &path, const QString &folder);

    // Copies a file. An existing target is replaced only with overwrite set;
    // otherwise the copy fails and the target stays as it was.
    static bool copyFile(const QString &from, const QString &to, bool overwrite);
    // True when the file no longer exists afterwards.
    static bool removeFile(const QString &path);
    // Creates the folder with its parents; true when it exists afterwards.
    static bool ensureDirectory(const QString &path);
    // The same; a folder that cannot be made is recorded in the history,
    // which may be null.
    static bool mkPath(const QString &path, KyErrorHistory *history);
    // The lines of a text file without their line ends, read as UTF-8 (a
    // byte order mark selects UTF-16 or UTF-32 instead). A file that cannot
    // be opened gives no lines.
    static QStringList readTextFile(const QString &path);
};
