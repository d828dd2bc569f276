#include "KyMetaDataField.h"

template class KyEnumWrapper<KyMetaDataFieldEnum>;

void KyMetaDataField::fillTable(Table *table) const
{
    table->insert(QString(), META_DATA_FIELD_NONE);
    table->insert(QStringLiteral("originalFilename"), META_DATA_FIELD_ORIGINAL_FILENAME);
    // The stored keyword ends in a blank; keyword decoding trims its input, so
    // the blank-less spelling is what text decodes to the same field.
    table->insert(QStringLiteral("exifImageDescription "), META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION);
    table->insert(QStringLiteral("exifImageDescription"), META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION);
    table->insert(QStringLiteral("keywords"), META_DATA_FIELD_KEYWORDS);
    table->insert(QStringLiteral("copyright"), META_DATA_FIELD_COPYRIGHT);
    table->insert(QStringLiteral("author"), META_DATA_FIELD_AUTHOR);
    table->insert(QStringLiteral("exifUserComment"), META_DATA_FIELD_EXIF_USER_COMMENT);
    table->insert(QStringLiteral("dateHint"), META_DATA_FIELD_DATE_HINT);
    table->insert(QStringLiteral("rating"), META_DATA_FIELD_RATING);
    table->insert(QStringLiteral("exifSoftware"), META_DATA_FIELD_EXIF_SOFTWARE);
    table->insert(QStringLiteral("exifMake"), META_DATA_FIELD_EXIF_MAKE);
    table->insert(QStringLiteral("exifModel"), META_DATA_FIELD_EXIF_MODEL);
    table->insert(QStringLiteral("rotation"), META_DATA_FIELD_ROTATION);
    table->insert(QStringLiteral("gpsLatitudeInDegreesNorth"), META_DATA_FIELD_GPS_LATITUDE_IN_DEGREES_NORTH);
    table->insert(QStringLiteral("gpsLongitudeInDegreesEast"), META_DATA_FIELD_GPS_LONGITUDE_IN_DEGREES_EAST);
    table->setDefaultValue(META_DATA_FIELD_NONE);
}

QStringList KyMetaDataField::exiv2Keys() const
{
    switch (value()) {
    case META_DATA_FIELD_ORIGINAL_FILENAME:
        return {QStringLiteral("Exif.Image.XPTitle"), QStringLiteral("Iptc.Application2.Caption"),
                QStringLiteral("Xmp.dc.title")};
    case META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION:
        return {QStringLiteral("Xmp.dc.description")};
    case META_DATA_FIELD_KEYWORDS:
        return {QStringLiteral("Iptc.Application2.Keywords"), QStringLiteral("Xmp.dc.subject"),
                QStringLiteral("Exif.Image.XPKeywords")};
    case META_DATA_FIELD_COPYRIGHT:
        return {QStringLiteral("Exif.Image.Copyright"), QStringLiteral("Xmp.xmpRights.Owner")};
    case META_DATA_FIELD_AUTHOR:
        return {QStringLiteral("Exif.Image.Artist"), QStringLiteral("Exif.Image.XPAuthor"),
                QStringLiteral("Iptc.Application2.Byline")};
    case META_DATA_FIELD_EXIF_USER_COMMENT:
        // The first key is listed again at the end; readers stop at the first
        // key with a value, writers write every key.
        return {QStringLiteral("Exif.Photo.UserComment"), QStringLiteral("Xmp.exif.UserComment"),
                QStringLiteral("Exif.Image.XPComment"), QStringLiteral("Exif.Photo.UserComment")};
    case META_DATA_FIELD_EXIF_SOFTWARE:
        return {QStringLiteral("Exif.Image.Software"), QStringLiteral("Xmp.xmp.CreatorTool"),
                QStringLiteral("Xmp.dc.creator")};
    case META_DATA_FIELD_EXIF_MAKE:
        return {QStringLiteral("Exif.Image.Make")};
    case META_DATA_FIELD_EXIF_MODEL:
        return {QStringLiteral("Exif.Image.Model")};
    default:
        return {};
    }
}

bool KyMetaDataField::isGeoPositionArcField() const
{
    return value() == META_DATA_FIELD_GPS_LATITUDE_IN_DEGREES_NORTH
        || value() == META_DATA_FIELD_GPS_LONGITUDE_IN_DEGREES_EAST;
}

bool KyMetaDataField::isStringValueField() const
{
    const qint32 bits = qint32(value());
    const qint32 geoBits = META_DATA_FIELD_GPS_LATITUDE_IN_DEGREES_NORTH | META_DATA_FIELD_GPS_LONGITUDE_IN_DEGREES_EAST;
    return (bits & ~geoBits) != 0 || bits == geoBits;
}
