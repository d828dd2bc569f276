#include "KyFotoCacheManager.h"

#include "KyFotoCacheDrawable.h"
#include "KyFotoCacheKey.h"
#include "KyFotoMetaDataCache.h"
#include "KyFotoChangeDispatcher.h"
#include "KyFotoList.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoRetrieverCache.h"
#include "KyFotoRetrieverData.h"
#include "KyFotoSettings.h"

#include "KyFacePositions.h"

#include <QMetaType>

#include <memory>
#include <QRect>

KyFotoCacheManager::KyFotoCacheManager()
    : m_metaDataCache(new KyFotoMetaDataCache)
    , m_retrieverCache(new KyFotoRetrieverCache)
    , m_drawableCache(new KyFotoCacheDrawable)
    , m_cacheClearAllowed(true)
{
    m_drawableCache->setMaximumCacheSize(KyFotoSettings::maxCacheSize() << 10);
    qRegisterMetaType<KyFoto>("KyFoto");
    qRegisterMetaType<KyFotoList>("KyFotoList");
    qRegisterMetaType<QList<QRect>>("QList<QRect>");
}

KyFotoCacheManager::~KyFotoCacheManager()
{
    delete m_retrieverCache;
    delete m_metaDataCache;
    delete m_drawableCache;
}

KyDrawable KyFotoCacheManager::drawable(const KyFoto &foto, const QSize &wantedSize,
                                        const KyBackgroundJobPriority &priority, const KyCachingOption &option,
                                        KyFotoCacheResultHint *hint)
{
    return m_drawableCache->drawable(foto, wantedSize, priority, option, hint);
}

void KyFotoCacheManager::loadAndInsertDrawable(const KyFoto &foto, const QSize &sizeToLoad, const KyFotoCacheKey &key,
                                               const KyCachingOption &option)
{
    m_drawableCache->loadAndInsertDrawable(foto, sizeToLoad, key, option);
}

void KyFotoCacheManager::storeDrawable(const KyFoto &foto, const KyDrawable &drawable)
{
    m_drawableCache->storeDrawable(foto, drawable);
}

void KyFotoCacheManager::removeDrawable(const KyFoto &foto, const KyFotoCacheSizeDescription &size)
{
    m_drawableCache->remove(foto, size);
}

void KyFotoCacheManager::insertDrawable(const KyFoto &foto, const KyDrawable &drawable)
{
    const KyFotoCacheSizeDescription size(drawable.width() < 500 ? 160 : 500);
    m_drawableCache->insertDrawable(drawable.scaled(size), KyFotoCacheKey(foto, size));
    KyFotoChangeDispatcher::instance()->dispatchNewAvailableBitmap(foto, QSize());
}

QSize KyFotoCacheManager::normalizeSize(const QSize &size)
{
    return KyFotoCacheDrawable::normalizeSize(size);
}

int KyFotoCacheManager::currentFotoCacheSize() const
{
    return int(m_drawableCache->currentCacheSize());
}

int KyFotoCacheManager::maximumFotoCacheSize() const
{
    return int(m_drawableCache->maximumCacheSize());
}

void KyFotoCacheManager::setMaximumCacheSize(int kib)
{
    m_drawableCache->setMaximumCacheSize(kib);
}

KyCacheMonitoringInterface *KyFotoCacheManager::fotoCacheDrawableMonitor() const
{
    return m_drawableCache;
}

KyFotoMetaData KyFotoCacheManager::metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return m_metaDataCache->metaData(foto, priority, cacheOnly);
}

KyFacePositions KyFotoCacheManager::facePositions(const KyFoto &foto)
{
    return m_metaDataCache->metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).facePositions();
}

void KyFotoCacheManager::insertMetaData(const KyFoto &foto, const KyFotoMetaData &metaData)
{
    m_metaDataCache->insertMetaData(foto, metaData);
}

void KyFotoCacheManager::storeMetaData(const KyFoto &foto, const KyFotoMetaData &metaData)
{
    m_metaDataCache->storeMetaData(foto, metaData);
}

KyFotoMetaData KyFotoCacheManager::loadAndInsertMetaData(const KyFoto &foto)
{
    return m_metaDataCache->loadAndInsertMetaData(foto);
}

bool KyFotoCacheManager::containsMetaData(const KyFoto &foto) const
{
    return m_metaDataCache->contains(foto);
}

void KyFotoCacheManager::setMetaDataCacheSize(int count)
{
    m_metaDataCache->setMaximumCacheSize(count);
}

KyCacheMonitoringInterface *KyFotoCacheManager::fotoMetaDataCacheMonitor() const
{
    return m_metaDataCache;
}

KyFotoRetriever KyFotoCacheManager::retriever(const KyFoto &foto)
{
    return m_retrieverCache->retriever(foto);
}

QByteArray KyFotoCacheManager::file(const KyFoto &foto, const KyMediaFormat &format)
{
    const std::unique_ptr<KyFotoRetrieverData> data(retriever(foto).retrieve(QSize(-1, -1)));
    return data ? data->file(format) : QByteArray();
}

QByteArray KyFotoCacheManager::recodedFile(const KyFoto &foto, const KyMediaFormat &format)
{
    const std::unique_ptr<KyFotoRetrieverData> data(retriever(foto).retrieve(QSize(-1, -1)));
    return data ? data->recodedFile(format) : QByteArray();
}

void KyFotoCacheManager::setRetrieverCacheSize(int count)
{
    m_retrieverCache->setMaximumCacheSize(count);
}

KyCacheMonitoringInterface *KyFotoCacheManager::fotoRetrieverCacheMonitor() const
{
    return m_retrieverCache;
}

void KyFotoCacheManager::invalidate(const KyFoto &foto)
{
    m_metaDataCache->invalidate(foto);
    m_drawableCache->invalidate(foto);
    m_retrieverCache->invalidate(foto);
    KyFotoParentChildRelationshipRegistry::instance()->changeRelationship(
        foto, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
}

void KyFotoCacheManager::invalidate(const QList<KyFoto> &fotos)
{
    for (const KyFoto &foto : fotos) {
        m_metaDataCache->invalidate(foto);
        m_drawableCache->invalidate(foto);
        m_retrieverCache->invalidate(foto);
    }
}

void KyFotoCacheManager::remove(const KyFoto &foto)
{
    m_metaDataCache->remove(foto);
    m_drawableCache->remove(foto);
    m_retrieverCache->invalidate(foto);
}

void KyFotoCacheManager::clearCache()
{
    if (!m_cacheClearAllowed)
        return;
    m_metaDataCache->clearCache();
    m_drawableCache->clearCache();
    m_retrieverCache->clearCache();
}

bool KyFotoCacheManager::allCachesAreEmpty() const
{
    return m_metaDataCache->isEmpty() && m_drawableCache->isEmpty() && m_retrieverCache->isEmpty();
}

void KyFotoCacheManager::setCacheClearAllowed(bool allowed)
{
    m_cacheClearAllowed = allowed;
}

bool KyFotoCacheManager::cacheClearAllowed() const
{
    return m_cacheClearAllowed;
}
