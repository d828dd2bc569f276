#include "KyDocumentCache.h"

#include "KyDocumentCacheItem.h"

#include <QDebug>
#include <QScopeGuard>
#include <QThread>

#include <iterator>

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

    QThread *const self = QThread::currentThread();
    std::unique_lock<std::mutex> locker(m_mutex);
    for (;;) {
        if (const QDomDocument *cached = m_cache.object(key))
            return deepCopy(*cached);
        const auto loader = m_loading.constFind(key);
        if (loader == m_loading.constEnd())
            break;
        // Our own production, directly or through other threads that wait
        // for us: nobody in the ring could ever go on. The asker that would
        // close it gets what an item asking for itself gets.
        if (waitWouldCloseACycle(loader.value())) {
            qWarning().noquote() << "KyDocumentCache: the document of" << item->uniqueName()
                                 << "is asked for while it is being produced";
            return QDomDocument();
        }
        m_waitingFor.insert(self, key);
        m_loadFinished.wait(locker);
        m_waitingFor.remove(self);
    }

    // Producing a document may parse a large file or ask this cache for the
    // documents of other items, so it runs without the lock: a cache-wide lock
    // held here would make every other reader wait and deadlock such an item.
    m_loading.insert(key, self);
    QDomDocument produced;
    QDomDocument result;
    {
        locker.unlock();
        auto finishLoading = qScopeGuard([&] {
            locker.lock();
            m_loading.remove(key);
            // Its waiters are about to go on: they no longer wait for anyone.
            for (auto waiter = m_waitingFor.begin(); waiter != m_waitingFor.end();)
                waiter = waiter.value() == key ? m_waitingFor.erase(waiter) : std::next(waiter);
            m_loadFinished.notify_all();
        });
        produced = item->document();
        result = deepCopy(produced);
    }
    m_cache.insert(key, new QDomDocument(produced), 1);
    item->m_holdingCache.store(this);
    return result;
}

bool KyDocumentCache::waitWouldCloseACycle(QThread *producer) const
{
    // Every thread waits for at most one item, and no ring is ever closed,
    // so following producer -> item it waits for -> that item's producer
    // ends after at most as many steps as there are waiting threads.
    QThread *const self = QThread::currentThread();
    for (QThread *thread = producer; thread;) {
        if (thread == self)
            return true;
        const auto awaited = m_waitingFor.constFind(thread);
        if (awaited == m_waitingFor.constEnd())
            return false;
        thread = m_loading.value(awaited.value(), nullptr);
    }
    return false;
}

long KyDocumentCache::maximumCacheSize() const
{
    return maximumDocuments;
}

long KyDocumentCache::currentCacheSize() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_cache.totalCost();
}

bool KyDocumentCache::isEmpty() const
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    return m_cache.isEmpty();
}

void KyDocumentCache::clearCache()
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_cache.clear();
}

void KyDocumentCache::remove(quint64 itemKey)
{
    const std::lock_guard<std::mutex> locker(m_mutex);
    m_cache.remove(itemKey);
}
