#include "KyPlatformIndependent.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

QStringList KyPlatformIndependent::getFilesInDirectory(const QString &dir, const QStringList &wildcards,
                                                       bool recursive)
{
    const QList<QRegularExpression> patterns = wildCards2regularExpressions(wildcards);
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        const bool matches = patterns.isEmpty()
            || std::any_of(patterns.cbegin(), patterns.cend(),
                           [&name](const QRegularExpression &pattern) { return pattern.match(name).hasMatch(); });
        if (matches)
            files << it.fileInfo().absoluteFilePath();
    }
    std::sort(files.begin(), files.end());
    return files;
}

QList<QRegularExpression> KyPlatformIndependent::wildCards2regularExpressions(const QStringList &wildcards)
{
    QList<QRegularExpression> expressions;
    for (const QString &wildcard : wildcards) {
        expressions << QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard),
                                          QRegularExpression::CaseInsensitiveOption);
    }
    return expressions;
}

bool KyPlatformIndependent::mayWriteDirectly(const QFileInfo &file)
{
    return QFileInfo(file.absolutePath()).isWritable();
}

void KyPlatformIndependent::notifyFileWritten(const QFileInfo &)
{
}
