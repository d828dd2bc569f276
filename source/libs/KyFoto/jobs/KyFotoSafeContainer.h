#pragma once

#include "KyBackgroundJobPriority.h"
#include "KyFoto.h"
#include "KyFotoSafeContainerLocation.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>

// A project's own folders, where it keeps copies of the photos it uses so
// that they survive the user moving or deleting the originals: a temporary
// folder, and a persistent one once the project is saved. The copies are
// made in the background; a copy waits for manifestation until its job ends.
// So far it makes and finds safe children and writes and reads the
// symbolic paths of project files; saving in other formats, plain file
// copies and the former persistent folders join later.
class KYFOTO_EXPORT KyFotoSafeContainer
{
public:
    // An empty persistent folder means the project has none yet.
    KyFotoSafeContainer(const QString &temporaryFolder, const QString &persistentFolder);
    KyFotoSafeContainer(const KyFotoSafeContainer &) = delete;
    KyFotoSafeContainer &operator=(const KyFotoSafeContainer &) = delete;
    virtual ~KyFotoSafeContainer();

    QString temporaryFolder() const { return m_temporaryFolder; }
    QString persistentFolder() const { return m_persistentFolder; }

    // For each photo in order: the photo itself when it lives in the
    // location's folders already, else the copy of it made there earlier,
    // else a new copy, scheduled to be made at the lowest priority. The
    // persistent location falls back to the temporary folder while there is
    // no persistent one. An invalid photo stays as it is.
    QList<KyFoto> safeChildren(const QList<KyFoto> &fotos, const KyFotoSafeContainerLocation &location);
    bool livesInMyDirectories(const KyFoto &foto, const KyFotoSafeContainerLocation &location) const;
    // The same for one photo, its copy (when one is made) scheduled at the
    // given priority; the immediate priority copies before returning.
    KyFoto safeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location,
                     KyBackgroundJobPriority priority);

    // The photo's URL, with the URL of the folder it lies in replaced by
    // "safecontainer:" when that is one of the container's folders.
    QString encodeSymbolicPaths(const KyFoto &foto) const;
    // The photo a stored path names: a "safecontainer:" path, or the older
    // "$SAFECONTAINER" one, as the file of that name in the persistent, else
    // the temporary folder; any other text as the URL the photo builder
    // turns into one photo. A path that ends in "jpg" and names no file is
    // tried again with "jpeg". Stored paths come from files: a container
    // path is one plain file name, directly in a container folder, and
    // anything else ("safecontainer:/../x", sub-folders) names no photo;
    // neither does a folder or a local file that does not exist. No photo
    // is the null photo, with a warning.
    KyFoto decodeFoto(const QString &text) const;

    static const QString symbolicPrefix;
    static const QString legacySymbolicPrefix;

protected:
    // The URL text of the folder, without a trailing slash.
    static QString urlPrefix(const QString &folder);

private:
    KyFoto safeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location);
    KyFoto decodeOnce(const QString &text) const;
    // The existing plain file of that name in the persistent, else the
    // temporary folder; null for a name that is not one plain file name.
    KyFoto fileInMyDirectories(const QString &name) const;
    // A name in the folder that no file and no copy still being made uses.
    QString freePath(const QString &folder, const KyFoto &foto);

    const QString m_temporaryFolder;
    const QString m_persistentFolder;
    QMutex m_lock;
    // Copies made, by original and folder.
    QHash<QPair<KyFoto, QString>, KyFoto> m_children;
    QSet<QString> m_reservedPaths;
};
