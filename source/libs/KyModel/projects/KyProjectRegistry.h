#pragma once

#include "KyProjectIdentifier.h"
#include "KySingleton.h"
#include "kymodel_export.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QString>

// The process-wide list of the user's projects, by identity: where each
// project's file is and when it was last saved. Kept in memory for the
// running program.
class KYMODEL_EXPORT KyProjectRegistry : public KySingleton<KyProjectRegistry>
{
    friend class KySingleton<KyProjectRegistry>;

public:
    // Seconds since 1970; 0 for a project never saved or not known.
    int savedEpoch(const KyProjectIdentifier &identifier) const;
    // A value of 0 or less is no save time and changes nothing.
    void setSavedEpoch(const KyProjectIdentifier &identifier, int epoch);

    // The project's file as registered; empty for an unknown project.
    QString path(const KyProjectIdentifier &identifier) const;
    void setPath(const KyProjectIdentifier &identifier, const QString &path);
    bool projectFileExists(const KyProjectIdentifier &identifier) const;

    // The file of the bundle partner of the project whose file is `near`:
    // its registered file, else the file of the same name beside `near`
    // (bundles are moved and copied together). May not exist; the caller
    // tests that. Empty when the candidate is a folder.
    QFileInfo searchBundledProject(const KyProjectIdentifier &bundled, const QFileInfo &near) const;

    void removeEntry(const KyProjectIdentifier &identifier);
    int count() const;

protected:
    KyProjectRegistry();

private:
    struct Entry
    {
        QString path;
        int savedEpoch = 0;
    };

    mutable QMutex m_mutex;
    QHash<KyProjectIdentifier, Entry> m_entries;
};
