#pragma once

#include "KyExiv2AbstractData.h"
#include "KyFacePositions.h"
#include "KyImageOrientation.h"
#include "KyRational.h"

#include <exiv2/exif.hpp>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class KyGeoPosition;

// The Exif items of a photo, typed reading and writing by exiv2 key, and the
// merge into an image before it is written.
class KyExiv2ExifData : public KyExiv2AbstractData
{
public:
    KyExiv2ExifData() = default;
    explicit KyExiv2ExifData(const Exiv2::Image::AutoPtr &image);
    KyExiv2ExifData(const KyExiv2ExifData &) = default;
    KyExiv2ExifData(KyExiv2ExifData &&) = default;
    KyExiv2ExifData &operator=(const KyExiv2ExifData &) = default;
    KyExiv2ExifData &operator=(KyExiv2ExifData &&) = default;
    ~KyExiv2ExifData() override;

    void clear() { exifData.clear(); }
    // Replaces the items by those of a TIFF-structured Exif block (the form
    // HEIC files carry); false when the block cannot be decoded.
    bool decodeExifBlock(const QByteArray &tiff);

    // Windows' XP text tags hold UCS-2 little-endian bytes and UserComment a
    // character-set header; both come back as plain text.
    QString readString(const char *key) const;
    int readInt(const char *key) const;
    QList<int> readIntList(const char *key) const;
    KyRational readRational(const char *key) const;
    KyImageOrientation readRotation() const;
    QDateTime dateTime(const char *key) const;

    // The XP tags are written as UCS-2 little-endian, UserComment with the
    // character-set header that fits the text.
    void setString(const char *key, const QString &value);
    void setInt(const char *key, int value);
    void setRational(const char *key, const KyRational &value);
    void setRotation(int orientation);
    void setDateTime(const char *key, const QDateTime &value);
    // The decimal texts in order, converted by exiv2 to the tag's type.
    void setIntList(const char *key, const QList<int> &values);
    // "lang=", the system language's English name, a blank and the text.
    void setStringWithLocale(const char *key, const QString &value);

    KyGeoPosition geoPosition() const;
    void setGeoPosition(const KyGeoPosition &position);

    bool isAdobeRGB() const;
    void clearAllColorProfileData();
    void readIccData(Exiv2::DataBuf &out) const;

    bool extractThumbnailData(QByteArray &out) const;
    QImage thumbnail() const;
    void writeThumbnail(const QByteArray &jpeg);
    void eraseThumbnail();

    KyFacePositions facePositions(const QSize &imageSize) const;

    bool mergeTo(Exiv2::Image::AutoPtr &image) const override;
    // The merge of mergeTo, with the size limit, without the access test.
    void mergeInto(Exiv2::ExifData &target) const;
    void makeSureExifDataIsLessThan64k(Exiv2::ExifData &data) const;

    QHash<QString, QString> allData() const;
    QStringList debugOutput() const;

    static bool isXpKey(const char *key);

protected:
    Exiv2::MetadataId supportedMetaData() const override { return Exiv2::mdExif; }
    Exiv2::ExifData::const_iterator findKey(const char *key) const;
    double getGPSArc(const char *valueKey, const char *referenceKey) const;
    KyFacePositions facesFujifilm(const QSize &imageSize) const;
    KyFacePositions facesCanon() const;
    static void mergeExifData(Exiv2::ExifData &target, const Exiv2::ExifData &source);
    static int exifDataSize(const Exiv2::ExifData &data);

private:
    Exiv2::ExifData exifData;
};
