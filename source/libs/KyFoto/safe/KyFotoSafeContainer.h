#pragma once

#include "KyBackgroundJobPriority.h"
#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainerLocation.h"
#include "kyfoto_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class KyErrorHistory;
class KyFotoParentChildRelationshipRegistry;
class KyMediaFormat;
class QImage;
class QLockFile;

// QDir values are kept in sets of folders by their absolute path.
KYFOTO_EXPORT uint qHash(const QDir &folder, uint seed = 0);

// A project's own folders, where it keeps copies of the photos it uses so
// that they survive the user moving, changing or deleting the originals: a
// temporary folder that lives as long as the container, and a persistent
// one beside the saved project. Copies are made by background jobs and wait
// for manifestation until their job ends; each is registered as a child of
// its original under this container.
//
// Every temporary folder in use carries a lock beside it (the folder's path
// with ".lock"), held while a container of it lives in some process, so
// that the clean-up at program start removes only folders that no running
// program uses.
class KYFOTO_EXPORT KyFotoSafeContainer : public QObject
{
    Q_OBJECT

public:
    // A fresh temporary folder in the program's temporary directory.
    KyFotoSafeContainer();
    explicit KyFotoSafeContainer(const QDir &temporary);
    KyFotoSafeContainer(const QDir &temporary, const QDir &persistent);
    // An empty temporary folder is removed; a used one stays for the next
    // program start to clean up.
    ~KyFotoSafeContainer() override;

    // Both create the folder when it is missing.
    QDir temporaryDir() const;
    QDir persistentDir() const;
    // The folder used before stays a container folder for the rest of the run.
    void setPersistentDir(const QDir &folder, KyErrorHistory *history);
    bool hasPersistentDir() const;
    bool hasPreviousPersistentDir() const;
    // The temporary, the persistent and every previous persistent folder.
    QSet<QDir> saveContainerDirs() const;
    QString toString() const;

    bool isSavedHere(const KyFoto &foto) const;
    bool livesInMyDirectories(const KyFoto &foto, const KyFotoSafeContainerLocation &location) const;
    bool isSafedInLocation(const KyFoto &foto, const KyFotoSafeContainerLocation &location) const;
    bool livesInMyPreviousPersistentDir(const KyFoto &foto) const;
    KyFotoList excludeSafeChildren(const KyFotoList &fotos) const;
    KyFotoList excludeNonSafeChildren(const KyFotoList &fotos) const;

    // The photo itself when it lives in the location already, else a copy
    // of it made there before, else a new copy scheduled at the priority.
    // "any" makes new copies in the temporary folder.
    KyFoto safeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location,
                     KyBackgroundJobPriority priority);
    // One entry per photo, in order.
    KyFotoList safeChildren(const KyFotoList &fotos, const KyFotoSafeContainerLocation &location);
    KyFoto saveChildInNewFormat(const KyFoto &foto, const KyMediaFormat &format,
                                const KyFotoSafeContainerLocation &location, const KyFotoRelationshipNature &nature);
    // The edited picture as a new child photo in the temporary folder, a
    // PNG when it has transparency that the photo's format cannot keep.
    KyFoto saveChildWithNewBitmap(const KyFoto &foto, const QImage &image, const KyFotoRelationshipNature &nature);
    // After a save into a new persistent folder: each photo gets its copy
    // there, linked to the copy of its parent where that lived in a
    // former persistent folder.
    void reestablishRelationships(const KyFotoList &fotos);
    // A free name for a converted video in the temporary folder; reserved,
    // not created.
    QFileInfo createSafeConvertedVideoFilename(const QString &fileName);
    // A copy of the photo's source that needs no conversion and lives in
    // one of the folders, or that source itself; else the null photo.
    KyFoto findSafeConvertedVideo(const KyFoto &foto) const;

    // The photo's URL, "safecontainer:" standing for the URL of the
    // container folder it lies directly in.
    QString encodeSymbolicPaths(const KyFoto &foto) const;
    // A leading "safecontainer:/" as the URL of the persistent folder for
    // exactly "persistent", else of the temporary folder; other text stays.
    QString decodeSymbolicPaths(const QString &text, const KyFotoSafeContainerLocation &location) const;
    // A leading "$SAFECONTAINER/" as the persistent folder's path.
    QString decodeSymbolicPathsV3(const QString &text) const;
    // The photo a stored path names. Stored paths come from files: a
    // container path is one plain file name directly in a container folder,
    // and anything else ("safecontainer:/../x", sub-folders) names no photo;
    // neither does a folder or a local file that does not exist. A path
    // ending in "jpg" that names nothing is tried again with "jpeg". No
    // photo is the null photo, with a warning.
    KyFoto decodeFoto(const QString &text) const;

    void cleanUpTemporaryFolder();
    // Removes the temporary folders that crashed or ended runs left in the
    // program's temporary directory; folders whose lock a living process
    // holds stay.
    static void cleanUpTemporaryFolders();
    // Deletes the files of the folders that none of the photos uses; an
    // empty list deletes nothing.
    void cleanupSafeRegions(const KyFotoList &used);
    // Only in project folders ("_pbd-", ".pbdx/Contents/"), and never the
    // project's own data, covers, maps, XML and tracks.
    void deleteUnusedFiles(const QList<QFileInfo> &used, const QDir &folder);

    // A file named like the candidate that exists in none of the folders
    // (nor the candidate's own) and that no earlier call of this process
    // handed out, so two copies made at once never share a name. The name
    // stays taken for the rest of the run; nothing is created.
    static QFileInfo reserveUniqueFileName(const QFileInfo &candidate, const QList<QDir> &folders);

    static const QString symbolicPrefix;
    static const QString legacySymbolicPrefix;

protected:
    QDir directory(const KyFotoSafeContainerLocation &location) const;
    void setHasPersistentDir(bool has);
    static QString urlPrefix(const QDir &folder);
    KyFoto createSafeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location,
                           KyBackgroundJobPriority priority);
    void scheduleFileCopy(const KyFoto &source, const KyFoto &copy, const KyMediaFormat &format,
                          KyBackgroundJobPriority priority);
    void registerFotoRelationShip(const KyFoto &parent, const KyFoto &child, const KyFotoRelationshipNature &nature);
    static KyFotoParentChildRelationshipRegistry *relationshipRegistry();

private:
    KyFoto decodeOnce(const QString &text) const;
    // The existing plain file of that name in the persistent, else the
    // temporary folder; null for a name that is not one plain file name.
    KyFoto fileInMyDirectories(const QString &name) const;
    QList<QDir> containerDirList() const;
    void holdLock();

    QDir m_temporary;
    QDir m_persistent;
    bool m_hasPersistent = false;
    QSharedPointer<QLockFile> m_lock;
};
