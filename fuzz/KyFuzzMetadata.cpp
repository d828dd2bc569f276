#include "KyFuzzEntries.h"

#include "KyExiv2Wrapper.h"
#include "KyExiv2XmpData.h"
#include "KyGeoPosition.h"
#include "KyXmpRegions.h"

#include <QBuffer>

namespace {

KyFacePositions fuzzMetadataFaces()
{
    KyFacePositions faces;
    faces.append(KyFacePosition(QRectF(0.25, 0.25, 0.2, 0.2), faceDetectionEngineOrvex, KyFaceId(), KyClusterId(3),
                                -1, QStringLiteral("A"), -1));
    faces.append(KyFacePosition(QRectF(0.6, 0.1, 0.1, 0.3), faceDetectionEngineOrvex, KyFaceId(),
                                KyClusterId::unnamedClusterId(), 12, QString(), -1));
    return faces;
}

// The face-region reader and writer on the bytes as an XMP packet, the form
// a packet takes inside any container.
void fuzzMetadataRegions(const QByteArray &bytes)
{
    KyExiv2XmpData xmp;
    xmp.setXmpPacket(bytes.toStdString());
    KyXmpRegions regions;
    regions.facePositionsByXMP(&xmp).rects(QSize(640, 480));
    regions.appliedToImageSize(nullptr);
    regions.numberOfRegions(xmp);
    KyExiv2XmpData merged(xmp);
    const QSize applied = regions.appliedToImageSize(&xmp);
    regions.expandFaces(&merged, applied.isValid() ? applied : QSize(640, 480), fuzzMetadataFaces());
    KyXmpRegions().facePositionsByXMP(&merged);
    KyXmpRegions().removeFaceRegions(&xmp);
}

} // namespace

// A photo's bytes as the metadata reader gets them from a file: every
// question the photo model asks of the record, then one change written back
// into a copy of the bytes, which runs exiv2's parser a second time over what
// it read. Bytes that look like a packet also go to the face regions alone.
int kyFuzzImageMetadata(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (bytes.startsWith('<'))
        fuzzMetadataRegions(bytes);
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
    wrapper.regionImageSize();
    wrapper.numberOfRegions();

    wrapper.updateFaces(QSize(640, 480), fuzzMetadataFaces());
    wrapper.setAdobeRating(3);
    wrapper.write(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME), QStringLiteral("Fête"));
    QBuffer buffer;
    buffer.setData(bytes);
    wrapper.save(&buffer);
    return 0;
}
