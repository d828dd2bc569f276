#include "KyFotoRetrieverMetaData.h"

#include "KyFotoMetaData.h"
#include "KyGeoPosition.h"
#include "KyImageLoader.h"
#include "KyMediaDescriptor.h"
#include "KyMetaData.h"
#include "KyMetaDataField.h"
#include "KyNativeMetaDataExiv2.h"
#include "KyNativeMetaDataGeneric.h"
#include "KyVideoDecoderRegistry.h"
#include "KyWindowsImagingComponentMetaDataQueryWrapper.h"

namespace {

// The platform's rating number (1, 25, 50, 75, 99) as stars, by the
// platform's own bands; 0 and missing ratings give none.
int retrieverStarsOfPercent(int percent)
{
    if (percent <= 0)
        return 0;
    if (percent < 13)
        return 1;
    if (percent < 38)
        return 2;
    if (percent < 63)
        return 3;
    if (percent < 88)
        return 4;
    return 5;
}

} // namespace

KyFotoRetrieverMetaData::~KyFotoRetrieverMetaData() = default;

KyFotoMetaData KyFotoRetrieverMetaData::buildFotoMetaData(const KyMediaDescriptor &descriptor)
{
    const KyMediaFormat format = descriptor.mediaFormat();
    if (format.isVideo())
        return buildVideoMetaData(descriptor);
    if (format == MEDIA_FORMAT_TIFF)
        return buildTiffMetaData(descriptor);
    if (format.exiv2Supported())
        return toFotoMetaData(KyNativeMetaDataExiv2(descriptor.fileInfo()));
    return buildWicMetaData(descriptor);
}

KyFotoMetaData KyFotoRetrieverMetaData::buildVideoMetaData(const KyMediaDescriptor &descriptor)
{
    const KyMetaData read = KyVideoDecoderRegistry::instance()->metaData(descriptor);
    KyNativeMetaDataGeneric native(descriptor.fileInfo());
    native.setPictureTaken(read.pictureTaken());
    native.setPreferredSize(read.unrotatedSize());
    native.setCameraModel(read.read(KyMetaDataField(META_DATA_FIELD_EXIF_MODEL)));
    return KyFotoMetaData(native);
}

KyFotoMetaData KyFotoRetrieverMetaData::buildWicMetaData(const KyMediaDescriptor &descriptor)
{
    const KyWindowsImagingComponentMetaDataQueryWrapper query(descriptor.absoluteFilePath());
    KyNativeMetaDataGeneric native(descriptor.fileInfo());
    native.setPictureTaken(query.pictureTaken());
    native.setAdobeRating(retrieverStarsOfPercent(query.rating()));
    native.setCameraModel(query.cameraModel());
    native.setGeoPosition(query.geoPosition());
    native.setFlashUsed(query.flash());
    native.setUsedPhotoSoftware(query.applicationName());
    native.setPreferredSize(query.size());
    return KyFotoMetaData(native);
}

KyFotoMetaData KyFotoRetrieverMetaData::buildTiffMetaData(const KyMediaDescriptor &descriptor)
{
    KyNativeMetaDataGeneric native(descriptor.fileInfo());
    native.setPreferredSize(KyImageLoader::instance()->size(descriptor));
    return KyFotoMetaData(native);
}

KyFotoMetaData KyFotoRetrieverMetaData::buildNSImageMetaData(const KyMediaDescriptor &descriptor)
{
    return buildFotoMetaData(descriptor);
}

KyFotoMetaData KyFotoRetrieverMetaData::toFotoMetaData(const KyNativeMetaDataExiv2 &native)
{
    return KyFotoMetaData(native);
}
