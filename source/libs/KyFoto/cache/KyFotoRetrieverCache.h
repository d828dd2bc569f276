#pragma once

#include "KyCacheMonitoringInterface.h"
#include "KyFoto.h"
#include "KyFotoRetriever.h"
#include "kyfoto_export.h"

#include <QCache>
#include <QRecursiveMutex>

// The retriever of each recently used photo, so a photo's source is looked up
// once and not on every request; at most 10000 after construction.
class KYFOTO_EXPORT KyFotoRetrieverCache : public KyCacheMonitoringInterface
{
    Q_OBJECT

public:
    explicit KyFotoRetrieverCache(QObject *parent = nullptr);
    ~KyFotoRetrieverCache() override;

    // A copy of the cached one, which becomes the most recently used, or of
    // a new one made from the photo's key and kept; the least recently used
    // go when the new one would pass the maximum.
    KyFotoRetriever retriever(const KyFoto &foto);

    long maximumCacheSize() const override;
    long currentCacheSize() const override;
    bool isEmpty() const override;
    void clearCache() override;
    // Forgets the photo's retriever: the next lookup asks its key again.
    virtual void invalidate(const KyFoto &foto);
    // Evicts the least recently used down to the new maximum.
    void setMaximumCacheSize(int count);

private:
    mutable QRecursiveMutex m_lock;
    QCache<KyFoto, KyFotoRetriever> m_retrievers;
};
