#include "KyFotoMetaDataCache.h"

#include "KyBackgroundJobManager.h"
#include "KyBackgroundJobStoreMetaData.h"
#include "KyFotoAccess.h"
#include "KyFotoCacheManager.h"
#include "KyFotoChangeDispatcher.h"
#include "KyFotoMetaDataLoadingJob.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoRetriever.h"
#include "KyFotoRetrieverMetaData.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyMetaDataCache.h"
#include "KyPlatformIndependent.h"

#include <QFileInfo>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>
#include <memory>
#include <vector>

KyFotoMetaDataCache::KyFotoMetaDataCache(QObject *parent)
    : KyCacheMonitoringInterface(parent)
    , m_maximum(defaultMaximumCacheSize(KyPlatformIndependent::instance()->installedMemoryKiB()))
{
}

KyFotoMetaDataCache::~KyFotoMetaDataCache() = default;

int KyFotoMetaDataCache::defaultMaximumCacheSize(quint64 installedKiB)
{
    const quint64 entries = installedKiB / 8 / quint64(assumedEntryKiB);
    return int(std::min(std::max(entries, quint64(minimumDefaultSize)), quint64(maximumDefaultSize)));
}

KyFoto KyFotoMetaDataCache::dataProvidingFoto(const KyFoto &foto)
{
    const KyFotoRelationshipNature oneToOne(RELATIONSHIP_ONE_TO_ONE_COPY);
    KyFoto current = foto;
    while (current.isValid() && !KyFotoAccess::isManifestated(current))
        current = KyFotoAccess::parent(current, oneToOne);
    return current.isValid() ? current : foto;
}

KyFotoMetaData KyFotoMetaDataCache::metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    if (!foto.isValid())
        return KyFotoMetaData();
    const KyFoto provider = dataProvidingFoto(foto);
    KyFotoMetaData value = readMetaDataFromCache(provider);
    if (cacheOnly || value.isValid())
        return value;
    if (priority == BACKGROUND_JOB_PRIORITY_IMMEDIATE) {
        const KyFotoMetaData loaded = loadAndInsertMetaData(provider);
        value = readMetaDataFromCache(provider);
        // Kept nowhere when the photo changed while it was read; the caller
        // asked to wait for it and gets what was read.
        return value.isValid() ? value : loaded;
    }
    // The job is for the photo asked for, so that its listeners hear of it.
    scheduleLoadingJob(foto, priority);
    return readMetaDataFromCache(provider);
}

void KyFotoMetaDataCache::insertMetaData(const KyFoto &foto, const KyFotoMetaData &metaData)
{
    std::list<KyFotoMetaData> dropped;
    QWriteLocker locker(&m_lock);
    noteChangeLocked(foto);
    if (metaData.isValid())
        insertLocked(foto, metaData, &dropped);
    else
        removeLocked(foto, &dropped);
    locker.unlock();
}

KyFotoMetaData KyFotoMetaDataCache::loadAndInsertMetaData(const KyFoto &foto)
{
    quint64 startedAt = 0;
    {
        QWriteLocker locker(&m_lock);
        ++m_activity[foto].loads;
        startedAt = m_clock;
    }
    const KyFotoMetaData loaded = loadMetaData(foto);
    bool kept = false;
    std::list<KyFotoMetaData> dropped;
    {
        QWriteLocker locker(&m_lock);
        const auto activity = m_activity.find(foto);
        const bool changed = activity->changedAt > startedAt || activity->stores > 0 || m_clearedAt > startedAt;
        --activity->loads;
        endActivityLocked(activity);
        if (!changed && loaded.isValid()) {
            insertLocked(foto, loaded, &dropped);
            kept = m_entries.count(foto) > 0;
        }
    }
    if (kept)
        KyFotoChangeDispatcher::instance()->dispatchMetadataAvailable(foto);
    return loaded;
}

void KyFotoMetaDataCache::storeMetaData(const KyFoto &foto, const KyFotoMetaData &metaData)
{
    {
        std::list<KyFotoMetaData> dropped;
        QWriteLocker locker(&m_lock);
        Activity &activity = m_activity[foto];
        ++activity.stores;
        activity.changedAt = ++m_clock;
        if (metaData.isValid())
            insertLocked(foto, metaData, &dropped);
        else
            removeLocked(foto, &dropped);
        locker.unlock();
    }
    KyFotoChangeDispatcher::instance()->dispatchMetadataAvailable(foto);
    // The immediate priority writes before schedule returns. Until then a
    // load may still read the file as it was, and after it a load that began
    // meanwhile may have: neither is kept.
    schedule(KyBackgroundJobStoreMetaData(foto, metaData), BACKGROUND_JOB_PRIORITY_IMMEDIATE);
    QWriteLocker locker(&m_lock);
    const auto activity = m_activity.find(foto);
    --activity->stores;
    activity->changedAt = ++m_clock;
    endActivityLocked(activity);
}

void KyFotoMetaDataCache::invalidate(const KyFoto &foto)
{
    {
        std::list<KyFotoMetaData> dropped;
        QWriteLocker locker(&m_lock);
        noteChangeLocked(foto);
        removeLocked(foto, &dropped);
        locker.unlock();
    }
    // Also when the photo had no entry here: it may have been evicted here
    // while the loaders below still hold the file as it was, and the next
    // load would read that back.
    if (foto.isLocalFile()) {
        const QFileInfo file = foto.localFileInfo();
        KyMediaLoader::instance()->invalidateMetaData(KyMediaDescriptor(file));
        KyMetaDataCache::instance()->invalidate(file);
    }
}

void KyFotoMetaDataCache::remove(const KyFoto &foto)
{
    std::list<KyFotoMetaData> dropped;
    QWriteLocker locker(&m_lock);
    noteChangeLocked(foto);
    removeLocked(foto, &dropped);
    locker.unlock();
}

bool KyFotoMetaDataCache::contains(const KyFoto &foto) const
{
    QReadLocker locker(&m_lock);
    return m_entries.count(foto) > 0;
}

bool KyFotoMetaDataCache::isEmpty() const
{
    QReadLocker locker(&m_lock);
    return m_entries.empty();
}

long KyFotoMetaDataCache::currentCacheSize() const
{
    QReadLocker locker(&m_lock);
    return m_entries.size();
}

long KyFotoMetaDataCache::maximumCacheSize() const
{
    QReadLocker locker(&m_lock);
    return m_maximum;
}

void KyFotoMetaDataCache::setMaximumCacheSize(int maximum)
{
    std::list<KyFotoMetaData> dropped;
    QWriteLocker locker(&m_lock);
    m_maximum = std::max(0, maximum);
    evictLocked(m_maximum, &dropped);
    locker.unlock();
}

void KyFotoMetaDataCache::clearCache()
{
    Entries entries;
    QWriteLocker locker(&m_lock);
    m_entries.swap(entries);
    m_clearedAt = ++m_clock;
    locker.unlock();
}

KyFotoMetaData KyFotoMetaDataCache::readMetaDataFromCache(const KyFoto &foto)
{
    QReadLocker locker(&m_lock);
    const auto it = m_entries.find(foto);
    if (it == m_entries.end())
        return KyFotoMetaData();
    it->second.lastUsed.store(m_tick.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return it->second.value;
}

KyFotoMetaData KyFotoMetaDataCache::loadMetaData(const KyFoto &foto) const
{
    KyFotoRetriever retriever = KyFotoCacheManager::instance()->retriever(foto);
    const std::unique_ptr<KyFotoRetrieverMetaData> retrieved(retriever.retrieveMetaData());
    return retrieved ? retrieved->metaData() : KyFotoMetaData();
}

void KyFotoMetaDataCache::scheduleLoadingJob(const KyFoto &foto, int priority)
{
    schedule(KyFotoMetaDataLoadingJob(foto), priority);
}

KyBackgroundTask KyFotoMetaDataCache::schedule(const KyBackgroundJob &job, int priority)
{
    return KyBackgroundJobManager::instance()->schedule(job, priority);
}

void KyFotoMetaDataCache::insertLocked(const KyFoto &foto, const KyFotoMetaData &metaData,
                                       std::list<KyFotoMetaData> *dropped)
{
    const quint64 tick = m_tick.fetch_add(1, std::memory_order_relaxed) + 1;
    const auto it = m_entries.find(foto);
    if (it != m_entries.end()) {
        dropped->push_back(std::move(it->second.value));
        it->second.value = metaData;
        it->second.lastUsed.store(tick, std::memory_order_relaxed);
        return;
    }
    if (m_maximum < 1)
        return;
    if (int(m_entries.size()) >= m_maximum)
        evictLocked(m_maximum - std::max(1, m_maximum / 32), dropped);
    m_entries.emplace(std::piecewise_construct, std::forward_as_tuple(foto), std::forward_as_tuple(metaData, tick));
}

bool KyFotoMetaDataCache::removeLocked(const KyFoto &foto, std::list<KyFotoMetaData> *dropped)
{
    const auto it = m_entries.find(foto);
    if (it == m_entries.end())
        return false;
    dropped->push_back(std::move(it->second.value));
    m_entries.erase(it);
    return true;
}

void KyFotoMetaDataCache::evictLocked(int keep, std::list<KyFotoMetaData> *dropped)
{
    const size_t wanted = size_t(std::max(0, keep));
    if (m_entries.size() <= wanted)
        return;
    std::vector<std::pair<quint64, Entries::iterator>> byAge;
    byAge.reserve(m_entries.size());
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        byAge.emplace_back(it->second.lastUsed.load(std::memory_order_relaxed), it);
    const size_t drop = m_entries.size() - wanted;
    std::nth_element(byAge.begin(), byAge.begin() + long(drop - 1), byAge.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < drop; ++i) {
        dropped->push_back(std::move(byAge[i].second->second.value));
        m_entries.erase(byAge[i].second);
    }
}

void KyFotoMetaDataCache::noteChangeLocked(const KyFoto &foto)
{
    const auto activity = m_activity.find(foto);
    if (activity != m_activity.end())
        activity->changedAt = ++m_clock;
}

void KyFotoMetaDataCache::endActivityLocked(QHash<KyFoto, Activity>::iterator activity)
{
    if (activity->loads == 0 && activity->stores == 0)
        m_activity.erase(activity);
}
