#pragma once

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
// So far it makes and finds safe children; saving in other formats and
// plain file copies join later.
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

private:
    KyFoto safeChild(const KyFoto &foto, const KyFotoSafeContainerLocation &location);
    // A name in the folder that no file and no copy still being made uses.
    QString freePath(const QString &folder, const KyFoto &foto);

    const QString m_temporaryFolder;
    const QString m_persistentFolder;
    QMutex m_lock;
    // Copies made, by original and folder.
    QHash<QPair<KyFoto, QString>, KyFoto> m_children;
    QSet<QString> m_reservedPaths;
};
