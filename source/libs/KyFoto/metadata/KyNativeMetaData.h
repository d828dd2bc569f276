#pragma once

#include "KyFotoMetaDataFlags.h"
#include "KyImageOrientation.h"
#include "KyPictureTakenOption.h"
#include "kyfoto_export.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSize>
#include <QString>

class KyDrawable;
class KyFacePositions;
class KyGeoPosition;
class KyMetaDataField;
class QBuffer;
class QFileInfo;

// The store behind a photo's metadata value: one virtual operation per
// field, with the rules that do not depend on where the data lives (which
// date counts as taken, its cached epoch value, equality, validity, flags
// and turning by a quarter). A value owns exactly one such object and
// clones it before it changes a shared one.
class KYFOTO_EXPORT KyNativeMetaData
{
public:
    explicit KyNativeMetaData(KyFotoMetaDataFlags flags = 0);
    virtual ~KyNativeMetaData();
    KyNativeMetaData &operator=(const KyNativeMetaData &) = delete;

    // A new object that the caller owns.
    virtual KyNativeMetaData *clone() const = 0;
    // Pours this object's data into the target, where the pair of kinds
    // allows it; otherwise only logs.
    virtual void convertInto(KyNativeMetaData &target) const = 0;
    // Compares what the user sees of a photo: the star rating, the date
    // taken to the second, the displayed size, the position, flash, red-eye
    // correction, software, camera model, thumbnail and orientation.
    virtual bool operator==(const KyNativeMetaData &other) const;
    bool operator!=(const KyNativeMetaData &other) const { return !operator==(other); }
    virtual bool store(QBuffer *buffer) const;
    virtual bool store(const QFileInfo &file) const;
    // A displayed size with no negative side that is not 0 by 0.
    virtual bool isValid() const;

    virtual void setAdobeRating(int rating) = 0;
    virtual int adobeRating() const = 0;
    virtual bool hasAdobeRating() const;
    virtual void setVemoRating(int rating) = 0;
    virtual int vemoRating() const = 0;
    virtual bool hasVemoRating() const;
    virtual void setVemoStaticScore(int score) = 0;
    virtual int vemoStaticScore() const = 0;
    virtual void setVemoDynamicScore(int score) = 0;
    virtual int vemoDynamicScore() const = 0;
    virtual void clearIccData();
    virtual void setPictureTaken(const QDateTime &taken);
    virtual QDateTime pictureTaken(KyPictureTakenOption option) const;
    // Seconds since the epoch, 0 without a date; cached per option.
    virtual qint64 epochPictureTaken(KyPictureTakenOption option) const;
    virtual KyGeoPosition geoPosition() const = 0;
    virtual void setGeoPosition(const KyGeoPosition &position) = 0;
    virtual void setPreferredSize(const QSize &size) = 0;
    // The size as displayed, already turned by the orientation.
    virtual QSize preferredSize() const = 0;
    virtual QString usedPhotoSoftware() const = 0;
    virtual void setUsedPhotoSoftware(const QString &software) = 0;
    virtual bool flashUsed() const = 0;
    virtual void setFlashUsed(bool used) = 0;
    virtual bool redEyeCorrectionUsed() const = 0;
    virtual void setRedEyeCorrectionUsed(bool used) = 0;
    virtual bool aboProhibited() const = 0;
    virtual void setABOProhibited(bool prohibited) = 0;
    virtual bool ratingForResolutionOnly() const = 0;
    virtual void setRatingForResolutionOnly(bool only) = 0;
    virtual double digitalZoomRatio() const = 0;
    virtual void setDigitalZoomRatio(double ratio) = 0;
    virtual QString cameraMake() const = 0;
    virtual QString cameraModel() const = 0;
    virtual void setCameraModel(const QString &model) = 0;
    virtual KyDrawable thumbnail() const = 0;
    virtual void setThumbnail(const KyDrawable &thumbnail) = 0;
    virtual void eraseThumbnail() = 0;
    virtual KyFotoMetaDataFlags flags() const;
    virtual bool hasFlag(KyFotoMetaDataFlags flag) const;
    virtual void setFlags(KyFotoMetaDataFlags flags);
    virtual void setFlag(KyFotoMetaDataFlags flag, bool on);
    virtual KyFacePositions facePositions() const = 0;
    virtual void setIsFilmStrip(bool filmStrip);
    virtual bool isFilmStrip() const;
    virtual QHash<QString, QString> rawMetaData() const;
    virtual QString pixHoldPhotoId() const;
    virtual QDateTime pixHoldExportDate() const;
    virtual KyImageOrientation orientation() const = 0;
    virtual void setOrientation(const KyImageOrientation &orientation) = 0;
    // A quarter turn of the displayed picture on the orientation code;
    // mirrored codes stay as they are.
    virtual void softRotate(bool clockwise);
    virtual QString read(const KyMetaDataField &field) const = 0;
    virtual void write(const KyMetaDataField &field, const QString &text);
    virtual bool imageIsTiltedByMetadata() const = 0;
    virtual QSize regionImageSize() const = 0;
    virtual KyFacePositions regionFacePositions() const = 0;
    virtual bool updateFaces(const QSize &imageSize, const KyFacePositions &faces) = 0;
    virtual int numberOfRegions() const = 0;
    virtual int removeFaceRegions() = 0;

    int adobeOrVemoRating() const;

protected:
    // Copies the flags, the film-strip flag and the epoch cache; the lock
    // is the new object's own.
    KyNativeMetaData(const KyNativeMetaData &other);

    virtual QDateTime pictureTakenFromMetaData() const = 0;
    virtual QDateTime pictureTakenFromINode() const = 0;
    virtual QDateTime pictureTakenFromAnywhere() const;

    void clearEpochCache();

private:
    KyFotoMetaDataFlags m_flags;
    bool m_filmStrip = false;
    mutable QMutex m_epochLock;
    mutable QHash<qint32, qint64> m_epochCache;
};
