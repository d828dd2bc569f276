#pragma once

#include "KyBackgroundJobPriority.h"
#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFoto.h"
#include "KyFotoCacheResultHint.h"
#include "KyFotoCacheSizeDescription.h"
#include "KyFotoMetaData.h"
#include "KyFotoRetriever.h"
#include "KyMediaFormat.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QList>
#include <QObject>
#include <QSize>

#include <atomic>

class KyCacheMonitoringInterface;
class KyFotoCacheDrawable;
class KyFacePositions;
class KyFotoCacheKey;
class KyFotoMetaDataCache;
class KyFotoRetrieverCache;

// Owner of the photo caches: metadata, pictures by size class and the
// photos' retrievers. Any thread may call; each cache guards itself, so invalidating
// is not atomic across the caches.
class KYFOTO_EXPORT KyFotoCacheManager : public QObject, public KySingleton<KyFotoCacheManager>
{
    Q_OBJECT
    friend class KySingleton<KyFotoCacheManager>;

public:
    ~KyFotoCacheManager() override;

    // Pictures: see KyFotoCacheDrawable.
    KyDrawable drawable(const KyFoto &foto, const QSize &wantedSize, const KyBackgroundJobPriority &priority,
                        const KyCachingOption &option, KyFotoCacheResultHint *hint = nullptr);
    void loadAndInsertDrawable(const KyFoto &foto, const QSize &sizeToLoad, const KyFotoCacheKey &key,
                               const KyCachingOption &option);
    void storeDrawable(const KyFoto &foto, const KyDrawable &drawable);
    void removeDrawable(const KyFoto &foto, const KyFotoCacheSizeDescription &size);
    // A picture of unknown size: below 500 pixels wide it goes to the 160
    // class, else to the 500 class, scaled to fit; announced with QSize().
    void insertDrawable(const KyFoto &foto, const KyDrawable &drawable);
    // The size of the wanted size's class.
    static QSize normalizeSize(const QSize &size);
    // KiB.
    int currentFotoCacheSize() const;
    int maximumFotoCacheSize() const;
    void setMaximumCacheSize(int kib);
    // Owned by the manager.
    KyCacheMonitoringInterface *fotoCacheDrawableMonitor() const;

    // Metadata: see KyFotoMetaDataCache.
    KyFotoMetaData metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    // Loaded at once when not cached.
    KyFacePositions facePositions(const KyFoto &foto);
    void insertMetaData(const KyFoto &foto, const KyFotoMetaData &metaData);
    void storeMetaData(const KyFoto &foto, const KyFotoMetaData &metaData);
    KyFotoMetaData loadAndInsertMetaData(const KyFoto &foto);
    bool containsMetaData(const KyFoto &foto) const;
    // Entries; the least recently used beyond it are dropped.
    void setMetaDataCacheSize(int count);
    // Owned by the manager.
    KyCacheMonitoringInterface *fotoMetaDataCacheMonitor() const;

    KyFotoRetriever retriever(const KyFoto &foto);
    // The photo's file in that format, and the photo encoded anew in it;
    // empty when the photo cannot give it.
    QByteArray file(const KyFoto &foto, const KyMediaFormat &format);
    QByteArray recodedFile(const KyFoto &foto, const KyMediaFormat &format);
    void setRetrieverCacheSize(int count);
    KyCacheMonitoringInterface *fotoRetrieverCacheMonitor() const;

    // Forgets the photo everywhere and announces its five classes; its
    // one-to-one copies become modified copies, since they no longer hold
    // what it holds.
    void invalidate(const KyFoto &foto);
    // As above for each photo, without the change of relationships.
    void invalidate(const QList<KyFoto> &fotos);
    void remove(const KyFoto &foto);
    // Nothing while clearing is not allowed.
    void clearCache();
    bool allCachesAreEmpty() const;
    void setCacheClearAllowed(bool allowed);
    bool cacheClearAllowed() const;

protected:
    KyFotoCacheManager();

private:
    KyFotoMetaDataCache *m_metaDataCache;
    KyFotoRetrieverCache *m_retrieverCache;
    KyFotoCacheDrawable *m_drawableCache;
    // Read by requests on any thread.
    std::atomic<bool> m_cacheClearAllowed;
};
