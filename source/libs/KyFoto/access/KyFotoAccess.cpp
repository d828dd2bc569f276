#include "KyFotoAccess.h"

#include "KyCachingOption.h"
#include "KyClusterId.h"
#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyFacegroupingDatabaseKy.h"
#include "KyFoto.h"
#include "KyFotoAssemblyInstruction.h"
#include "KyFotoCacheManager.h"
#include "KyFotoCacheSizeDescription.h"
#include "KyFotoKit.h"
#include "KyVideoStripConfig.h"
#include "KyFotoList.h"
#include "KyFotoMetaData.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSourceAbilities.h"
#include "KyFotoSourceController.h"
#include "KyFotoSourceControllerRegistry.h"
#include "KyFotoStatusRegistry.h"
#include "KyGeoPosition.h"
#include "KyMediaFormat.h"
#include "KyOrientation.h"
#include "KyPlatformIndependent.h"
#include "KyStringHelper.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtMath>

#include <cstdlib>

namespace {

const KyFotoSourceAbilities kMayRate(KyFotoSourceAbilitiesEnum(0x2));
const KyFotoSourceAbilities kMaySoftRotate(KyFotoSourceAbilitiesEnum(0x4));
const KyFotoSourceAbilities kMayChangeDate(KyFotoSourceAbilitiesEnum(0x8));

KyFotoMetaData blockingMetaData(const KyFoto &foto)
{
    return KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
}

KyOrientation orientationOf(const QSize &size)
{
    if (size.width() == size.height())
        return KyOrientationSquare;
    return size.height() < size.width() ? KyOrientationLandscape : KyOrientationPortrait;
}

bool hasZeroSide(const QSize &first, const QSize &second)
{
    return first.width() == 0 || first.height() == 0 || second.width() == 0 || second.height() == 0;
}

double ratioOf(const QSize &size)
{
    return double(size.width()) / double(size.height());
}

// Walks the parent chain of any nature. The relationship registry refuses
// cycles; the walk still stops at a photo it has met, so that no record
// can hold it forever.
template <typename Visit>
void walkAncestors(const KyFoto &start, Visit visit)
{
    KyFotoParentChildRelationshipRegistry *relationships = KyFotoParentChildRelationshipRegistry::instance();
    QSet<KyFoto> seen{start};
    for (KyFoto current = relationships->parent(start, RELATIONSHIP_ANY); current.isValid();
         current = relationships->parent(current, RELATIONSHIP_ANY)) {
        if (seen.contains(current))
            return;
        seen.insert(current);
        if (!visit(current))
            return;
    }
}

} // namespace

KyFotoCacheManager *KyFotoAccess::fotoCacheManager()
{
    return KyFotoCacheManager::instance();
}

// --- pictures ----------------------------------------------------------------

KyDrawable KyFotoAccess::drawable(const KyFoto &foto, const QSize &wantedSize, KyBackgroundJobPriority priority,
                                  const KyCachingOption &option, KyFotoCacheResultHint *hint)
{
    return fotoCacheManager()->drawable(foto, wantedSize, priority, option, hint);
}

KyDrawable KyFotoAccess::thumbnail(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option)
{
    return drawable(foto, FOTO_CACHE_SIZE_160, priority, option);
}

KyDrawable KyFotoAccess::midRes(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option)
{
    return drawable(foto, FOTO_CACHE_SIZE_500, priority, option);
}

KyDrawable KyFotoAccess::highRes(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option)
{
    return drawable(foto, FOTO_CACHE_SIZE_1000, priority, option);
}

KyDrawable KyFotoAccess::fullRes(const KyFoto &foto, KyBackgroundJobPriority priority, const KyCachingOption &option)
{
    return drawable(foto, FOTO_CACHE_SIZE_FULL, priority, option);
}

void KyFotoAccess::storeDrawable(const KyFoto &foto, const KyDrawable &picture)
{
    fotoCacheManager()->storeDrawable(foto, picture);
}

QByteArray KyFotoAccess::file(const KyFoto &foto, const KyMediaFormat &format)
{
    return fotoCacheManager()->file(foto, format);
}

QByteArray KyFotoAccess::recodedFile(const KyFoto &foto, const KyMediaFormat &format)
{
    return fotoCacheManager()->recodedFile(foto, format);
}

// --- metadata ----------------------------------------------------------------

KyFotoMetaData KyFotoAccess::metaData(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return fotoCacheManager()->metaData(foto, priority, cacheOnly);
}

int KyFotoAccess::adobeRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).adobeRating();
}

bool KyFotoAccess::hasAdobeRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).hasAdobeRating();
}

int KyFotoAccess::vemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).vemoRating();
}

bool KyFotoAccess::hasVemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).hasVemoRating();
}

int KyFotoAccess::adobeOrVemoRating(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).adobeOrVemoRating();
}

int KyFotoAccess::vemoStaticScore(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).vemoStaticScore();
}

int KyFotoAccess::vemoDynamicScore(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).vemoDynamicScore();
}

QDateTime KyFotoAccess::pictureTaken(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly,
                                     KyPictureTakenOption option)
{
    return metaData(foto, priority, cacheOnly).pictureTaken(option);
}

qint64 KyFotoAccess::pictureTakenEpoch(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly,
                                       KyPictureTakenOption option)
{
    return metaData(foto, priority, cacheOnly).epochPictureTaken(option);
}

quint32 KyFotoAccess::secondsDistance(const KyFoto &first, const KyFoto &second, KyBackgroundJobPriority priority,
                                      bool cacheOnly)
{
    const qint64 from = pictureTakenEpoch(first, priority, cacheOnly, PICTURE_TAKEN_OPTION_ANYWHERE);
    const qint64 to = pictureTakenEpoch(second, priority, cacheOnly, PICTURE_TAKEN_OPTION_ANYWHERE);
    return quint32(std::llabs(from - to));
}

bool KyFotoAccess::hasExifPictureTaken(const KyFoto &foto)
{
    return blockingMetaData(foto).pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY).isValid();
}

QSize KyFotoAccess::preferredSize(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).preferredSize();
}

KyOrientation KyFotoAccess::orientation(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return orientationOf(preferredSize(foto, priority, cacheOnly));
}

bool KyFotoAccess::haveSameSize(const KyFoto &first, const KyFoto &second)
{
    return blockingMetaData(first).preferredSize() == blockingMetaData(second).preferredSize();
}

bool KyFotoAccess::haveSameRatio(const KyFoto &first, const KyFoto &second)
{
    const QSize one = blockingMetaData(first).preferredSize();
    const QSize other = blockingMetaData(second).preferredSize();
    if (hasZeroSide(one, other))
        return false;
    return ratioOf(one) == ratioOf(other);
}

bool KyFotoAccess::haveApproximatelySameRatio(const KyFoto &first, const KyFoto &second)
{
    const QSize one = blockingMetaData(first).preferredSize();
    const QSize other = blockingMetaData(second).preferredSize();
    if (hasZeroSide(one, other))
        return false;
    return qFuzzyCompare(ratioOf(one), ratioOf(other));
}

bool KyFotoAccess::haveSameOrientation(const KyFoto &first, const KyFoto &second)
{
    return orientationOf(blockingMetaData(first).preferredSize())
           == orientationOf(blockingMetaData(second).preferredSize());
}

KyGeoPosition KyFotoAccess::geoPosition(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return metaData(foto, priority, cacheOnly).geoPosition();
}

KyGeoPosition KyFotoAccess::geoPosition(const KyFoto &foto, const KyGeoPosition &fallback)
{
    const KyGeoPosition position = blockingMetaData(foto).geoPosition();
    return position.isValid() ? position : fallback;
}

bool KyFotoAccess::isGeoTagged(const KyFoto &foto, KyBackgroundJobPriority priority, bool cacheOnly)
{
    return geoPosition(foto, priority, cacheOnly).isValid();
}

bool KyFotoAccess::isAboProhibited(const KyFoto &foto)
{
    if (!foto.isValid())
        return true;
    return blockingMetaData(foto).aboProhibited();
}

bool KyFotoAccess::redEyeCorrectionMakesSense(const KyFoto &foto)
{
    const KyFotoMetaData read = blockingMetaData(foto);
    return read.flashUsed() && !read.redEyeCorrectionUsed() && !isAboProhibited(foto);
}

KyFacePositions KyFotoAccess::facePositions(const KyFoto &foto)
{
    return blockingMetaData(foto).facePositions();
}

KyFacePositions KyFotoAccess::regionFacePositions(const KyFoto &foto)
{
    return blockingMetaData(foto).regionFacePositions();
}

QSize KyFotoAccess::regionImageSize(const KyFoto &foto)
{
    return blockingMetaData(foto).regionImageSize();
}

int KyFotoAccess::numberOfRegions(const KyFoto &foto)
{
    return blockingMetaData(foto).numberOfRegions();
}

KyFacePositions KyFotoAccess::facePositionsByOrvex(const KyFoto &foto)
{
    return KyFacegroupingDatabaseKy::instance()->facePositions(foto, KyClusterId(-1));
}

QStringList KyFotoAccess::cameraModels(const KyFotoList &fotos)
{
    QStringList models;
    for (const KyFoto &foto : fotos) {
        const QString model = blockingMetaData(foto).cameraModel();
        if (!model.isEmpty())
            models << model;
    }
    return KyStringHelper::uniqueSorted(models);
}

void KyFotoAccess::storeMetaData(const KyFoto &foto, const KyFotoMetaData &metaData)
{
    fotoCacheManager()->storeMetaData(foto, metaData);
}

// --- writers -------------------------------------------------------------------

namespace {

// Reads, compares, changes and stores one field; false when the source does
// not allow it or nothing would change. The invalid photo has nowhere to
// store to: its key grants every ability and its empty metadata differs
// from any new value, so it would report a write that never happens.
template <typename Read, typename Write>
bool changeMetaData(const KyFoto &foto, const KyFotoSourceAbilities &needed, Read unchanged, Write write)
{
    if (!foto.isValid() || !KyFotoAccess::can(foto, needed))
        return false;
    KyFotoMetaData changed = blockingMetaData(foto);
    if (unchanged(changed))
        return false;
    write(changed);
    KyFotoAccess::storeMetaData(foto, changed);
    return true;
}

} // namespace

bool KyFotoAccess::setAdobeRating(const KyFoto &foto, int rating)
{
    return changeMetaData(
        foto, kMayRate, [rating](const KyFotoMetaData &read) { return read.adobeRating() == rating; },
        [rating](KyFotoMetaData &changed) { changed.setAdobeRating(rating); });
}

bool KyFotoAccess::setVemoRating(const KyFoto &foto, int rating)
{
    return changeMetaData(
        foto, kMayRate, [rating](const KyFotoMetaData &read) { return read.vemoRating() == rating; },
        [rating](KyFotoMetaData &changed) { changed.setVemoRating(rating); });
}

bool KyFotoAccess::setVemoStaticScore(const KyFoto &foto, int score)
{
    return changeMetaData(
        foto, kMayRate, [score](const KyFotoMetaData &read) { return read.vemoStaticScore() == score; },
        [score](KyFotoMetaData &changed) { changed.setVemoStaticScore(score); });
}

bool KyFotoAccess::setVemoDynamicScore(const KyFoto &foto, int score)
{
    return changeMetaData(
        foto, kMayRate, [score](const KyFotoMetaData &read) { return read.vemoDynamicScore() == score; },
        [score](KyFotoMetaData &changed) { changed.setVemoDynamicScore(score); });
}

bool KyFotoAccess::setPictureTaken(const KyFoto &foto, const QDateTime &taken)
{
    return changeMetaData(
        foto, kMayChangeDate,
        [&taken](const KyFotoMetaData &read) {
            return read.pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY) == taken;
        },
        [&taken](KyFotoMetaData &changed) { changed.setPictureTaken(taken); });
}

int KyFotoAccess::removeFaceRegions(const KyFoto &foto)
{
    if (!foto.isValid())
        return 0;
    KyFotoMetaData changed = blockingMetaData(foto);
    const int removed = changed.removeFaceRegions();
    if (removed > 0)
        storeMetaData(foto, changed);
    return removed;
}

bool KyFotoAccess::updateFaces(const KyFoto &foto, const QSize &imageSize, const KyFacePositions &faces)
{
    if (!foto.isValid())
        return false;
    KyFotoMetaData changed = blockingMetaData(foto);
    if (!changed.updateFaces(imageSize, faces))
        return false;
    storeMetaData(foto, changed);
    return true;
}

// --- abilities and kinds ------------------------------------------------------

KyFotoSourceAbilities KyFotoAccess::abilities(const KyFoto &foto)
{
    KyFotoSourceAbilities result = foto.abilities();
    if (const KyFotoSourceController *controller = KyFotoSourceControllerRegistry::instance()->findBestController(foto))
        result &= controller->abilities();
    return result;
}

bool KyFotoAccess::can(const KyFoto &foto, const KyFotoSourceAbilities &asked)
{
    return abilities(foto).containsAll(asked);
}

bool KyFotoAccess::canPartially(const KyFoto &foto, const KyFotoSourceAbilities &asked)
{
    return abilities(foto).matches(asked);
}

bool KyFotoAccess::couldSoftRotate(const KyFoto &foto)
{
    return can(foto, kMaySoftRotate) && foto.mediaFormat().supportsSoftRotate();
}

bool KyFotoAccess::isVideo(const KyFoto &foto)
{
    return foto.mediaFormat().isVideo();
}

bool KyFotoAccess::isFaceDetectionUseful(const KyFoto &foto)
{
    return foto.mediaFormat().isBitmap();
}

bool KyFotoAccess::isWritable(const KyFoto &foto)
{
    const QString scheme = foto.url().scheme();
    return scheme == QLatin1String("file") || scheme == QLatin1String("vemopixfoto");
}

bool KyFotoAccess::fotoExists(const KyFoto &foto)
{
    if (!foto.isLocalFile())
        return true;
    return QFile::exists(foto.localFilePath());
}

bool KyFotoAccess::fotoExistsToDataBase(const KyFoto &foto)
{
    if (foto.isLocalFile())
        return QFile::exists(foto.localFilePath());
    const KyFotoSourceController *controller = KyFotoSourceControllerRegistry::instance()->findBestController(foto);
    return controller && controller->existsForDatabase(foto);
}

qint64 KyFotoAccess::diskSpaceUseInKB(const KyFoto &foto)
{
    if (!foto.isValid() || !foto.isLocalFile())
        return 0;
    return QFileInfo(foto.localFilePath()).size() / 1024 + 1;
}

QString KyFotoAccess::probeCodecs(const KyFoto &foto)
{
    const QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
                                QStringLiteral("default=noprint_wrappers=1:nokey=1")};
    return KyPlatformIndependent::instance()->ffprobe(foto.localFileInfo(), arguments);
}

// --- relatives -------------------------------------------------------------------

KyFoto KyFotoAccess::source(const KyFoto &foto, const KyFotoRelationshipNature &nature)
{
    return KyFotoParentChildRelationshipRegistry::instance()->source(foto, nature);
}

KyFoto KyFotoAccess::parent(const KyFoto &foto, const KyFotoRelationshipNature &mask)
{
    return KyFotoParentChildRelationshipRegistry::instance()->parent(foto, mask);
}

KyFotoRelationshipNature KyFotoAccess::relationshipNature(const KyFoto &first, const KyFoto &second)
{
    return KyFotoParentChildRelationshipRegistry::instance()->relationshipNature(first, second);
}

KyFoto KyFotoAccess::findFirstSourceVideo(const KyFoto &foto)
{
    KyFoto found;
    walkAncestors(foto, [&found](const KyFoto &ancestor) {
        if (!isVideo(ancestor))
            return true;
        found = ancestor;
        return false;
    });
    return found;
}

QList<KyFoto> KyFotoAccess::sourceVideos(const KyFoto &foto)
{
    QList<KyFoto> videos;
    if (isVideo(foto))
        videos << foto;
    walkAncestors(foto, [&videos](const KyFoto &ancestor) {
        if (isVideo(ancestor))
            videos << ancestor;
        return true;
    });
    return videos;
}

bool KyFotoAccess::isVideoFrame(const KyFoto &foto)
{
    return findFirstSourceVideo(foto).isValid();
}

bool KyFotoAccess::fotoAllowsClipping(const KyFoto &foto)
{
    if (!isVideoFrame(foto))
        return true;
    // Clipping a strip would cut frames apart; a single bare frame is a photo.
    const KyFotoKit kit = source(foto, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)).createKit();
    const auto *strip = dynamic_cast<const KyVideoStripConfig *>(&kit.instructions());
    const KyVideoStripConfig &config = strip ? *strip : KyVideoStripConfig::null();
    return config.frameCount() == 1 && !config.showVideoStrip();
}

// --- status ----------------------------------------------------------------------

KyFotoHealth KyFotoAccess::fotoHealth(const KyFoto &foto)
{
    return KyFotoStatusRegistry::instance()->fotoHealth(foto);
}

void KyFotoAccess::setFotoHealth(const KyFoto &foto, KyFotoHealth health)
{
    KyFotoStatusRegistry::instance()->setFotoHealth(foto, health);
}

bool KyFotoAccess::isFotoUnhealthy(const KyFoto &foto)
{
    return KyFotoStatusRegistry::instance()->isFotoUnhealthy(foto);
}

void KyFotoAccess::invalidate(const KyFoto &foto)
{
    KyFotoStatusRegistry::instance()->invalidate(foto);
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

void KyFotoAccess::waitForManifestation(const KyFoto &foto)
{
    KyFotoStatusRegistry::instance()->waitForManifestation(foto);
}
