#pragma once

#include "KyCacheMonitoringInterface.h"
#include "KySingleton.h"
#include "kyxml_export.h"

#include <QCache>
#include <QDomDocument>
#include <QHash>

#include <condition_variable>
#include <mutex>

class KyDocumentCacheItem;
class QThread;

// The process-wide cache of parsed documents, at most 100 of them, the least
// recently used evicted first.
//
// Callers get a deep copy they own; the cached tree itself never leaves the
// cache. An item's document is produced once while its entry stays in the
// cache, even when several threads ask for it at the same moment.
class KYXML_EXPORT KyDocumentCache : public KyCacheMonitoringInterface, public KySingleton<KyDocumentCache>
{
    Q_OBJECT

public:
    // A null item gives an empty document and a warning.
    QDomDocument document(const KyDocumentCacheItem *item);

    long maximumCacheSize() const override;
    long currentCacheSize() const override;
    bool isEmpty() const override;
    void clearCache() override;

protected:
    KyDocumentCache();
    ~KyDocumentCache() override;

private:
    friend class KySingleton<KyDocumentCache>;
    friend class KyDocumentCacheItem;

    // Drops the entry of an item that is going away or changing.
    void remove(quint64 itemKey);

    // Whether waiting for the producer of an item would close a ring of
    // threads that each wait for the next one's document.
    bool waitWouldCloseACycle(QThread *producer) const;

    // Standard rather than Qt primitives: the thread sanitizer sees how they
    // order the threads, and so can check the cache.
    mutable std::mutex m_mutex;
    QCache<quint64, QDomDocument> m_cache;
    // Items whose document is being produced right now, with the producing
    // thread; others asking for them wait on m_loadFinished.
    QHash<quint64, QThread *> m_loading;
    // The item each waiting thread waits for: the edges of the wait graph.
    QHash<QThread *, quint64> m_waitingFor;
    std::condition_variable m_loadFinished;
};
