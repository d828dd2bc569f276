#include "KyFotoListRegistry.h"

#include "KyDirectoryConfig.h"
#include "KyFotoListRegistryEntry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QMutexLocker>
#include <QThread>

namespace {
const int namedListLockTimeoutMs = 5000;
} // namespace

// Holds the registry's mutex and the lock file for one change.
class KyFotoListRegistry::Change
{
public:
    explicit Change(const KyFotoListRegistry *registry)
        : m_registry(registry)
        , m_locker(&registry->m_mutex)
        , m_locked(registry->lockFile())
    {
    }
    ~Change()
    {
        if (m_locked)
            m_registry->unlockFile();
    }
    Change(const Change &) = delete;
    Change &operator=(const Change &) = delete;

    bool locked() const { return m_locked; }

private:
    const KyFotoListRegistry *m_registry;
    QMutexLocker m_locker;
    bool m_locked;
};

KyFotoListRegistry::KyFotoListRegistry()
    : m_watcher(new QFileSystemWatcher(this))
{
    // The first use may come from a worker thread that ends before the
    // watcher's notifications would arrive.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &KyFotoListRegistry::fileChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &KyFotoListRegistry::directoryChanged);
    watch(QFileInfo(KyDirectoryConfig::instance()->programDataTAVPath()).absoluteFilePath());
}

KyFotoListRegistry::~KyFotoListRegistry()
{
    qDeleteAll(m_entries);
}

QString KyFotoListRegistry::bookProposalListId()
{
    return QStringLiteral("bookProposalList");
}

QString KyFotoListRegistry::usedForBookProposalsListId()
{
    return QStringLiteral("usedForBookProposals");
}

QString KyFotoListRegistry::prebookedListId()
{
    return QStringLiteral("meineVorgemerktenFotos");
}

QString KyFotoListRegistry::lockFilePath()
{
    return KyDirectoryConfig::instance()->programDataTAVPath(QStringLiteral("namedlists.lock"));
}

bool KyFotoListRegistry::lockFile() const
{
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    m_lock->setStaleLockTime(namedListLockTimeoutMs);
    if (m_lock->tryLock(namedListLockTimeoutMs))
        return true;
    m_lock->removeStaleLockFile();
    if (m_lock->tryLock(namedListLockTimeoutMs))
        return true;
    qWarning().noquote() << QStringLiteral("named photo lists: could not lock %1 (error %2); the change is refused")
                                .arg(lockFilePath())
                                .arg(int(m_lock->error()));
    m_lock.reset();
    return false;
}

void KyFotoListRegistry::unlockFile() const
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

void KyFotoListRegistry::watch(const QString &path) const
{
    if (!QFileInfo::exists(path))
        return;
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(const_cast<KyFotoListRegistry *>(this), [this, path] { watch(path); },
                                  Qt::QueuedConnection);
        return;
    }
    if (!m_watcher->files().contains(path) && !m_watcher->directories().contains(path))
        m_watcher->addPath(path);
}

KyFotoListRegistryEntry *KyFotoListRegistry::entry(const QString &name) const
{
    QMutexLocker locker(&m_mutex);
    if (KyFotoListRegistryEntry *existing = m_entries.value(name))
        return existing;
    auto *created = new KyFotoListRegistryEntry(name);
    if (created->thread() != thread())
        created->moveToThread(thread());
    m_entries.insert(name, created);
    created->readListFromDisk();
    // Saving replaces the file, which ends a watch on the file itself; the
    // watch on its folder sees every replacement.
    watch(created->fileName());
    watch(QFileInfo(created->fileName()).absolutePath());
    return created;
}

bool KyFotoListRegistry::add(const QString &name, const KyFotoList &fotos)
{
    Change change(this);
    if (!change.locked())
        return false;
    KyFotoListRegistryEntry *list = entry(name);
    // Another program may have written the list since we last saw it and
    // the watcher's notice may not have arrived yet: writing our older copy
    // would drop its marks.
    if (list->fileDiffersFromLastSeen())
        list->readListFromDisk();
    return list->insert(fotos);
}

bool KyFotoListRegistry::remove(const QString &name, const KyFotoList &fotos)
{
    Change change(this);
    if (!change.locked())
        return false;
    KyFotoListRegistryEntry *list = entry(name);
    if (list->fileDiffersFromLastSeen())
        list->readListFromDisk();
    return list->remove(fotos);
}

bool KyFotoListRegistry::contains(const QString &name, const KyFoto &foto) const
{
    QMutexLocker locker(&m_mutex);
    return entry(name)->contains(foto);
}

KyFotoList KyFotoListRegistry::fotoList(const QString &name) const
{
    QMutexLocker locker(&m_mutex);
    return entry(name)->toList();
}

bool KyFotoListRegistry::clearEntry(const QString &name)
{
    Change change(this);
    if (!change.locked())
        return false;
    KyFotoListRegistryEntry *list = entry(name);
    list->clear();
    return list->writeListToDisk();
}

void KyFotoListRegistry::removeEntry(const QString &name) const
{
    QMutexLocker locker(&m_mutex);
    KyFotoListRegistryEntry *list = m_entries.take(name);
    if (!list)
        return;
    if (QThread::currentThread() == thread())
        m_watcher->removePath(list->fileName());
    list->deleteLater();
}

void KyFotoListRegistry::addFotosUsedForBookProposals(const KyFotoList &fotos)
{
    add(usedForBookProposalsListId(), fotos);
}

KyFotoList KyFotoListRegistry::fotosUsedForBookProposals() const
{
    return fotoList(usedForBookProposalsListId());
}

void KyFotoListRegistry::clearFotoUsedForBookProposals()
{
    clearEntry(usedForBookProposalsListId());
}

KyFotoList KyFotoListRegistry::getFotosForBookProposal() const
{
    return fotoList(bookProposalListId());
}

void KyFotoListRegistry::setFotosForBookProposal(const KyFotoList &fotos)
{
    if (clearEntry(bookProposalListId()))
        add(bookProposalListId(), fotos);
}

bool KyFotoListRegistry::isPreBooked(const KyFoto &foto) const
{
    return contains(prebookedListId(), foto);
}

void KyFotoListRegistry::markPreBooked(const KyFotoList &fotos, bool mark)
{
    if (mark)
        add(prebookedListId(), fotos);
    else
        remove(prebookedListId(), fotos);
}

void KyFotoListRegistry::rereadChangedEntries(const QString &onlyPath)
{
    // Reading needs no lock (files are replaced whole), but holding it keeps
    // us from reading between another program's read and its write.
    Change change(this);
    // Reading may create entries (a list naming another list).
    const QList<KyFotoListRegistryEntry *> lists = m_entries.values();
    for (KyFotoListRegistryEntry *list : lists) {
        if (!onlyPath.isEmpty() && list->fileName() != onlyPath)
            continue;
        if (list->fileDiffersFromLastSeen())
            list->readListFromDisk();
        watch(list->fileName());
    }
}

void KyFotoListRegistry::fileChanged(const QString &path)
{
    rereadChangedEntries(path);
}

void KyFotoListRegistry::directoryChanged()
{
    rereadChangedEntries(QString());
}
