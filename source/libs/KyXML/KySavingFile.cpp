#include "KySavingFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String kSavingSuffix(".saving");
const QLatin1String kBackupSuffix(".backup");
const int kTokenLength = 16;

QString temporaryPrefix(const QFileInfo &target)
{
    QString name = target.fileName();
    // Room for the dot, the token and the suffix within the 255 bytes a name
    // may have; a long name keeps its start and gets a digest of the whole.
    if (QFile::encodeName(name).size() > 200) {
        const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
        name = name.left(40) + QLatin1Char('~') + QString::fromLatin1(digest.left(kTokenLength));
    }
    return QStringLiteral(".") + name + QLatin1Char('.');
}

QString newToken()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(kTokenLength, QLatin1Char('0'));
}

QString temporaryPath(const QFileInfo &target, const QString &token, QLatin1String suffix)
{
    return target.absolutePath() + QLatin1Char('/') + temporaryPrefix(target) + token + suffix;
}

bool sameFile(int fd, const QByteArray &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

int lockFile(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

KySavingFile::~KySavingFile()
{
    release();
}

void KySavingFile::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool KySavingFile::create(const QFileInfo &target)
{
    release();
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString token = newToken();
        m_path = temporaryPath(target, token, kSavingSuffix);
        m_backupLinkPath = temporaryPath(target, token, kBackupSuffix);
        const QByteArray encoded = QFile::encodeName(m_path);
        m_fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // A file system without locks still saves; only its leftovers are
        // never recognised as such.
        if (lockFile(m_fd, LOCK_EX) == 0 && !sameFile(m_fd, encoded)) {
            release();
            continue;
        }
        return true;
    }
    return false;
}

void KySavingFile::removeAbandoned(const QFileInfo &target)
{
    const QString prefix = temporaryPrefix(target);
    QSet<QString> tokens;
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QString name = QFileInfo(entries.next()).fileName();
        if (!name.startsWith(prefix))
            continue;
        const QString rest = name.mid(prefix.size());
        const QString token = rest.left(kTokenLength);
        const QString suffix = rest.mid(kTokenLength);
        const bool isToken = token.size() == kTokenLength
            && std::all_of(token.begin(), token.end(), [](QChar c) {
                   return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
               });
        if (isToken && (suffix == kSavingSuffix || suffix == kBackupSuffix))
            tokens.insert(token);
    }
    for (const QString &token : qAsConst(tokens)) {
        const QByteArray saving = QFile::encodeName(temporaryPath(target, token, kSavingSuffix));
        const QByteArray backup = QFile::encodeName(temporaryPath(target, token, kBackupSuffix));
        const int fd = ::open(saving.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            if (errno == ENOENT)
                ::unlink(backup.constData());
            continue;
        }
        if (lockFile(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, saving)) {
            ::unlink(backup.constData());
            ::unlink(saving.constData());
        }
        ::close(fd);
    }
}

