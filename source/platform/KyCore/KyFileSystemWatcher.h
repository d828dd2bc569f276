#pragma once

#include "kycore_export.h"
#include "KySingleton.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

// Tells the program which files changed on disk. A watched file is reported
// by its own absolute path; for a watched folder the files inside it (not
// below it) that were added, changed or removed are reported, found by
// comparing the folder's listing with the previous one. Reports arriving
// within 100 ms go out as one filesChanged signal.
//
// Lives in the application's thread. Called from another thread, the watch
// calls are queued to it and take effect shortly after they return.
//
// Linux reports a folder change only when entries are created, removed,
// renamed or their attributes change, so the files inside a watched folder
// are watched one by one as well: a file rewritten in place is reported too.
class KYCORE_EXPORT KyFileSystemWatcher : public QObject, public KySingleton<KyFileSystemWatcher>
{
    Q_OBJECT
    friend class KySingleton<KyFileSystemWatcher>;

public:
    void watchFile(const QString &path);
    void watchDirectory(const QString &path);
    void unwatch(const QString &path);

Q_SIGNALS:
    void filesChanged(const QStringList &absolutePaths);

protected:
    KyFileSystemWatcher();

private:
    struct FileState
    {
        qint64 size;
        QDateTime modified;
        bool operator==(const FileState &other) const { return size == other.size && modified == other.modified; }
    };
    using Snapshot = QHash<QString, FileState>;

    void runInOwnThread(std::function<void()> call);
    static Snapshot takeSnapshot(const QString &directory);
    void watchEntries(const Snapshot &snapshot);
    void onFileChanged(const QString &path);
    void onDirectoryChanged(const QString &path);
    void report(const QString &absolutePath);
    void flush();

    QFileSystemWatcher m_watcher;
    QHash<QString, Snapshot> m_snapshots;
    QSet<QString> m_watchedFiles;
    QSet<QString> m_pending;
    QTimer m_batchTimer;
};
