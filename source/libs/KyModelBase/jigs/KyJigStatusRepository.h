#pragma once

#include "KyDesignElementID.h"
#include "KyJigKey.h"
#include "KyJigStatus.h"
#include "KyJigType.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>

class KyJig;

// The user's states of all design elements (favourite, recycle bin, deleted,
// hidden), kept in "recycle_bin.xml" and rewritten whole, through the safe
// saving of the XML toolkit, after every change. Elements without an entry
// are none. Also remembers, while the program runs, which elements of each
// kind were installed last.
class KYMODELBASE_EXPORT KyJigStatusRepository : public KySingleton<KyJigStatusRepository>
{
    friend class KySingleton<KyJigStatusRepository>;

public:
    static constexpr int maxNewInstalledPerType = 50;

    KyJigStatus status(const KyJigKey &key) const;
    void setStatus(const KyJigKey &key, const KyJigStatus &status);
    void setStatus(const QList<KyJigKey> &keys, const KyJigStatus &status);
    // Makes an element that is not active (none or favourite) none again.
    void enableJig(const KyJigKey &key);
    // The status of the first stored key with that id; true when none has it.
    bool isActive(const KyDesignElementID &id) const;

    bool isNewInstalled(const KyJigKey &key) const;
    void markNewInstalled(const KyJigKey &key);
    // Downloaded elements are active again and, unless the user made them,
    // count as newly installed.
    void markDownloaded(const QSet<KyJigKey> &keys);

    // Deletes the files of loaded elements in the recycle bin (or waiting to
    // be deleted) that are not kept; returns how many loaded ones were kept.
    int clearRecycleBin(const QSet<KyJigKey> &keep);

protected:
    KyJigStatusRepository();
    virtual ~KyJigStatusRepository();

    void load();
    void save();
    QDomDocument readFromFile();
    void writeToFile(const QDomDocument &document);
    void decodeXml(const QDomDocument &document);
    QDomDocument toXml() const;
    // The file's path; moves a file from the older place first.
    QString saveFile() const;
    static QString currentFilePath();
    static QString olderFilePath();
    void updateStatus(const KyJigKey &key, const KyJigStatus &status);
    QList<KyJigKey> keys() const;
    QList<KyJigKey> jigsInStatus(const KyJigStatus &status) const;
    QList<KyJig *> loadedJigsInStatus(const KyJigStatus &status) const;
    static QList<QFileInfo> effectiveFiles(KyJig *jig);
    // The writable folders below which design-element files may be deleted.
    static QStringList designElementFolders();
    // A resolved path strictly inside one of those folders.
    static bool isInDesignElementFolder(const QString &resolvedPath);
    // In the program's writable area, inside a design-element folder and,
    // when the key names the element's source file, inside that file's
    // folder. Compared after resolving links and "..", so a crafted path
    // cannot reach out.
    static bool mayDelete(const QFileInfo &file, const KyJigKey &key);
    static bool isDirEmpty(const QDir &dir);
    // Only ever removes a folder strictly below a design-element folder.
    static void deleteDirIfEmpty(const QDir &dir);

private:
    mutable QRecursiveMutex m_statusLock;
    QHash<KyJigKey, KyJigStatus> m_statuses;
    mutable QReadWriteLock m_newInstalledLock;
    QHash<KyJigTypeEnum, QList<KyJigKey>> m_newInstalled;
};
