#include "KyFuzzEntries.h"

#include "KyMetaData.h"

#include <QFileInfo>
#include <QSize>

// A photo's bytes as the metadata value reads them: the record, then the
// embedded thumbnail against pictures of several shapes, which runs the
// black-bar analysis and the centre cut over whatever the thumbnail decodes
// to.
int kyFuzzMetaDataValue(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const KyMetaData value(QFileInfo(QStringLiteral("photo.jpg")), bytes);
    value.pictureTaken();
    value.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL);
    for (const QSize &shape : {QSize(3000, 2000), QSize(2000, 3000), QSize(1, 60000), QSize(60000, 1)}) {
        KyMetaData copy = value;
        copy.forceSetSize(shape);
        copy.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL);
        copy.thumbnail(IMAGE_OPTION_NONE);
    }
    return 0;
}
