#pragma once

#include "KyExiv2AbstractData.h"
#include "KyFacePositions.h"

#include <exiv2/xmp_exiv2.hpp>

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <string>

// The XMP properties of a photo with the packet they were decoded from, and
// the merge into an image before it is written.
class KyExiv2XmpData : public KyExiv2AbstractData
{
public:
    KyExiv2XmpData() = default;
    explicit KyExiv2XmpData(const Exiv2::Image::AutoPtr &image);
    KyExiv2XmpData(const KyExiv2XmpData &) = default;
    KyExiv2XmpData(KyExiv2XmpData &&) = default;
    KyExiv2XmpData &operator=(const KyExiv2XmpData &) = default;
    KyExiv2XmpData &operator=(KyExiv2XmpData &&) = default;
    ~KyExiv2XmpData() override;

    void clear() { xmpData.clear(); }

    QString readString(const char *key) const;
    int readInt(const char *key) const;
    QDateTime dateTime(const char *key) const;
    // "Xmp.xmp.Rating", or -1 when the photo has none.
    int adobeRating() const;
    bool hasXMPKey(const QString &key) const;

    void setString(const char *key, const QString &value);
    void setInt(const char *key, int value);

    std::string xmpPacket() const { return xmpData.xmpPacket(); }
    // Replaces every item by those of the packet; false when exiv2 cannot
    // decode it.
    bool setXmpPacket(const std::string &packet);

    // The faces of the packet's MWG face regions.
    KyFacePositions facePositions() const;

    bool mergeTo(Exiv2::Image::AutoPtr &image) const override;
    void makeSureXmpDataIsLessThan64k(Exiv2::XmpData &data) const;

    QHash<QString, QString> allData() const;
    QStringList debugOutput() const;

protected:
    Exiv2::MetadataId supportedMetaData() const override { return Exiv2::mdXmp; }
    static void mergeXmpData(Exiv2::XmpData &target, const Exiv2::XmpData &source);
    static int xmpDataSize(const Exiv2::XmpData &data);

private:
    Exiv2::XmpData xmpData;
};
