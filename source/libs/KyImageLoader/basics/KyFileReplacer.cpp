#include "KyFileReplacer.h"

#include "KySavingFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool replacerWriteAll(int fd, const QByteArray &bytes)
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

bool KyFileReplacer::replace(const QString &path, const QByteArray &bytes)
{
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath());
    KySavingFile::removeAbandoned(target);

    // Locked until the rename is done.
    KySavingFile saving;
    if (!saving.create(target)) {
        qWarning().noquote() << QStringLiteral("cannot write beside %1: %2")
                                    .arg(target.absoluteFilePath(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
    const QByteArray temporary = QFile::encodeName(saving.path());
    struct stat old;
    const bool keepMode = ::stat(targetPath.constData(), &old) == 0;
    const bool done = (!keepMode || ::fchmod(saving.handle(), old.st_mode & 07777) == 0)
        && replacerWriteAll(saving.handle(), bytes) && ::rename(temporary.constData(), targetPath.constData()) == 0;
    if (!done) {
        qWarning().noquote() << QStringLiteral("cannot replace %1: %2")
                                    .arg(target.absoluteFilePath(), QString::fromLocal8Bit(std::strerror(errno)));
        ::unlink(temporary.constData());
    }
    return done;
}
