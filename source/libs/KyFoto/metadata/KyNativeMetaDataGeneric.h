#pragma once

#include "KyNativeMetaData.h"
#include "KySharedRecord.h"
#include "kyfoto_export.h"

class KyNativeMetaDataGenericImpl;

// Metadata kept in memory only: for videos, for formats that carry no
// Exif, IPTC or XMP data we can write, for photos on devices, and for the
// empty metadata value. Copies share one record until one of them changes.
class KYFOTO_EXPORT KyNativeMetaDataGeneric : public KyNativeMetaData
{
public:
    KyNativeMetaDataGeneric();
    // Only the file's creation date is read; everything else stays unset.
    explicit KyNativeMetaDataGeneric(const QFileInfo &file);
    KyNativeMetaDataGeneric(const KyNativeMetaDataGeneric &other);
    KyNativeMetaDataGeneric(KyNativeMetaDataGeneric &&other) noexcept;
    KyNativeMetaDataGeneric &operator=(const KyNativeMetaDataGeneric &other);
    ~KyNativeMetaDataGeneric() override;

    KyNativeMetaData *clone() const override;
    void convertInto(KyNativeMetaData &target) const override;

    void setAdobeRating(int rating) override;
    int adobeRating() const override;
    void setVemoRating(int rating) override;
    int vemoRating() const override;
    void setVemoStaticScore(int score) override;
    int vemoStaticScore() const override;
    void setVemoDynamicScore(int score) override;
    int vemoDynamicScore() const override;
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
    // Kept scaled to fit 160 by 160 pixels.
    void setThumbnail(const KyDrawable &thumbnail) override;
    void eraseThumbnail() override;
    KyFacePositions facePositions() const override;
    KyImageOrientation orientation() const override;
    void setOrientation(const KyImageOrientation &orientation) override;
    QString read(const KyMetaDataField &field) const override;
    void write(const KyMetaDataField &field, const QString &text) override;
    bool imageIsTiltedByMetadata() const override;
    QSize regionImageSize() const override;
    KyFacePositions regionFacePositions() const override;
    // Keeps the faces; the size is not needed in memory.
    bool updateFaces(const QSize &imageSize, const KyFacePositions &faces) override;
    int numberOfRegions() const override;
    int removeFaceRegions() override;

    void setCameraMake(const QString &make);

protected:
    QDateTime pictureTakenFromMetaData() const override;
    QDateTime pictureTakenFromINode() const override;

private:
    KySharedRecord<KyNativeMetaDataGenericImpl> d;
};
