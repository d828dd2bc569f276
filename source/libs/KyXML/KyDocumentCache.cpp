#include "KyDocumentCache.h"

#include "KyDocumentCacheItem.h"

#include <QDebug>
#include <QScopeGuard>
#include <QThread>

namespace {
const int maximumDocuments = 100;

QDomDocument deepCopy(const QDomDocument &document)
{
    return document.cloneNode(true).toDocument();
}
} // namespace

KyDocumentCache::KyDocumentCache()
    : m_cache(maximumDocuments)
{
}

KyDocumentCache::~KyDocumentCache() = default;

QDomDocument KyDocumentCache::document(const KyDocumentCacheItem *item)
{
    if (!item) {
        qWarning("has theSVG==nullptr");
        return QDomDocument();
    }
    const quint64 key = item->cacheKey();

    QMutexLocker locker(&m_mutex);
    for (;;) {
        if (const QDomDocument *cached = m_cache.object(key))
            return deepCopy(*cached);
        const auto loader = m_loading.constFind(key);
        if (loader == m_loading.constEnd())
            break;
        if (loader.value() == QThread::currentThread()) {
            // Waiting would wait for ourselves.
            qWarning().noquote() << "KyDocumentCache: the document of" << item->uniqueName()
                                 << "is asked for while it is being produced";
            return QDomDocument();
        }
        m_loadFinished.wait(&m_mutex);
    }

    // Producing a document may parse a large file or ask this cache for the
    // documents of other items, so it runs without the lock: a cache-wide lock
    // held here would make every other reader wait and deadlock such an item.
    m_loading.insert(key, QThread::currentThread());
    QDomDocument produced;
    QDomDocument result;
    {
        locker.unlock();
        auto finishLoading = qScopeGuard([&] {
            locker.relock();
            m_loading.remove(key);
            m_loadFinished.wakeAll();
        });
        produced = item->document();
        result = deepCopy(produced);
    }
    m_cache.insert(key, new QDomDocument(produced), 1);
    item->m_holdingCache.store(this);
    return result;
}

long KyDocumentCache::maximumCacheSize() const
{
    return maximumDocuments;
}

long KyDocumentCache::currentCacheSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_cache.totalCost();
}

bool KyDocumentCache::isEmpty() const
{
    QMutexLocker locker(&m_mutex);
    return m_cache.isEmpty();
}

void KyDocumentCache::clearCache()
{
    QMutexLocker locker(&m_mutex);
    m_cache.clear();
}

void KyDocumentCache::remove(quint64 itemKey)
{
    QMutexLocker locker(&m_mutex);
    m_cache.remove(itemKey);
}
