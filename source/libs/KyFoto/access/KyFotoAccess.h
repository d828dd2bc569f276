#pragma once

#include "KyBackgroundJobPriority.h"
#include "KyFotoCacheResultHint.h"
#include "KyFotoHealth.h"
#include "KyFotoManifestationStatus.h"
#include "KyPictureTakenOption.h"
#include "kyfoto_export.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class KyCachingOption;
class KyDrawable;
class KyFacePositions;
class KyFoto;
class KyFotoCacheManager;
class KyFotoList;
class KyFotoMetaData;
class KyFotoRelationshipNature;
class KyFotoSourceAbilities;
class KyGeoPosition;
class KyMediaFormat;
class KyOrientation;
class QByteArray;

// The one place through which the suite asks about a photo's content and
// state. It keeps nothing itself: every question goes to the service that
// owns the answer (the caches behind the cache manager, the status and
// relationship registries, the photo sources, the face database). Any
// thread may call; the immediate priority and every operation that reads
// no priority may read files in the calling thread.
class KYFOTO_EXPORT KyFotoAccess
{
public:
    KyFotoAccess() = delete;

    // --- pictures --------------------------------------------------------
    // What a request gets while its class is not cached is the drawable
    // cache's decision; an invalid photo gets a null drawable.
    static KyDrawable drawable(const KyFoto &foto, const QSize &wantedSize, KyBackgroundJobPriority priority,
                               const KyCachingOption &option, KyFotoCacheResultHint *hint = nullptr);
    static KyDrawable thumbnail(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option);
    static KyDrawable midRes(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option);
    static KyDrawable highRes(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option);
    static KyDrawable fullRes(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option);
    // Cached at once, written to the photo by a store job.
    static void storeDrawable(const KyFoto &foto, const KyDrawable &drawable);
    // The file's bytes when it already is in the format, else converted;
    // empty when the format cannot be written.
    static QByteArray file(const KyFoto &foto, const KyMediaFormat &format);
    // Always re-encoded.
    static QByteArray recodedFile(const KyFoto &foto, const KyMediaFormat &format);

    // --- metadata and what derives from it --------------------------------
    // Empty and invalid while not loaded; see KyFotoMetaDataCache.
    static KyFotoMetaData metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static int adobeRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static bool hasAdobeRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    // The suite's own rating.
    static int vemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static bool hasVemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static int adobeOrVemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static int vemoStaticScore(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static int vemoDynamicScore(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static QDateTime pictureTaken(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly,
                                  KyPictureTakenOption option);
    static qint64 pictureTakenEpoch(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly,
                                    KyPictureTakenOption option);
    // Of the dates taken, falling back to the files' dates.
    static quint32 secondsDistance(const KyFoto &first, const KyFoto &second, KyBackgroundJobPriority priority,
                                   bool cacheOnly);
    static bool hasExifPictureTaken(const KyFoto &foto);
    // Invalid when the metadata names none.
    static QSize preferredSize(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    // Of the preferred size: an unknown size (-1 x -1) counts as square.
    static KyOrientation orientation(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static bool haveSameSize(const KyFoto &first, const KyFoto &second);
    // False whenever a side of either size is 0.
    static bool haveSameRatio(const KyFoto &first, const KyFoto &second);
    static bool haveApproximatelySameRatio(const KyFoto &first, const KyFoto &second);
    static bool haveSameOrientation(const KyFoto &first, const KyFoto &second);
    static KyGeoPosition geoPosition(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    static KyGeoPosition geoPosition(const KyFoto &foto, const KyGeoPosition &fallback);
    static bool isGeoTagged(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly);
    // Automatic optimisation must not touch the photo; true for an invalid photo.
    static bool isAboProhibited(const KyFoto &foto);
    static bool redEyeCorrectionMakesSense(const KyFoto &foto);
    static KyFacePositions facePositions(const KyFoto &foto);
    static KyFacePositions regionFacePositions(const KyFoto &foto);
    static QSize regionImageSize(const KyFoto &foto);
    static int numberOfRegions(const KyFoto &foto);
    // What the suite's own face database holds of the photo, every cluster.
    static KyFacePositions facePositionsByOrvex(const KyFoto &foto);
    // Distinct, sorted, without empty ones.
    static QStringList cameraModels(const KyFotoList &fotos);
    // Cached and announced at once, written to the photo by a store job.
    static void storeMetaData(const KyFoto &foto, const KyFotoMetaData &metaData);

    // Writers: each stores only a change the photo's source allows, and
    // tells whether it stored anything.
    static bool setAdobeRating(const KyFoto &foto, int rating);
    static bool setVemoRating(const KyFoto &foto, int rating);
    static bool setVemoStaticScore(const KyFoto &foto, int score);
    static bool setVemoDynamicScore(const KyFoto &foto, int score);
    static bool setPictureTaken(const KyFoto &foto, const QDateTime &taken);
    // The number of regions removed.
    static int removeFaceRegions(const KyFoto &foto);
    static bool updateFaces(const KyFoto &foto, const QSize &imageSize, const KyFacePositions &faces);

    // --- abilities and kinds ----------------------------------------------
    // The key's abilities, narrowed by those of the photo's best source.
    static KyFotoSourceAbilities abilities(const KyFoto &foto);
    // Every asked bit.
    static bool can(const KyFoto &foto, const KyFotoSourceAbilities &asked);
    // At least one asked bit.
    static bool canPartially(const KyFoto &foto, const KyFotoSourceAbilities &asked);
    static bool couldSoftRotate(const KyFoto &foto);
    static bool isVideo(const KyFoto &foto);
    static bool isFaceDetectionUseful(const KyFoto &foto);
    static bool isWritable(const KyFoto &foto);
    // Photos that are no local files cannot be seen and count as existing.
    static bool fotoExists(const KyFoto &foto);
    // Asks the photo's source for photos that are no local files.
    static bool fotoExistsToDataBase(const KyFoto &foto);
    static qint64 diskSpaceUseInKB(const KyFoto &foto);
    // The codec of each stream, a line each, as ffprobe names them.
    static QString probeCodecs(const KyFoto &foto);

    // --- relatives ----------------------------------------------------------
    static KyFoto source(const KyFoto &foto, const KyFotoRelationshipNature &nature);
    static KyFoto parent(const KyFoto &foto, const KyFotoRelationshipNature &mask);
    // The nearest ancestor that is a video; never the photo itself.
    static KyFoto findFirstSourceVideo(const KyFoto &foto);
    // The photo and its ancestors that are videos, nearest first.
    static QList<KyFoto> sourceVideos(const KyFoto &foto);
    static bool isVideoFrame(const KyFoto &foto);
    static bool fotoAllowsClipping(const KyFoto &foto);

    // --- status -------------------------------------------------------------
    static KyFotoHealth fotoHealth(const KyFoto &foto);
    static void setFotoHealth(const KyFoto &foto, KyFotoHealth health);
    static bool isFotoUnhealthy(const KyFoto &foto);
    // Forgets health and manifestation; the caches are not touched.
    static void invalidate(const KyFoto &foto);
    static KyFotoManifestationStatus manifestationStatus(const KyFoto &foto);
    static void setManifestationStatus(const KyFoto &foto, KyFotoManifestationStatus status);
    static bool isManifestated(const KyFoto &foto);
    static bool isWaitingForManifestation(const KyFoto &foto);
    static void waitForManifestation(const KyFoto &foto);

protected:
    static KyFotoCacheManager *fotoCacheManager();
    static KyFotoRelationshipNature relationshipNature(const KyFoto &first, const KyFoto &second);
};
