#pragma once

#include "KyGPXTrackFileRegistryKey.h"
#include "KySingleton.h"
#include "kygeolocation_export.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

// Keeps tracks out of project documents: a track written with a folder goes
// into a track file of its own there ("track.gps", "track_2.gps", ...), and
// the document only names the file. For the rest of the run the registry
// remembers which file of which folder holds which track, so an unchanged
// track is written once per folder.
//
// A name is handed out only for a file that was written; a registered file
// that has gone missing since is written again under its name. Entries are
// never removed and track files never deleted: a changed track is a new key
// with a new file.
class KYGEOLOCATION_EXPORT KyGPXTrackFileRegistry : public QObject, public KySingleton<KyGPXTrackFileRegistry>
{
    Q_OBJECT
    friend class KySingleton<KyGPXTrackFileRegistry>;

public:
    // The name of the file in the key's folder that holds the key's track,
    // writing the file when it is not there yet. Empty when it could not be
    // written; the caller then keeps the track inline.
    QString createAssignedFile(const KyGPXTrackFileRegistryKey &key);
    // The registered name, or an empty text.
    QString fileName(const KyGPXTrackFileRegistryKey &key) const;
    // Replaces an earlier name of the key.
    void registerFile(const KyGPXTrackFileRegistryKey &key, const QString &name);

protected:
    KyGPXTrackFileRegistry();
    ~KyGPXTrackFileRegistry() override;

    QFileInfo createFileInfo(const KyGPXTrackFileRegistryKey &key, const QString &name) const;
    bool saveTrackInFile(const KyGPXTrackFileRegistryKey &key, const QFileInfo &file);

private:
    // Recursive: createAssignedFile registers while it holds the lock. The
    // lock is held while a file is written, so two writers of one track can
    // not both pick a name.
    mutable QRecursiveMutex m_mutex;
    QHash<KyGPXTrackFileRegistryKey, QString> m_assignedFileNames;
};
