#pragma once

#include "KyMetaData.h"
#include "KyNativeMetaData.h"
#include "kyfoto_export.h"

#include <QVariantMap>

class KyFotoMetaData;

// The metadata of a photo whose file exiv2 reads and writes: the file's
// whole Exif, IPTC and XMP data, plus the two facts that do not live in it,
// the displayed pixel size and the file's creation date. Every write of
// photo metadata into a file goes through one of these.
class KYFOTO_EXPORT KyNativeMetaDataExiv2 : public KyNativeMetaData
{
public:
    KyNativeMetaDataExiv2();
    KyNativeMetaDataExiv2(const KyNativeMetaDataExiv2 &other);
    // Reads the file through the process's metadata cache.
    explicit KyNativeMetaDataExiv2(const QFileInfo &file);
    // Reads the data from the bytes of the whole file.
    KyNativeMetaDataExiv2(const QFileInfo &file, const QByteArray &bytes);
    // Key/value data of a photo kept in a cloud; the caller sets the size.
    explicit KyNativeMetaDataExiv2(const QVariantMap &values);
    // Any metadata value as file data, for writing it into a file. Keys the
    // photo model does not know survive only from an exiv2-backed source.
    explicit KyNativeMetaDataExiv2(const KyFotoMetaData &source);
    ~KyNativeMetaDataExiv2() override;

    KyNativeMetaData *clone() const override;
    // Only another exiv2-backed object can take the data; its size and file
    // date stay its own.
    void convertInto(KyNativeMetaData &target) const override;
    bool store(QBuffer *buffer) const override;
    bool store(const QFileInfo &file) const override;

    void setAdobeRating(int rating) override;
    int adobeRating() const override;
    void setVemoRating(int rating) override;
    int vemoRating() const override;
    void setVemoStaticScore(int score) override;
    int vemoStaticScore() const override;
    void setVemoDynamicScore(int score) override;
    int vemoDynamicScore() const override;
    void clearIccData() override;
    void setPictureTaken(const QDateTime &taken) override;
    KyGeoPosition geoPosition() const override;
    void setGeoPosition(const KyGeoPosition &position) override;
    void setPreferredSize(const QSize &size) override;
    QSize preferredSize() const override;
    QString usedPhotoSoftware() const override;
    void setUsedPhotoSoftware(const QString &software) override;
    bool flashUsed() const override;
    void setFlashUsed(bool used) override;
    bool redEyeCorrectionUsed() const override;
    void setRedEyeCorrectionUsed(bool used) override;
    bool aboProhibited() const override;
    void setABOProhibited(bool prohibited) override;
    bool ratingForResolutionOnly() const override;
    void setRatingForResolutionOnly(bool only) override;
    double digitalZoomRatio() const override;
    void setDigitalZoomRatio(double ratio) override;
    QString cameraMake() const override;
    QString cameraModel() const override;
    void setCameraModel(const QString &model) override;
    KyDrawable thumbnail() const override;
    // Stored as a JPEG that fits 160 by 160 pixels; a picture that cannot
    // be encoded keeps the old thumbnail.
    void setThumbnail(const KyDrawable &thumbnail) override;
    void eraseThumbnail() override;
    KyFacePositions facePositions() const override;
    void setIsFilmStrip(bool filmStrip) override;
    bool isFilmStrip() const override;
    QHash<QString, QString> rawMetaData() const override;
    QString pixHoldPhotoId() const override;
    QDateTime pixHoldExportDate() const override;
    KyImageOrientation orientation() const override;
    void setOrientation(const KyImageOrientation &orientation) override;
    QString read(const KyMetaDataField &field) const override;
    void write(const KyMetaDataField &field, const QString &text) override;
    bool imageIsTiltedByMetadata() const override;
    QSize regionImageSize() const override;
    KyFacePositions regionFacePositions() const override;
    bool updateFaces(const QSize &imageSize, const KyFacePositions &faces) override;
    int numberOfRegions() const override;
    int removeFaceRegions() override;
    // The stored pixel size, before the orientation turns it.
    virtual QSize unrotatedSize() const;

    KyMetaData metaData() const;
    // For a copy whose pixels were already turned while decoding.
    void clearExifRotation();

protected:
    QDateTime pictureTakenFromMetaData() const override;
    QDateTime pictureTakenFromINode() const override;
    void calculatePreferredSize(const QFileInfo &file);

private:
    KyMetaData m_metaData;
    QSize m_preferredSize;
    QDateTime m_fileDate;
};
