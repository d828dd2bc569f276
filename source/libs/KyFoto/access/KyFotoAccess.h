#pragma once

#include "KyBackgroundJobPriority.h"
#include "KyFotoHealth.h"
#include "KyFotoManifestationStatus.h"
#include "kyfoto_export.h"

class KyCachingOption;
class KyDrawable;
class KyFoto;
class KyFotoCacheSizeDescription;
class KyFotoMetaData;
class KyFotoRelationshipNature;

// The static facade through which the suite reaches a photo's content.
// Only what the photo handle's neighbours need so far is here; the caches
// behind it join later.
class KYFOTO_EXPORT KyFotoAccess
{
public:
    KyFotoAccess() = delete;

    // The photo's picture fitted into the size class. Without the drawable
    // cache every request is served as the immediate priority serves a miss:
    // a local file is decoded in the calling thread, any other photo gives a
    // null drawable.
    static KyDrawable highRes(const KyFoto &foto, const KyFotoCacheSizeDescription &size,
                              KyBackgroundJobPriority priority, const KyCachingOption &option);
    // The topmost ancestor reachable through relationships of that nature,
    // or the photo itself.
    static KyFoto source(const KyFoto &foto, const KyFotoRelationshipNature &nature);
    // The recorded parent when the relationship's nature shares a bit with
    // the mask, else the null photo.
    static KyFoto parent(const KyFoto &foto, const KyFotoRelationshipNature &mask);

    // The photo status registry's records.
    static KyFotoHealth fotoHealth(const KyFoto &foto);
    static void setFotoHealth(const KyFoto &foto, KyFotoHealth health);
    static KyFotoManifestationStatus manifestationStatus(const KyFoto &foto);
    static void setManifestationStatus(const KyFoto &foto, KyFotoManifestationStatus status);
    static bool isManifestated(const KyFoto &foto);
    static bool isWaitingForManifestation(const KyFoto &foto);

    // The photo's metadata; empty for an invalid photo. Until the metadata
    // cache joins, only a local file has metadata: the immediate priority
    // reads it in the calling thread through the loader's file cache, any
    // other request, and every cache-only one, answers from that cache alone.
    static KyFotoMetaData metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static int adobeRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    // The suite's own rating.
    static int vemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
};
