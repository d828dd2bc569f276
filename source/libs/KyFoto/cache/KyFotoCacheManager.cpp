#include "KyFotoCacheManager.h"

#include "KyFotoCacheDrawable.h"
#include "KyFotoCacheKey.h"
#include "KyFotoChangeDispatcher.h"
#include "KyFotoList.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoRetrieverCache.h"
#include "KyFotoSettings.h"

#include <QMetaType>
#include <QRect>

KyFotoCacheManager::KyFotoCacheManager()
    : m_retrieverCache(new KyFotoRetrieverCache)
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

KyFotoRetriever KyFotoCacheManager::retriever(const KyFoto &foto)
{
    return m_retrieverCache->retriever(foto);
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
    m_drawableCache->invalidate(foto);
    m_retrieverCache->removeFoto(foto);
    KyFotoParentChildRelationshipRegistry::instance()->changeRelationship(
        foto, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
}

void KyFotoCacheManager::invalidate(const QList<KyFoto> &fotos)
{
    for (const KyFoto &foto : fotos) {
        m_drawableCache->invalidate(foto);
        m_retrieverCache->removeFoto(foto);
    }
}

void KyFotoCacheManager::remove(const KyFoto &foto)
{
    m_drawableCache->remove(foto);
    m_retrieverCache->removeFoto(foto);
}

void KyFotoCacheManager::clearCache()
{
    if (!m_cacheClearAllowed)
        return;
    m_drawableCache->clearCache();
    m_retrieverCache->clearCache();
}

bool KyFotoCacheManager::allCachesAreEmpty() const
{
    return m_drawableCache->isEmpty() && m_retrieverCache->isEmpty();
}

void KyFotoCacheManager::setCacheClearAllowed(bool allowed)
{
    m_cacheClearAllowed = allowed;
}

bool KyFotoCacheManager::cacheClearAllowed() const
{
    return m_cacheClearAllowed;
}
