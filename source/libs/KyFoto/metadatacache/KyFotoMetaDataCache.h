#pragma once

#include "KyBackgroundJobPriority.h"
#include "KyBackgroundTask.h"
#include "KyCacheMonitoringInterface.h"
#include "KyFoto.h"
#include "KyFotoMetaData.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QReadWriteLock>

#include <atomic>
#include <list>
#include <unordered_map>

class KyBackgroundJob;

// One metadata value per photo, kept in memory with the least recently used
// dropped first, loaded on demand at once or by background jobs, and written
// back to the photo in the background. The cache manager owns the one the
// program uses.
//
// Readers share the lock: a read marks its entry with a tick of an atomic
// clock instead of moving it in a list, so readers of cached photos never
// wait for each other. Changes of the table take the lock alone, and only
// for the change: reading a file, building values, announcing and destroying
// dropped values all happen outside it, so a slow file holds up nobody
// else. Nothing under the lock calls out, so it need not be recursive.
//
// A load reads the photo without the lock; a value it brings back is kept
// only when nothing happened to that photo meanwhile (an invalidation, a
// stored or inserted value, a removal, a clearing) and no write of it is
// under way. Otherwise it would overwrite the newer value, or bring back
// what the file held before it changed.
//
// Every entry counts 1 whatever it holds, and the count is bounded: the
// default keeps to a share of this machine's memory. A new photo in a full
// cache evicts the least recently used thirty-second at once, so that the
// search for the oldest entries is not paid on every insert.
class KYFOTO_EXPORT KyFotoMetaDataCache : public KyCacheMonitoringInterface
{
    Q_OBJECT

public:
    explicit KyFotoMetaDataCache(QObject *parent = nullptr);
    ~KyFotoMetaDataCache() override;

    // An invalid value when the photo is invalid, or not cached and either
    // cache-only is asked or the load was left to a job (the caller hears the
    // metadata-available event once the job has run). The immediate priority
    // loads in the calling thread. A copy that is not written yet answers
    // with the photo it copies.
    KyFotoMetaData metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    // Replaces the photo's entry, also one that a load still in progress
    // would bring; an invalid value is not kept.
    void insertMetaData(const KyFoto &foto, const KyFotoMetaData &metaData);
    // Reads the photo through its retriever and keeps and announces a valid
    // value. The value read is returned also when it was not kept.
    KyFotoMetaData loadAndInsertMetaData(const KyFoto &foto);
    // The new value is seen by every reader at once and announced; a job at
    // the immediate priority writes it to the photo.
    void storeMetaData(const KyFoto &foto, const KyFotoMetaData &metaData);
    // The photo's file changed: its entry goes, and for a local file also
    // what the loaders below remember of it.
    void invalidate(const KyFoto &foto);
    void remove(const KyFoto &foto);
    // Leaves the recency alone.
    bool contains(const KyFoto &foto) const;

    bool isEmpty() const override;
    long currentCacheSize() const override;
    long maximumCacheSize() const override;
    // Drops the least recently used down to the new maximum; 0 keeps nothing.
    void setMaximumCacheSize(int maximum);
    void clearCache() override;

    // Entries kept after construction on a machine of that much memory: an
    // eighth of it at the cost an entry of a camera photo has, within
    // [minimumDefaultSize, maximumDefaultSize].
    static int defaultMaximumCacheSize(quint64 installedKiB);
    static constexpr int minimumDefaultSize = 10000;
    static constexpr int maximumDefaultSize = 1000000;
    static constexpr int assumedEntryKiB = 32;

    // The photo whose data a photo shows: a copy not yet written is followed
    // through one-to-one copies to the first photo that is; the photo
    // itself when that walk ends nowhere.
    static KyFoto dataProvidingFoto(const KyFoto &foto);

protected:
    // Moves the entry to the most recently used place.
    KyFotoMetaData readMetaDataFromCache(const KyFoto &foto);
    // The photo's metadata as its retriever delivers it; not cached. Runs
    // without the lock, on any thread.
    virtual KyFotoMetaData loadMetaData(const KyFoto &foto) const;
    void scheduleLoadingJob(const KyFoto &foto, int priority = BACKGROUND_JOB_PRIORITY_IMMEDIATE);
    virtual KyBackgroundTask schedule(const KyBackgroundJob &job, int priority);

private:
    struct Entry
    {
        Entry(const KyFotoMetaData &metaData, quint64 tick) : value(metaData), lastUsed(tick) {}
        KyFotoMetaData value;
        // Written by readers under the shared lock.
        std::atomic<quint64> lastUsed;
    };
    struct FotoHash
    {
        size_t operator()(const KyFoto &foto) const { return foto.hash(); }
    };
    using Entries = std::unordered_map<KyFoto, Entry, FotoHash>;
    // Loads and writes of one photo in progress, and when that photo last
    // changed; kept only while something is in progress.
    struct Activity
    {
        int loads = 0;
        int stores = 0;
        quint64 changedAt = 0;
    };

    // The callers hold the lock; values dropped go to *dropped, to be
    // destroyed after unlocking.
    void insertLocked(const KyFoto &foto, const KyFotoMetaData &metaData, std::list<KyFotoMetaData> *dropped);
    bool removeLocked(const KyFoto &foto, std::list<KyFotoMetaData> *dropped);
    // Down to keep entries, the least recently used first.
    void evictLocked(int keep, std::list<KyFotoMetaData> *dropped);
    void noteChangeLocked(const KyFoto &foto);
    void endActivityLocked(QHash<KyFoto, Activity>::iterator activity);

    mutable QReadWriteLock m_lock;
    Entries m_entries;
    std::atomic<quint64> m_tick{0};
    int m_maximum;
    QHash<KyFoto, Activity> m_activity;
    // Ticks at every change that a load in progress must hear of.
    quint64 m_clock = 0;
    quint64 m_clearedAt = 0;
};
