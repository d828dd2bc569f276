#include "KyFuzzEntries.h"

#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyFotoMetaData.h"
#include "KyGeoPosition.h"
#include "KyMetaDataField.h"
#include "KyNativeMetaDataExiv2.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace {

// The photo that a converted value is written into, as a store into a
// buffer would get it.
const QByteArray &fuzzFotoMetaDataTarget()
{
    static const QByteArray jpeg = [] {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }();
    return jpeg;
}

} // namespace

// A photo's bytes as the photo model's metadata value sees them: every
// field read from the file data, and the value converted for writing, which
// turns what was read (the thumbnail, the faces, the text fields) back into
// file data and saves it into a photo.
int kyFuzzFotoMetaData(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QFileInfo name(QStringLiteral("photo.jpg"));
    const KyNativeMetaDataExiv2 native(name, bytes);
    const KyFotoMetaData value(native);
    value.isValid();
    value.adobeOrVemoRating();
    value.vemoStaticScore();
    value.vemoDynamicScore();
    value.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE);
    value.geoPosition();
    value.digitalZoomRatio();
    value.cameraMake();
    value.wasManipulatedByImageProcessingSoftware();
    value.thumbnail();
    value.facePositions();
    value.regionFacePositions();
    value.regionImageSize();
    value.rawMetaData();
    value.pixHoldPhotoId();
    value.pixHoldExportDate();
    for (int field = META_DATA_FIELD_ORIGINAL_FILENAME; field <= META_DATA_FIELD_EXIF_MODEL; field <<= 1)
        value.read(KyMetaDataFieldEnum(field));
    (void)(value == KyFotoMetaData(native));

    KyFotoMetaData changed = value;
    changed.softRotate(true);
    changed.setAdobeRating(3);
    const KyNativeMetaDataExiv2 converted(changed);
    QByteArray target = fuzzFotoMetaDataTarget();
    QBuffer buffer(&target);
    if (buffer.open(QIODevice::ReadWrite) && converted.store(&buffer))
        KyNativeMetaDataExiv2(name, buffer.data()).rawMetaData();
    return 0;
}
