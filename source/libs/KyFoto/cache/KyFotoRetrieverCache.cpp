#include "KyFotoRetrieverCache.h"

#include <QMutexLocker>

#include <algorithm>

KyFotoRetrieverCache::KyFotoRetrieverCache(QObject *parent)
    : KyCacheMonitoringInterface(parent)
    , m_retrievers(10000)
{
}

KyFotoRetrieverCache::~KyFotoRetrieverCache() = default;

KyFotoRetriever KyFotoRetrieverCache::retriever(const KyFoto &foto)
{
    QMutexLocker locker(&m_lock);
    if (const KyFotoRetriever *cached = m_retrievers.object(foto))
        return *cached;
    const KyFotoRetriever made = foto.createRetriever();
    m_retrievers.insert(foto, new KyFotoRetriever(made), 1);
    return made;
}

void KyFotoRetrieverCache::invalidate(const KyFoto &foto)
{
    QMutexLocker locker(&m_lock);
    m_retrievers.remove(foto);
}

long KyFotoRetrieverCache::maximumCacheSize() const
{
    QMutexLocker locker(&m_lock);
    return m_retrievers.maxCost();
}

long KyFotoRetrieverCache::currentCacheSize() const
{
    QMutexLocker locker(&m_lock);
    return m_retrievers.totalCost();
}

bool KyFotoRetrieverCache::isEmpty() const
{
    QMutexLocker locker(&m_lock);
    return m_retrievers.isEmpty();
}

void KyFotoRetrieverCache::clearCache()
{
    QMutexLocker locker(&m_lock);
    m_retrievers.clear();
}

void KyFotoRetrieverCache::setMaximumCacheSize(int count)
{
    QMutexLocker locker(&m_lock);
    m_retrievers.setMaxCost(std::max(0, count));
}
