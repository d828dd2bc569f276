#pragma once

#include "KyEnumWrapper.h"
#include "kyimageloader_export.h"

#include <QString>
#include <QStringList>

// The free-text metadata of a photo, one bit per field so that fields
// combine; three text values without exiv2 keys and the two GPS coordinates
// complete the set that a metadata value can be built from.
enum KyMetaDataFieldEnum : qint32 {
    META_DATA_FIELD_NONE = 0,
    META_DATA_FIELD_ORIGINAL_FILENAME = 1,
    META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION = 2,
    META_DATA_FIELD_KEYWORDS = 4,
    META_DATA_FIELD_COPYRIGHT = 8,
    META_DATA_FIELD_AUTHOR = 16,
    META_DATA_FIELD_EXIF_USER_COMMENT = 32,
    META_DATA_FIELD_DATE_HINT = 64,
    META_DATA_FIELD_RATING = 128,
    META_DATA_FIELD_EXIF_SOFTWARE = 256,
    META_DATA_FIELD_EXIF_MAKE = 512,
    META_DATA_FIELD_EXIF_MODEL = 1024,
    META_DATA_FIELD_ROTATION = 2048,
    META_DATA_FIELD_GPS_LATITUDE_IN_DEGREES_NORTH = 4096,
    META_DATA_FIELD_GPS_LONGITUDE_IN_DEGREES_EAST = 8192
};

extern template class KYIMAGELOADER_EXPORT KyEnumWrapper<KyMetaDataFieldEnum>;

class KYIMAGELOADER_EXPORT KyMetaDataField : public KyEnumWrapper<KyMetaDataFieldEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyMetaDataField, KyMetaDataFieldEnum)

    // The canonical keyword of the value.
    QString toString() const { return encode(); }

    // The exiv2 keys that carry exactly this field, in reading order; empty
    // for combinations and for the fields stored elsewhere.
    QStringList exiv2Keys() const;

    bool isGeoPositionArcField() const;
    bool isStringValueField() const;

protected:
    void fillTable(Table *table) const override;
};
