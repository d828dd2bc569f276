#pragma once

#include "KyFacePositions.h"
#include "KyImageOrientation.h"
#include "KyMetaDataField.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSharedDataPointer>
#include <QSize>
#include <QString>
#include <QStringList>

class KyExiv2WrapperImpl;
class KyGeoPosition;
class QBuffer;
class QFileInfo;

// The metadata record of one photo (Exif, IPTC, XMP, ICC profile and pixel
// size) as exiv2 reads it, with the questions the photo model asks of it.
// A value: copies share one record until one of them changes something. The
// photo is parsed once, when the wrapper is made; saving names its target
// and never re-reads. Nothing here throws.
class KYIMAGELOADER_EXPORT KyExiv2Wrapper
{
public:
    KyExiv2Wrapper();
    explicit KyExiv2Wrapper(const QString &path);
    explicit KyExiv2Wrapper(const QFileInfo &file);
    explicit KyExiv2Wrapper(const QByteArray &data);
    KyExiv2Wrapper(const KyExiv2Wrapper &other);
    KyExiv2Wrapper(KyExiv2Wrapper &&other) noexcept;
    KyExiv2Wrapper &operator=(const KyExiv2Wrapper &other);
    KyExiv2Wrapper &operator=(KyExiv2Wrapper &&other) noexcept;
    virtual ~KyExiv2Wrapper();

    // Sets exiv2 up once per process: the XMP parser with a lock, so that
    // records may be read on several threads; HEIC and other BMFF files; the
    // maker's namespace "VEMO". Every constructor calls it.
    static void initializeLibrary();

    virtual QString read(const KyMetaDataField &field) const;
    virtual void write(const KyMetaDataField &field, const QString &value);
    QHash<QString, QString> allData() const;
    QStringList debugOutput() const;

    QDateTime pictureTaken() const;
    void setPictureTaken(const QDateTime &taken);

    int adobeRating() const;
    void setAdobeRating(int stars);
    int vemoRating() const;
    void setVemoRating(int stars);
    int vemoStaticScore() const;
    void setVemoStaticScore(int score);
    int vemoDynamicScore() const;
    void setVemoDynamicScore(int score);
    bool aboProhibited() const;
    void setABOProhibited(bool prohibited);
    bool ratingForResolutionOnly() const;
    void setRatingForResolutionOnly(bool only);
    virtual bool redEyeCorrectionUsed() const;
    virtual void setRedEyeCorrectionUsed(bool used);
    bool isFilmStrip() const;
    void setIsFilmStrip(bool filmStrip);
    virtual bool flashUsed() const;
    virtual void setFlashUsed(bool used);
    QString pixHoldPhotoId() const;
    QDateTime pixHoldExportDate() const;

    // Never below 1.0.
    double digitalZoomRatio() const;
    void setDigitalZoomRatio(double ratio);

    KyGeoPosition geoPosition() const;
    void setGeoPosition(const KyGeoPosition &position);

    KyImageOrientation imageOrientation() const;
    void setImageOrientation(KyImageOrientation orientation);
    void rotate(bool clockwise);
    bool imageIsTiltedByMetadata() const;
    // The stored pixel size, before the orientation is applied.
    QSize unrotatedSize() const;

    bool isAdobeRGB() const;
    bool hasIccData() const;
    QByteArray iccData() const;
    // Held in the record only: saving does not write the profile.
    void setIccData(const QByteArray &icc);

    QImage thumbnail() const;
    bool extractThumbnailData(QByteArray &out) const;
    void writeThumbnail(const QByteArray &jpeg);
    void eraseThumbnail();

    // The faces of the XMP face regions; when the photo has none, the
    // camera's face tags (Fujifilm, then Canon) for the stored size.
    KyFacePositions facePositions() const;
    // The XMP face regions only.
    KyFacePositions regionFacePositions() const;
    // The image size the XMP face regions refer to; invalid when unknown.
    QSize regionImageSize() const;
    // Entries of the XMP region list, regions of every type.
    int numberOfRegions() const;
    // Writes the faces as XMP face regions: a face whose centre lies in a
    // face region updates it, the others are appended; a different image
    // size replaces all face regions. The new packet replaces the XMP items,
    // so XMP changes made before on this record are dropped.
    bool updateFaces(const QSize &imageSize, const KyFacePositions &faces);
    // Returns the number of face regions removed; other regions stay.
    int removeFaceRegions();
    // The XMP packet as indented XML, for inspection.
    void writeXmpData(const QFileInfo &file) const;

    // Writes the record into the file. The photo is rewritten beside itself
    // and then put in place with one rename, so a crash or a failed write
    // leaves the old photo whole; its creation time is kept.
    bool save(const QFileInfo &file) const;
    bool save(QBuffer *buffer) const;

    static QString copyright();

private:
    void detach();

    QSharedDataPointer<KyExiv2WrapperImpl> d;
};
