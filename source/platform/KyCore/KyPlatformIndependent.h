#pragma once

#include "kycore_export.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

// Operating-system queries behind one interface.
class KYCORE_EXPORT KyPlatformIndependent
{
public:
    // Absolute paths of the files in dir (and below it when recursive) whose
    // names match one of the wildcards, case-insensitively; every file for
    // no wildcards. Sorted. Symbolic links to folders are not followed.
    static QStringList getFilesInDirectory(const QString &dir, const QStringList &wildcards, bool recursive);
    // "*.xml" style patterns as anchored, case-insensitive expressions.
    static QList<QRegularExpression> wildCards2regularExpressions(const QStringList &wildcards);

    // Whether the file may be written in place, i.e. its folder is writable.
    static bool mayWriteDirectly(const QFileInfo &file);
    // Windows tells its shell about a written file; Linux has no such notification.
    static void notifyFileWritten(const QFileInfo &file);
};
