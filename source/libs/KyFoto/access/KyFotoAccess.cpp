#include "KyFotoAccess.h"

#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFoto.h"
#include "KyFotoCacheSizeDescription.h"
#include "KyFotoMetaData.h"
#include "KyNativeMetaDataExiv2.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoStatusRegistry.h"
#include "KyImageOption.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyMetaDataCache.h"

KyDrawable KyFotoAccess::highRes(const KyFoto &foto, const KyFotoCacheSizeDescription &size,
                                 KyBackgroundJobPriority priority, const KyCachingOption &option)
{
    Q_UNUSED(priority)
    Q_UNUSED(option)
    if (!foto.isValid() || !foto.isLocalFile())
        return KyDrawable();
    const KyMediaDescriptor medium(foto.localFileInfo(), foto.frameIndex());
    return KyMediaLoader::instance()->drawable(medium, size, IMAGE_OPTION_NONE);
}

KyFoto KyFotoAccess::source(const KyFoto &foto, const KyFotoRelationshipNature &nature)
{
    return KyFotoParentChildRelationshipRegistry::instance()->source(foto, nature);
}

KyFoto KyFotoAccess::parent(const KyFoto &foto, const KyFotoRelationshipNature &mask)
{
    return KyFotoParentChildRelationshipRegistry::instance()->parent(foto, mask);
}

KyFotoHealth KyFotoAccess::fotoHealth(const KyFoto &foto)
{
    return KyFotoStatusRegistry::instance()->fotoHealth(foto);
}

void KyFotoAccess::setFotoHealth(const KyFoto &foto, KyFotoHealth health)
{
    KyFotoStatusRegistry::instance()->setFotoHealth(foto, health);
}

KyFotoManifestationStatus KyFotoAccess::manifestationStatus(const KyFoto &foto)
{
    return KyFotoStatusRegistry::instance()->manifestationStatus(foto);
}

void KyFotoAccess::setManifestationStatus(const KyFoto &foto, KyFotoManifestationStatus status)
{
    KyFotoStatusRegistry::instance()->setManifestationStatus(foto, status);
}

bool KyFotoAccess::isManifestated(const KyFoto &foto)
{
    return KyFotoStatusRegistry::instance()->isManifestated(foto);
}

bool KyFotoAccess::isWaitingForManifestation(const KyFoto &foto)
{
    return KyFotoStatusRegistry::instance()->isWaitingForManifestation(foto);
}

KyFotoMetaData KyFotoAccess::metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    if (!foto.isValid() || !foto.isLocalFile())
        return KyFotoMetaData();
    const QFileInfo file = foto.localFileInfo();
    KyMetaDataCache *cache = KyMetaDataCache::instance();
    const bool load = priority == BACKGROUND_JOB_PRIORITY_IMMEDIATE && !cacheOnly;
    if (!load && !cache->contains(file))
        return KyFotoMetaData();
    // A file that is gone has no metadata, rather than an empty record that
    // would read as loaded.
    if (load && !file.exists())
        return KyFotoMetaData();
    return KyFotoMetaData(KyNativeMetaDataExiv2(file));
}

int KyFotoAccess::adobeRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).adobeRating();
}

int KyFotoAccess::vemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).vemoRating();
}
