#include "KyFileHandler.h"

#include "KyErrorHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
// The canonical form of the longest existing leading part, then the rest as
// written: a path not yet created still resolves through the links above it.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QDir().absoluteFilePath(path));
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int cut = existing.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            return QDir::cleanPath(existing + rest);
        rest.prepend(existing.mid(cut));
        existing.truncate(cut);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}
} // namespace

bool KyFileHandler::isInFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString inner = resolved(path);
    QString outer = resolved(folder);
    if (!outer.endsWith(QLatin1Char('/')))
        outer += QLatin1Char('/');
    return inner.startsWith(outer) && inner.size() > outer.size();
}

bool KyFileHandler::copyFile(const QString &from, const QString &to, bool overwrite)
{
    if (!QFileInfo(from).isFile())
        return false;
    if (QFileInfo::exists(to)) {
        if (!overwrite || !QFile::remove(to))
            return false;
    }
    return QFile::copy(from, to);
}

bool KyFileHandler::removeFile(const QString &path)
{
    QFile::remove(path);
    return !QFileInfo::exists(path);
}

bool KyFileHandler::ensureDirectory(const QString &path)
{
    return QDir().mkpath(path);
}

bool KyFileHandler::mkPath(const QString &path, KyErrorHistory *history)
{
    if (!path.isEmpty() && QDir().mkpath(path))
        return true;
    if (history)
        history->append(KyErrorType::FileNotWritable, path);
    return false;
}

QStringList KyFileHandler::readTextFile(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line);
    return lines;
}
