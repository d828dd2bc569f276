#pragma once

#include "KyExiv2Wrapper.h"
#include "kyimageloader_export.h"

#include <QDateTime>
#include <QSize>
#include <QString>

class KyGeoPosition;

// A few photo properties asked by the platform's property names
// ("System.Photo.DateTaken", "System.Rating", ...), above all for HEIC and
// HEIF photos, which the metadata value does not read. The answers come
// from the photo's Exif and XMP data through exiv2 (HEIC through its BMFF
// support and libheif). It only reads. A photo that cannot be opened gives
// a wrapper that is not valid, whose every answer is the missing value.
// Copies share the parsed record.
class KYIMAGELOADER_EXPORT KyWindowsImagingComponentMetaDataQueryWrapper
{
public:
    explicit KyWindowsImagingComponentMetaDataQueryWrapper(const QString &path);
    KyWindowsImagingComponentMetaDataQueryWrapper(const KyWindowsImagingComponentMetaDataQueryWrapper &other);
    KyWindowsImagingComponentMetaDataQueryWrapper &operator=(const KyWindowsImagingComponentMetaDataQueryWrapper &other);
    virtual ~KyWindowsImagingComponentMetaDataQueryWrapper();

    bool isValid() const;
    // The primary picture's pixel size; invalid when unknown.
    QSize size() const;
    // Invalid when missing.
    QDateTime pictureTaken() const;
    // The platform's rating number (1, 25, 50, 75, 99 for one to five
    // stars; 0 for none); -1 when missing.
    int rating() const;
    // True for any flash value other than 0, as the platform reads it.
    bool flash() const;
    // Signed decimal degrees, south and west negative; 0 for each missing
    // coordinate.
    KyGeoPosition geoPosition() const;
    // Empty when missing.
    QString applicationName() const;
    QString author() const;
    QString cameraManufacturer() const;
    QString cameraModel() const;
    QString comment() const;
    QString copyright() const;
    // Never asked of the platform: always empty.
    QString keywords() const;

protected:
    // Each by property name; an unknown name or a missing value gives the
    // missing value: empty, false, -1, 0.
    QString getStringProperty(const QString &name) const;
    bool getBooleanProperty(const QString &name) const;
    int getIntegerValue(const QString &name) const;
    double getRationalValue(const QString &name) const;

private:
    KyExiv2Wrapper m_record;
    bool m_valid = false;
};
