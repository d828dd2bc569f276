#include "KyMetaDataCache.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

KyMetaDataCache::KyMetaDataCache()
{
    m_entries.reserve(std::min(m_capacity, 10000));
}

KyMetaDataCache::~KyMetaDataCache() = default;

QString KyMetaDataCache::key(const QFileInfo &file)
{
    return file.absoluteFilePath();
}

template <class Read>
KyMetaData KyMetaDataCache::lookUpOrRead(const QFileInfo &file, Read read)
{
    const QString path = key(file);
    KyMetaData value;
    if (retrieve(path, &value))
        return value;
    const quint64 before = generation();
    value = read();
    insert(path, value, before);
    return value;
}

KyMetaData KyMetaDataCache::metaData(const QFileInfo &file)
{
    return lookUpOrRead(file, [&file] { return KyMetaData(file); });
}

KyMetaData KyMetaDataCache::metaData(const QFileInfo &file, const QByteArray &bytes)
{
    return lookUpOrRead(file, [&file, &bytes] { return KyMetaData(file, bytes); });
}

bool KyMetaDataCache::contains(const QFileInfo &file) const
{
    const QString path = key(file);
    QMutexLocker locker(&m_lock);
    return m_entries.contains(path);
}

// The values a change takes out of the cache are declared before the locker:
// they are destroyed after the unlock, so freeing a record never holds up
// other threads.
void KyMetaDataCache::invalidate(const QFileInfo &file)
{
    const QString path = key(file);
    KyMetaData dropped;
    QMutexLocker locker(&m_lock);
    ++m_generation;
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    dropped = std::move(it->value);
    m_recency.erase(it->recency);
    m_entries.erase(it);
}

void KyMetaDataCache::clear()
{
    QHash<QString, Entry> dropped;
    QMutexLocker locker(&m_lock);
    ++m_generation;
    dropped.swap(m_entries);
    m_recency.clear();
    m_entries.reserve(std::min(m_capacity, 10000));
}

int KyMetaDataCache::capacity() const
{
    QMutexLocker locker(&m_lock);
    return m_capacity;
}

void KyMetaDataCache::setCapacity(int capacity)
{
    QMutexLocker locker(&m_lock);
    m_capacity = std::max(1, capacity);
    const std::list<KyMetaData> dropped = evictOverCapacity();
    locker.unlock();
}

int KyMetaDataCache::count() const
{
    QMutexLocker locker(&m_lock);
    return m_entries.size();
}

quint64 KyMetaDataCache::generation() const
{
    QMutexLocker locker(&m_lock);
    return m_generation;
}

bool KyMetaDataCache::retrieve(const QString &key, KyMetaData *value)
{
    QMutexLocker locker(&m_lock);
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return false;
    m_recency.splice(m_recency.begin(), m_recency, it->recency);
    *value = it->value;
    return true;
}

void KyMetaDataCache::insert(const QString &key, const KyMetaData &value, quint64 generation)
{
    KyMetaData replaced;
    std::list<KyMetaData> dropped;
    QMutexLocker locker(&m_lock);
    if (generation != m_generation)
        return;
    const auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        replaced = std::move(it->value);
        it->value = value;
        m_recency.splice(m_recency.begin(), m_recency, it->recency);
        return;
    }
    m_recency.push_front(key);
    m_entries.insert(key, Entry{value, m_recency.begin()});
    dropped = evictOverCapacity();
}

std::list<KyMetaData> KyMetaDataCache::evictOverCapacity()
{
    std::list<KyMetaData> dropped;
    while (m_entries.size() > m_capacity && !m_recency.empty()) {
        const auto it = m_entries.find(m_recency.back());
        if (it != m_entries.end()) {
            dropped.push_back(std::move(it->value));
            m_entries.erase(it);
        }
        m_recency.pop_back();
    }
    return dropped;
}
