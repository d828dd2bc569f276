#pragma once

#include "KyFotoList.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QMap>
#include <QObject>
#include <QRecursiveMutex>

#include <memory>

class KyFotoListRegistryEntry;
class QFileSystemWatcher;
class QLockFile;

// Named photo lists that outlive a run and are shared by every program of
// the suite running at the same time: each list is a text file, every change
// is made under one lock file beside the lists in the shared data folder, and
// a list is read again when another program changed its file.
//
// A change reads the list's file again first when another program wrote it
// since, so that its marks are kept; when the lock file cannot be had the
// change is refused (false and a warning) rather than made unguarded.
//
// The registry lives in the main thread, where the file watcher's
// notifications arrive; its operations may be called from any thread.
class KYFOTO_EXPORT KyFotoListRegistry : public QObject, public KySingleton<KyFotoListRegistry>
{
    Q_OBJECT
    friend class KySingleton<KyFotoListRegistry>;

public:
    ~KyFotoListRegistry() override;

    // Owned by the registry; valid until removeEntry of its name.
    KyFotoListRegistryEntry *entry(const QString &name) const;

    // Whether the list changed (and its file was written).
    bool add(const QString &name, const KyFotoList &fotos);
    bool remove(const QString &name, const KyFotoList &fotos);
    bool contains(const QString &name, const KyFoto &foto) const;
    KyFotoList fotoList(const QString &name) const;
    // Empties the list and removes its file; false when the lock file or the
    // removal failed.
    bool clearEntry(const QString &name);
    // Forgets the list; its file stays.
    void removeEntry(const QString &name) const;

    void addFotosUsedForBookProposals(const KyFotoList &fotos);
    KyFotoList fotosUsedForBookProposals() const;
    void clearFotoUsedForBookProposals();
    KyFotoList getFotosForBookProposal() const;
    void setFotosForBookProposal(const KyFotoList &fotos);
    bool isPreBooked(const KyFoto &foto) const;
    void markPreBooked(const KyFotoList &fotos, bool mark);

    // The lock file every program of the suite takes around a change.
    static QString lockFilePath();

public slots:
    void directoryChanged();

protected:
    KyFotoListRegistry();

    static QString bookProposalListId();
    static QString usedForBookProposalsListId();
    static QString prebookedListId();

    // Waits up to five seconds, removes a stale lock and waits once more.
    bool lockFile() const;
    void unlockFile() const;

protected slots:
    void fileChanged(const QString &path);

private:
    class Change;
    void watch(const QString &path) const;
    void rereadChangedEntries(const QString &onlyPath);

    mutable QRecursiveMutex m_mutex;
    mutable QMap<QString, KyFotoListRegistryEntry *> m_entries;
    QFileSystemWatcher *m_watcher;
    mutable std::unique_ptr<QLockFile> m_lock;
};
