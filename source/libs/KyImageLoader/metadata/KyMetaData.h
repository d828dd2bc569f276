#pragma once

#include "KyImageOption.h"
#include "KyImageOrientation.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSharedDataPointer>
#include <QSize>
#include <QString>
#include <QVariantMap>

class KyFacePositions;
class KyGeoPosition;
class KyMetaDataField;
class KyMetaDataImpl;
class QBuffer;
class QFileInfo;

// The metadata of one image file as the rest of the suite sees it: the
// exiv2 record of the file, the picture's stored (unrotated) pixel size, the
// embedded Exif thumbnail as encoded bytes and the picture-taken date, read
// once. A value: copies share one record until one of them changes
// something, and copies may be used on different threads.
class KYIMAGELOADER_EXPORT KyMetaData
{
public:
    KyMetaData();
    explicit KyMetaData(const QFileInfo &file);
    // The metadata is read from the bytes; the file names the format.
    KyMetaData(const QFileInfo &file, const QByteArray &bytes);
    // Text fields by their keyword, and the two GPS coordinates
    // "gpsLatitudeInDegreesNorth" and "gpsLongitudeInDegreesEast".
    explicit KyMetaData(const QVariantMap &values);
    KyMetaData(const KyMetaData &other);
    KyMetaData(KyMetaData &&other) noexcept;
    KyMetaData &operator=(const KyMetaData &other);
    KyMetaData &operator=(KyMetaData &&other) noexcept;
    virtual ~KyMetaData();

    // Invalid when neither the metadata nor the image loader knows it.
    QSize unrotatedSize() const;
    void forceSetSize(const QSize &size);

    QDateTime pictureTaken() const;
    void setPictureTaken(const QDateTime &taken);

    // The embedded thumbnail when it has the picture's shape, or once the
    // black bars that fill it up to another shape are cut away. With
    // IMAGE_OPTION_EXIF_THUMBNAIL a thumbnail of another shape gives its
    // centre cut to the picture's shape; otherwise such a thumbnail gives a
    // null image, as does a picture of unknown size.
    QImage thumbnail(KyImageOption option) const;
    // Encodes the image as JPEG, keeps the bytes and writes them into the
    // record; a failing encoding stores and writes no thumbnail.
    void setThumbnail(const QImage &image);
    // Writes the bytes into the record only; thumbnail() still shows the
    // bytes read from the file.
    void writeThumbnail(const QByteArray &jpeg);
    void eraseThumbnail();

    // All saving of metadata in the process is done one save at a time.
    bool save(const QFileInfo &file) const;
    bool save(QBuffer *buffer) const;

    QString read(const KyMetaDataField &field) const;
    void write(const KyMetaDataField &field, const QString &value);

    bool aboProhibited() const;
    void setABOProhibited(bool prohibited);
    int adobeRating() const;
    void setAdobeRating(int stars);
    int vemoRating() const;
    void setVemoRating(int stars);
    int vemoStaticScore() const;
    void setVemoStaticScore(int score);
    int vemoDynamicScore() const;
    void setVemoDynamicScore(int score);
    double digitalZoomRatio() const;
    void setDigitalZoomRatio(double ratio);
    bool flashUsed() const;
    void setFlashUsed(bool used);
    bool redEyeCorrectionUsed() const;
    void setRedEyeCorrectionUsed(bool used);
    bool isFilmStrip() const;
    void setIsFilmStrip(bool filmStrip);
    bool ratingForResolutionOnly() const;
    void setRatingForResolutionOnly(bool only);
    KyGeoPosition geoPosition() const;
    void setGeoPosition(const KyGeoPosition &position);
    KyImageOrientation imageOrientation() const;
    void setImageOrientation(KyImageOrientation orientation);
    bool imageIsTiltedByMetadata() const;
    void rotate(bool clockwise);
    QByteArray iccData() const;
    void setIccData(const QByteArray &icc);
    bool hasIccData() const;
    bool isAdobeRGB() const;
    KyFacePositions facePositions() const;
    KyFacePositions regionFacePositions() const;
    QSize regionImageSize() const;
    int numberOfRegions() const;
    int removeFaceRegions();
    bool updateFaces(const QSize &imageSize, const KyFacePositions &faces);
    QHash<QString, QString> allData() const;
    QString pixHoldPhotoId() const;
    QDateTime pixHoldExportDate() const;

protected:
    void readFile(const QFileInfo &file, const QByteArray *bytes);
    const KyMetaDataImpl &record() const;
    // Makes the record this value's own first.
    KyMetaDataImpl &writableRecord();

private:
    QSharedDataPointer<KyMetaDataImpl> d;
};
