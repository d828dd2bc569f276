#pragma once

#include "kyxml_export.h"

#include <QDomDocument>
#include <QString>

#include <atomic>

class KyDocumentCache;

// Something whose parsed document is worth keeping in the shared document
// cache (KyDocumentCache).
//
// The cache knows an item by a number no other item of the process ever
// gets, not by its address: a new item built where a destroyed one lived must
// not receive the old one's document. A copy or an assignment therefore gives
// the item a fresh number, and a destroyed item takes its entry with it.
//
// The destructor is protected and not virtual: items are owned through their
// concrete classes, never deleted through this base.
class KYXML_EXPORT KyDocumentCacheItem
{
public:
    // Produces the document afresh; the cache calls it on a miss, without
    // holding its lock, so it may ask the cache for other items' documents.
    virtual QDomDocument document() const = 0;
    virtual QString uniqueName() const = 0;
    // Equal hash values mean equal items.
    virtual bool operator==(const KyDocumentCacheItem &other) const;

protected:
    KyDocumentCacheItem();
    KyDocumentCacheItem(const KyDocumentCacheItem &other);
    KyDocumentCacheItem &operator=(const KyDocumentCacheItem &other);
    ~KyDocumentCacheItem();

    virtual quint32 calcHashValue() const = 0;
    // Computed on first use and kept; 0 means not computed yet.
    quint32 hashValue() const;

private:
    friend class KyDocumentCache;

    quint64 cacheKey() const { return m_cacheKey; }
    void renewCacheKey();

    mutable std::atomic<quint32> m_hashValue{0};
    quint64 m_cacheKey = 0;
    // Set once the cache has held an entry for this item. Items the cache
    // never saw leave it alone on destruction, and the others reach it
    // without instance(), whose lock may already be gone when a static item
    // dies at exit. The cache itself is never deleted.
    mutable std::atomic<KyDocumentCache *> m_holdingCache{nullptr};
};
