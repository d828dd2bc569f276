#include "KyDocumentCacheItem.h"

#include "KyDocumentCache.h"

namespace {
// 64 bits never wrap within a process's lifetime, so a key is never reused.
std::atomic<quint64> lastCacheKey{0};

quint64 nextCacheKey()
{
    return lastCacheKey.fetch_add(1, std::memory_order_relaxed) + 1;
}
} // namespace

KyDocumentCacheItem::KyDocumentCacheItem()
    : m_cacheKey(nextCacheKey())
{
}

KyDocumentCacheItem::KyDocumentCacheItem(const KyDocumentCacheItem &other)
    : m_hashValue(other.m_hashValue.load(std::memory_order_relaxed))
    , m_cacheKey(nextCacheKey())
{
}

KyDocumentCacheItem &KyDocumentCacheItem::operator=(const KyDocumentCacheItem &other)
{
    if (this != &other) {
        // The derived part is about to take other's state: the document
        // cached for the old state must not be served for the new one.
        renewCacheKey();
        m_hashValue.store(other.m_hashValue.load(std::memory_order_relaxed), std::memory_order_relaxed);
    }
    return *this;
}

KyDocumentCacheItem::~KyDocumentCacheItem()
{
    if (KyDocumentCache *cache = m_holdingCache.load())
        cache->remove(m_cacheKey);
}

bool KyDocumentCacheItem::operator==(const KyDocumentCacheItem &other) const
{
    return hashValue() == other.hashValue();
}

quint32 KyDocumentCacheItem::hashValue() const
{
    quint32 value = m_hashValue.load(std::memory_order_relaxed);
    if (value == 0) {
        value = calcHashValue();
        m_hashValue.store(value, std::memory_order_relaxed);
    }
    return value;
}

void KyDocumentCacheItem::renewCacheKey()
{
    if (KyDocumentCache *cache = m_holdingCache.exchange(nullptr))
        cache->remove(m_cacheKey);
    m_cacheKey = nextCacheKey();
}
