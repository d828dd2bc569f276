#include "KyFileSystemWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace {
const int batchIntervalMs = 100;

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

KyFileSystemWatcher::KyFileSystemWatcher()
{
    // Members are not children: moveToThread takes the watcher and the timer along.
    m_watcher.setParent(this);
    m_batchTimer.setParent(this);
    m_batchTimer.setSingleShot(true);
    m_batchTimer.setInterval(batchIntervalMs);
    connect(&m_batchTimer, &QTimer::timeout, this, &KyFileSystemWatcher::flush);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &KyFileSystemWatcher::onFileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &KyFileSystemWatcher::onDirectoryChanged);
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

void KyFileSystemWatcher::runInOwnThread(std::function<void()> call)
{
    if (QThread::currentThread() == thread())
        call();
    else
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void KyFileSystemWatcher::watchFile(const QString &path)
{
    const QString file = absolute(path);
    runInOwnThread([this, file] {
        m_watchedFiles.insert(file);
        m_watcher.addPath(file);
    });
}

void KyFileSystemWatcher::watchDirectory(const QString &path)
{
    const QString directory = absolute(path);
    runInOwnThread([this, directory] {
        const Snapshot snapshot = takeSnapshot(directory);
        m_snapshots.insert(directory, snapshot);
        m_watcher.addPath(directory);
        watchEntries(snapshot);
    });
}

void KyFileSystemWatcher::unwatch(const QString &path)
{
    const QString target = absolute(path);
    runInOwnThread([this, target] {
        m_watchedFiles.remove(target);
        const Snapshot entries = m_snapshots.take(target);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (!m_watchedFiles.contains(it.key()))
                m_watcher.removePath(it.key());
        }
        m_watcher.removePath(target);
    });
}

KyFileSystemWatcher::Snapshot KyFileSystemWatcher::takeSnapshot(const QString &directory)
{
    Snapshot snapshot;
    const QFileInfoList entries =
        QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        snapshot.insert(entry.absoluteFilePath(), FileState{entry.size(), entry.lastModified()});
    return snapshot;
}

void KyFileSystemWatcher::watchEntries(const Snapshot &snapshot)
{
    const QStringList watched = m_watcher.files();
    QStringList missing;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        if (!watched.contains(it.key()))
            missing << it.key();
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

void KyFileSystemWatcher::onFileChanged(const QString &path)
{
    // Saving by writing a new file and renaming it over the old one ends the
    // old file's watch; keep watching the new file under the same name.
    if (m_watchedFiles.contains(path) && !m_watcher.files().contains(path) && QFileInfo::exists(path))
        m_watcher.addPath(path);
    // A file of a watched folder: the folder's listing tells what happened
    // and renews the watch of a file replaced under the same name.
    const QString folder = QFileInfo(path).absolutePath();
    if (m_snapshots.contains(folder))
        onDirectoryChanged(folder);
    report(path);
}

void KyFileSystemWatcher::onDirectoryChanged(const QString &path)
{
    auto known = m_snapshots.find(path);
    if (known == m_snapshots.end())
        return;
    const Snapshot current = takeSnapshot(path);
    const Snapshot &previous = known.value();
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        const auto before = previous.constFind(it.key());
        if (before == previous.cend() || !(before.value() == it.value()))
            report(it.key());
    }
    for (auto it = previous.cbegin(); it != previous.cend(); ++it) {
        if (!current.contains(it.key())) {
            report(it.key());
            if (!m_watchedFiles.contains(it.key()))
                m_watcher.removePath(it.key());
        }
    }
    known.value() = current;
    watchEntries(current);
}

void KyFileSystemWatcher::report(const QString &absolutePath)
{
    m_pending.insert(absolutePath);
    if (!m_batchTimer.isActive())
        m_batchTimer.start();
}

void KyFileSystemWatcher::flush()
{
    if (m_pending.isEmpty())
        return;
    QStringList paths = m_pending.values();
    m_pending.clear();
    std::sort(paths.begin(), paths.end());
    Q_EMIT filesChanged(paths);
}
