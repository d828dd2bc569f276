#include "KyCTimeHandlerLinux.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

const char *const KyCTimeHandlerLinux::attributeName = "user.ky.creationtime";

QDateTime KyCTimeHandlerLinux::readCTime(const QString &path) const
{
    const QDateTime carried = readCarriedTime(path);
    if (carried.isValid())
        return carried;
    // statx's birth time; invalid where the file system keeps none.
    return QFileInfo(path).birthTime();
}

void KyCTimeHandlerLinux::writeCTime(const QString &path, const QDateTime &time) const
{
    // An unreadable source time would otherwise be stored as a date that
    // looks real.
    if (!time.isValid() || path.isEmpty())
        return;
#ifdef Q_OS_LINUX
    const QByteArray value = time.toUTC().toString(Qt::ISODateWithMs).toLatin1();
    // Without XATTR_CREATE or XATTR_REPLACE: set it whether it exists or not.
    // A missing path fails here and creates nothing.
    ::setxattr(QFile::encodeName(path).constData(), attributeName, value.constData(), size_t(value.size()), 0);
#endif
}

QDateTime KyCTimeHandlerLinux::readCarriedTime(const QString &path)
{
#ifdef Q_OS_LINUX
    if (path.isEmpty())
        return QDateTime();
    // A time needs 24 characters; a longer value was not written by us and
    // fails with ERANGE.
    char buffer[64];
    const ssize_t length = ::getxattr(QFile::encodeName(path).constData(), attributeName, buffer, sizeof buffer);
    if (length <= 0)
        return QDateTime();
    const QDateTime time =
        QDateTime::fromString(QString::fromLatin1(buffer, int(length)), Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
#else
    Q_UNUSED(path)
    return QDateTime();
#endif
}
