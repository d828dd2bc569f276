#include "KyFileReplacer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String kReplacerSuffix(".kysaving");

QString replacerPrefix(const QString &targetFileName)
{
    return QLatin1Char('.') + targetFileName + QLatin1Char('.');
}

// The open file is still the one at the path: the name was not replaced
// between opening and locking.
bool replacerSameFile(int fd, const QByteArray &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

void removeAbandonedReplacements(const QDir &folder, const QString &targetFileName)
{
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!KyFileReplacer::isTemporaryOf(name, targetFileName))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A lock that is free belongs to nobody: its writer died.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && replacerSameFile(fd, path))
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return ::fsync(fd) == 0;
}

} // namespace

bool KyFileReplacer::isTemporaryOf(const QString &fileName, const QString &targetFileName)
{
    const QString prefix = replacerPrefix(targetFileName);
    return fileName.size() > prefix.size() + kReplacerSuffix.size() && fileName.startsWith(prefix)
        && fileName.endsWith(kReplacerSuffix);
}

bool KyFileReplacer::replace(const QString &path, const QByteArray &bytes)
{
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath());
    const QDir folder = target.absoluteDir();
    removeAbandonedReplacements(folder, target.fileName());

    mode_t mode = 0666;
    struct stat old;
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
    const bool existed = ::stat(targetPath.constData(), &old) == 0;
    if (existed)
        mode = old.st_mode & 07777;

    const QString token = QString::number(QRandomGenerator::global()->generate64(), 36);
    const QByteArray temporary =
        QFile::encodeName(folder.filePath(replacerPrefix(target.fileName()) + token + kReplacerSuffix));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        qWarning().noquote() << QStringLiteral("cannot write beside %1: %2")
                                    .arg(target.absoluteFilePath(), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // Held until the rename, so that a replacement of the same target in
    // another process leaves this file alone.
    bool done = ::flock(fd, LOCK_EX) == 0 && (!existed || ::fchmod(fd, mode) == 0) && writeAll(fd, bytes)
        && ::rename(temporary.constData(), targetPath.constData()) == 0;
    if (!done) {
        qWarning().noquote() << QStringLiteral("cannot replace %1: %2")
                                    .arg(target.absoluteFilePath(), QString::fromLocal8Bit(strerror(errno)));
        ::unlink(temporary.constData());
    }
    ::close(fd);
    return done;
}
