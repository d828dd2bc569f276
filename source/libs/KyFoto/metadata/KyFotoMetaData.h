#pragma once

#include "KyFotoMetaDataFlags.h"
#include "KyImageOrientation.h"
#include "KyPictureTakenOption.h"
#include "KySharedRecord.h"
#include "kyfoto_export.h"

#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QString>

class KyDrawable;
class KyFacePositions;
class KyFotoMetaDataImpl;
class KyGeoPosition;
class KyMetaDataField;
class KyNativeMetaData;

// The metadata of one photo as the whole suite sees it. A value: copies
// share one record and a change copies it first, so copies may be handed to
// and used on other threads; one value must not be changed by two threads
// at once. The value reads no file itself: its native object does.
class KYFOTO_EXPORT KyFotoMetaData
{
public:
    // An in-memory record with every field unset; not valid.
    KyFotoMetaData();
    // Keeps a clone of the native object.
    explicit KyFotoMetaData(const KyNativeMetaData &native);
    // Makes the other value's record its own first, then shares it; null
    // gives the default value.
    explicit KyFotoMetaData(KyFotoMetaData *other);
    KyFotoMetaData(const KyFotoMetaData &other);
    KyFotoMetaData(KyFotoMetaData &&other) noexcept;
    KyFotoMetaData &operator=(const KyFotoMetaData &other);
    KyFotoMetaData &operator=(KyFotoMetaData &&other) noexcept;
    virtual ~KyFotoMetaData();

    // The name under which the photo-show program records itself as the
    // software that last wrote a photo.
    static QString glimsterProgrammName();
    // The period of the first two dates in words, relative to the third.
    static QString dateDescription(const QDateTime &from, const QDateTime &to, const QDateTime &reference);

    // A displayed size with no negative side that is not 0 by 0.
    bool isValid() const;

    int adobeRating() const;
    bool hasAdobeRating() const;
    int vemoRating() const;
    bool hasVemoRating() const;
    // The user's rating, or the automatic one when the user gave none.
    int adobeOrVemoRating() const;
    int vemoStaticScore() const;
    int vemoDynamicScore() const;
    QDateTime pictureTaken(KyPictureTakenOption option) const;
    qint64 epochPictureTaken(KyPictureTakenOption option) const;
    QSize preferredSize() const;
    KyGeoPosition geoPosition() const;
    QString usedPhotoSoftware() const;
    bool flashUsed() const;
    bool redEyeCorrectionUsed() const;
    bool aboProhibited() const;
    bool ratingForResolutionOnly() const;
    double digitalZoomRatio() const;
    QString cameraMake() const;
    QString cameraModel() const;
    KyDrawable thumbnail() const;
    KyFotoMetaDataFlags flags() const;
    bool hasFlag(KyFotoMetaDataFlags flag) const;
    KyFacePositions facePositions() const;
    bool isFilmStrip() const;
    KyImageOrientation orientation() const;
    bool imageIsTiltedByMetadata() const;
    QHash<QString, QString> rawMetaData() const;
    QString pixHoldPhotoId() const;
    QDateTime pixHoldExportDate() const;
    QSize regionImageSize() const;
    KyFacePositions regionFacePositions() const;
    int numberOfRegions() const;
    QString read(const KyMetaDataField &field) const;
    // Whether an image program other than our own changed the photo; our
    // own program counts only when it marked the photo as not to be
    // optimised.
    bool wasManipulatedByImageProcessingSoftware() const;
    // Pours this value's data into the target, where the kinds allow it.
    void convertInto(KyNativeMetaData &target) const;

    void setAdobeRating(int rating);
    void setVemoRating(int rating);
    void setVemoStaticScore(int score);
    void setVemoDynamicScore(int score);
    void setPictureTaken(const QDateTime &taken);
    void setPreferredSize(const QSize &size);
    void setGeoPosition(const KyGeoPosition &position);
    void setUsedPhotoSoftware(const QString &software);
    void setFlashUsed(bool used);
    void setRedEyeCorrectionUsed(bool used);
    void setABOProhibited(bool prohibited);
    void setRatingForResolutionOnly(bool only);
    void setCameraModel(const QString &model);
    void setThumbnail(const KyDrawable &thumbnail);
    void eraseThumbnail();
    void setFlags(KyFotoMetaDataFlags flags);
    void setFlag(KyFotoMetaDataFlags flag, bool on);
    bool updateFaces(const QSize &imageSize, const KyFacePositions &faces);
    void setIsFilmStrip(bool filmStrip);
    void setOrientation(const KyImageOrientation &orientation);
    void softRotate(bool clockwise);
    int removeFaceRegions();
    void write(const KyMetaDataField &field, const QString &text);
    void clearIccData();
    // The automatic rating becomes the user's rating when the user gave
    // none; the automatic rating and scores are then spent.
    void applyVemoRating();

    // Equal when they share a record or their native objects compare equal.
    bool operator==(const KyFotoMetaData &other) const;
    bool operator!=(const KyFotoMetaData &other) const { return !operator==(other); }
    // Whether both are copies of one value that neither has changed since:
    // writing them is one write, which equal contents do not tell.
    bool isSharedWith(const KyFotoMetaData &other) const;

private:
    const KyNativeMetaData &native() const;
    // Copies a shared record first.
    KyNativeMetaData &writableNative();

    KySharedRecord<KyFotoMetaDataImpl> d;
};
