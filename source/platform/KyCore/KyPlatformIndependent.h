#pragma once

#include "kycore_export.h"
#include "KySingleton.h"

#include <QAtomicInt>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

// Operating-system queries behind one interface. The file helpers are static;
// what depends on the machine's tools and limits goes through instance().
class KYCORE_EXPORT KyPlatformIndependent : public KySingleton<KyPlatformIndependent>
{
    friend class KySingleton<KyPlatformIndependent>;

public:
    // Absolute paths of the files in dir (and below it when recursive) whose
    // names match one of the wildcards, case-insensitively; every file for
    // no wildcards. Sorted. Symbolic links to folders are not followed.
    static QStringList getFilesInDirectory(const QString &dir, const QStringList &wildcards, bool recursive);
    // The same with the iterator flags (QDirIterator::Subdirectories,
    // QDirIterator::FollowSymlinks; a folder reached twice through links is
    // listed once, so link cycles end). A listing can be abandoned from
    // another thread: while current is not null and its value differs from
    // expected the walk stops and returns an empty list.
    static QStringList getFilesInDirectory(const QString &dir, const QStringList &wildcards,
                                           QDirIterator::IteratorFlags flags, int expected,
                                           const QAtomicInt *current);
    // "*.xml" style patterns as anchored, case-insensitive expressions.
    static QList<QRegularExpression> wildCards2regularExpressions(const QStringList &wildcards);

    // Whether the file may be written in place, i.e. its folder is writable.
    static bool mayWriteDirectly(const QFileInfo &file);
    // Windows tells its shell about a written file; Linux has no such notification.
    static void notifyFileWritten(const QFileInfo &file);
    // A program outside a sandbox may use any folder, so the begin and end
    // of a folder's use only count the uses, for callers that ask whether a
    // folder is still in use somewhere in the process.
    void beginFolderUse(const QUrl &folder);
    void endFolderUse(const QUrl &folder);
    bool isFolderInUse(const QUrl &folder) const;
    // Whether a file could be created in the folder now.
    static bool isWritableFolder(const QString &path);
    // The user's pictures folder, or the home folder where the system names
    // none.
    static QString defaultPicturesFolder();

    // Memory this process may use, in KiB: the machine's memory, or the
    // memory limit of the process's control group (v2 or v1, the smallest
    // along its path) when that is smaller. 0 when nothing can be read.
    quint64 installedMemoryKiB() const;
    // The same, read from the /proc and /sys files below root ("" for the
    // running system).
    static quint64 installedMemoryKiB(const QString &root);

    // Runs the ffprobe program with the arguments, followed by the file's
    // absolute path, as an argument list (no shell) and returns what it wrote
    // to its standard output. An empty text when the file does not exist,
    // the program cannot start, fails or does not end within timeoutMs (it
    // is then killed).
    QString ffprobe(const QFileInfo &file, const QStringList &arguments, int timeoutMs = 30000) const;
    // The program ffprobe() runs; by default ffprobe from the search path.
    void setFfprobeProgram(const QString &program);
    QString ffprobeProgram() const;

    // Suspends the calling thread for msecs milliseconds.
    void pause(int msecs) const;

protected:
    KyPlatformIndependent();

private:
    mutable QMutex m_mutex;
    QString m_ffprobeProgram;
    QHash<QString, int> m_foldersInUse;
};
