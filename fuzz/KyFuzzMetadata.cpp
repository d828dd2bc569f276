#include "KyFuzzEntries.h"

#include "KyExiv2Wrapper.h"
#include "KyGeoPosition.h"

#include <QBuffer>

// A photo's bytes as the metadata reader gets them from a file: every
// question the photo model asks of the record, then one change written back
// into a copy of the bytes, which runs exiv2's parser a second time over what
// it read.
int kyFuzzImageMetadata(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    KyExiv2Wrapper wrapper(bytes);
    for (const KyMetaDataFieldEnum field :
         {META_DATA_FIELD_ORIGINAL_FILENAME, META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION, META_DATA_FIELD_KEYWORDS,
          META_DATA_FIELD_COPYRIGHT, META_DATA_FIELD_AUTHOR, META_DATA_FIELD_EXIF_USER_COMMENT,
          META_DATA_FIELD_EXIF_SOFTWARE, META_DATA_FIELD_EXIF_MAKE, META_DATA_FIELD_EXIF_MODEL})
        wrapper.read(KyMetaDataField(field));
    wrapper.allData();
    wrapper.debugOutput();
    wrapper.pictureTaken();
    wrapper.adobeRating();
    wrapper.vemoRating();
    wrapper.isFilmStrip();
    wrapper.pixHoldExportDate();
    wrapper.flashUsed();
    wrapper.digitalZoomRatio();
    wrapper.geoPosition();
    wrapper.imageOrientation();
    wrapper.unrotatedSize();
    wrapper.hasIccData();
    wrapper.iccData();
    wrapper.thumbnail();
    wrapper.facePositions().rects(QSize(640, 480));

    wrapper.setAdobeRating(3);
    wrapper.write(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME), QStringLiteral("Fête"));
    QBuffer buffer;
    buffer.setData(bytes);
    wrapper.save(&buffer);
    return 0;
}
