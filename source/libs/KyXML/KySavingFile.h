#pragma once

#include "kyxml_export.h"

#include <QString>

class QFileInfo;

// The hidden file beside a target through which a save replaces the target
// in one rename. Beside the target, so that the rename never crosses file
// systems; named after it, so that the next save of it finds what a killed
// save left behind:
//   .<name>.<token>.saving  the new content
//   .<name>.<token>.backup  the second name through which a backup is made
// The saving file stays locked (flock) for as long as this object lives. The
// kernel drops the lock when the process dies, so a saving file whose lock
// anyone can take belongs to a save that is over, and so does a backup name
// whose saving file is gone: the saving file is made first and renamed last.
class KYXML_EXPORT KySavingFile
{
public:
    KySavingFile() = default;
    KySavingFile(const KySavingFile &) = delete;
    KySavingFile &operator=(const KySavingFile &) = delete;
    ~KySavingFile();

    // Removes the files that earlier saves of the target left behind when
    // they were killed or failed; those of saves still running stay.
    static void removeAbandoned(const QFileInfo &target);

    // Makes a new, empty saving file for the target, open for writing and
    // locked. Another save's cleaner may remove the file between making and
    // locking it; then a fresh name is tried. False when no file could be
    // made; path() then names the last one tried.
    bool create(const QFileInfo &target);
    QString path() const { return m_path; }
    // The backup's second name that belongs to this save.
    QString backupLinkPath() const { return m_backupLinkPath; }
    // Open for writing while the lock is held, else -1.
    int handle() const { return m_fd; }
    // Gives up the lock (and the handle).
    void release();

private:
    int m_fd = -1;
    QString m_path;
    QString m_backupLinkPath;
};
