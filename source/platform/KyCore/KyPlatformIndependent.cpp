#include "KyPlatformIndependent.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {

bool matchesAnyPattern(const QList<QRegularExpression> &patterns, const QString &name)
{
    return patterns.isEmpty()
        || std::any_of(patterns.cbegin(), patterns.cend(),
                       [&name](const QRegularExpression &pattern) { return pattern.match(name).hasMatch(); });
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // /proc files report no size; none of those read here is long.
    return file.read(1 << 20);
}

quint64 machineMemoryKiB(const QString &root)
{
    for (const QByteArray &line : readSmallFile(root + QStringLiteral("/proc/meminfo")).split('\n')) {
        if (line.startsWith("MemTotal:")) {
            const QList<QByteArray> fields = line.mid(9).simplified().split(' ');
            bool ok = false;
            const quint64 value = fields.value(0).toULongLong(&ok);
            return ok ? value : 0;
        }
    }
    return 0;
}

struct CgroupMount
{
    QString mountRoot;
    QString mountPoint;
};

// The control-group folder of this process for one hierarchy, below root.
QString cgroupFolder(const QString &root, const CgroupMount &mount, const QString &cgroupPath)
{
    QString relative;
    if (mount.mountRoot == QLatin1String("/"))
        relative = cgroupPath;
    else if (cgroupPath == mount.mountRoot || cgroupPath.startsWith(mount.mountRoot + QLatin1Char('/')))
        relative = cgroupPath.mid(mount.mountRoot.size());
    // A path outside the mounted part (another namespace's view) leaves the
    // mount point itself, which a container sees as its own group.
    const QString base = QDir::cleanPath(root + mount.mountPoint);
    const QString folder = QDir::cleanPath(base + QLatin1Char('/') + relative);
    const bool inside = folder == base || folder.startsWith(base + QLatin1Char('/'));
    return inside && QFileInfo(folder).isDir() ? folder : base;
}

// The smallest limit in the file named limitFile from folder up to the
// mount point; 0 for none. Limits apply along the whole path.
quint64 smallestLimitBytes(const QString &folder, const QString &mountPoint, const QString &limitFile)
{
    quint64 smallest = 0;
    QString current = folder;
    for (;;) {
        bool ok = false;
        const quint64 value = readSmallFile(current + QLatin1Char('/') + limitFile).trimmed().toULongLong(&ok);
        // "max" (v2) does not parse; v1 writes a huge number for no limit,
        // which the machine's memory undercuts anyway.
        if (ok && value > 0 && (smallest == 0 || value < smallest))
            smallest = value;
        if (current.size() <= mountPoint.size())
            break;
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    return smallest;
}

quint64 cgroupLimitBytes(const QString &root)
{
    QString v2Path;
    QString v1Path;
    bool hasV1 = false;
    for (const QByteArray &raw : readSmallFile(root + QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const int first = line.indexOf(QLatin1Char(':'));
        const int second = first < 0 ? -1 : line.indexOf(QLatin1Char(':'), first + 1);
        if (second < 0)
            continue;
        const QString controllers = line.mid(first + 1, second - first - 1);
        const QString path = line.mid(second + 1);
        if (line.leftRef(first) == QLatin1String("0") && controllers.isEmpty())
            v2Path = path;
        else if (controllers.split(QLatin1Char(',')).contains(QLatin1String("memory"))) {
            v1Path = path;
            hasV1 = true;
        }
    }

    CgroupMount v2Mount{QStringLiteral("/"), QStringLiteral("/sys/fs/cgroup")};
    CgroupMount v1Mount{QStringLiteral("/"), QStringLiteral("/sys/fs/cgroup/memory")};
    bool v2Mounted = false;
    bool v1Mounted = false;
    for (const QByteArray &raw : readSmallFile(root + QStringLiteral("/proc/self/mountinfo")).split('\n')) {
        const int separator = raw.indexOf(" - ");
        if (separator < 0)
            continue;
        const QList<QByteArray> fields = raw.left(separator).split(' ');
        const QList<QByteArray> tail = raw.mid(separator + 3).split(' ');
        if (fields.size() < 5 || tail.size() < 3)
            continue;
        const CgroupMount mount{QString::fromUtf8(fields[3]), QString::fromUtf8(fields[4])};
        if (tail[0] == "cgroup2" && !v2Mounted) {
            v2Mount = mount;
            v2Mounted = true;
        } else if (tail[0] == "cgroup" && tail[2].split(',').contains("memory") && !v1Mounted) {
            v1Mount = mount;
            v1Mounted = true;
        }
    }

    quint64 limit = 0;
    const auto consider = [&limit](quint64 value) {
        if (value > 0 && (limit == 0 || value < limit))
            limit = value;
    };
    if (!v2Path.isNull()) {
        const QString folder = cgroupFolder(root, v2Mount, v2Path);
        consider(smallestLimitBytes(folder, QDir::cleanPath(root + v2Mount.mountPoint), QStringLiteral("memory.max")));
    }
    if (hasV1) {
        const QString folder = cgroupFolder(root, v1Mount, v1Path);
        consider(smallestLimitBytes(folder, QDir::cleanPath(root + v1Mount.mountPoint),
                                    QStringLiteral("memory.limit_in_bytes")));
    }
    return limit;
}

} // namespace

KyPlatformIndependent::KyPlatformIndependent() = default;

QStringList KyPlatformIndependent::getFilesInDirectory(const QString &dir, const QStringList &wildcards,
                                                       bool recursive)
{
    return getFilesInDirectory(dir, wildcards,
                               recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags, 0,
                               nullptr);
}

QStringList KyPlatformIndependent::getFilesInDirectory(const QString &dir, const QStringList &wildcards,
                                                       QDirIterator::IteratorFlags flags, int expected,
                                                       const QAtomicInt *current)
{
    const QList<QRegularExpression> patterns = wildCards2regularExpressions(wildcards);
    QStringList files;
    // Qt's iterator remembers the folders it entered through links by their
    // canonical path, so a link cycle is entered once.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, flags);
    while (it.hasNext()) {
        if (current && current->loadRelaxed() != expected)
            return {};
        it.next();
        if (matchesAnyPattern(patterns, it.fileName()))
            files << it.fileInfo().absoluteFilePath();
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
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

void KyPlatformIndependent::beginFolderUse(const QUrl &folder)
{
    QMutexLocker locker(&m_mutex);
    ++m_foldersInUse[folder.toString(QUrl::StripTrailingSlash)];
}

void KyPlatformIndependent::endFolderUse(const QUrl &folder)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_foldersInUse.find(folder.toString(QUrl::StripTrailingSlash));
    if (found != m_foldersInUse.end() && --found.value() <= 0)
        m_foldersInUse.erase(found);
}

bool KyPlatformIndependent::isFolderInUse(const QUrl &folder) const
{
    QMutexLocker locker(&m_mutex);
    return m_foldersInUse.contains(folder.toString(QUrl::StripTrailingSlash));
}

// Permission bits say too little (root, read-only mounts, ACLs): only a file
// that was really made proves it.
bool KyPlatformIndependent::isWritableFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    QTemporaryFile probe(QDir(path).absoluteFilePath(QStringLiteral(".writable-XXXXXX")));
    return probe.open();
}

QString KyPlatformIndependent::defaultPicturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

quint64 KyPlatformIndependent::installedMemoryKiB() const
{
    return installedMemoryKiB(QString());
}

quint64 KyPlatformIndependent::installedMemoryKiB(const QString &root)
{
    const quint64 machine = machineMemoryKiB(root);
    const quint64 limit = cgroupLimitBytes(root) / 1024;
    if (limit > 0 && (machine == 0 || limit < machine))
        return limit;
    return machine;
}

QString KyPlatformIndependent::ffprobe(const QFileInfo &file, const QStringList &arguments, int timeoutMs) const
{
    if (!file.isFile())
        return {};
    QProcess process;
    process.setProgram(ffprobeProgram());
    // An absolute path starts with "/", so the program can never take the
    // file for an option.
    process.setArguments(QStringList(arguments) << file.absoluteFilePath());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return {};
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void KyPlatformIndependent::setFfprobeProgram(const QString &program)
{
    QMutexLocker lock(&m_mutex);
    m_ffprobeProgram = program;
}

QString KyPlatformIndependent::ffprobeProgram() const
{
    QMutexLocker lock(&m_mutex);
    return m_ffprobeProgram.isEmpty() ? QStringLiteral("ffprobe") : m_ffprobeProgram;
}

void KyPlatformIndependent::pause(int msecs) const
{
    if (msecs > 0)
        QThread::msleep(ulong(msecs));
}
