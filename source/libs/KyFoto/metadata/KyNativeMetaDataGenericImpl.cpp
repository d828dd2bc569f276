#include "KyNativeMetaDataGenericImpl.h"

KyNativeMetaDataGenericImpl::KyNativeMetaDataGenericImpl() = default;

KyNativeMetaDataGenericImpl::KyNativeMetaDataGenericImpl(const KyNativeMetaDataGenericImpl &other)
    : QSharedData(other)
    , adobeRating(other.adobeRating)
    , vemoRating(other.vemoRating)
    , vemoStaticScore(other.vemoStaticScore)
    , vemoDynamicScore(other.vemoDynamicScore)
    , digitalZoomRatio(other.digitalZoomRatio)
    , pictureTaken(other.pictureTaken)
    , fileDate(other.fileDate)
    , preferredSize(other.preferredSize)
    , geoPosition(other.geoPosition)
    , flashUsed(other.flashUsed)
    , redEyeCorrectionUsed(other.redEyeCorrectionUsed)
    , aboProhibited(other.aboProhibited)
    , ratingForResolutionOnly(other.ratingForResolutionOnly)
    , usedPhotoSoftware(other.usedPhotoSoftware)
    , cameraModel(other.cameraModel)
    , cameraMake(other.cameraMake)
    , thumbnail(other.thumbnail)
    , faces(other.faces)
    , orientation(other.orientation)
    , fields(other.fields)
{
}

KyNativeMetaDataGenericImpl::~KyNativeMetaDataGenericImpl() = default;
