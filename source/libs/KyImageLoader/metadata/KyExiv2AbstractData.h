#pragma once

#include <exiv2/error.hpp>
#include <exiv2/image.hpp>
#include <exiv2/metadatum.hpp>

#include <QString>

// Common base of the Exif, IPTC and XMP parts of a metadata record.
class KyExiv2AbstractData
{
public:
    KyExiv2AbstractData() = default;
    KyExiv2AbstractData(const KyExiv2AbstractData &) = default;
    KyExiv2AbstractData &operator=(const KyExiv2AbstractData &) = default;
    virtual ~KyExiv2AbstractData();

    // Copies the part's items over the image's items of the same kind; false
    // when exiv2 cannot write this kind into the image.
    virtual bool mergeTo(Exiv2::Image::AutoPtr &image) const = 0;

    // Logs an exiv2 error, except the two codes that only say the data is of
    // no image type exiv2 knows: those are ordinary for non-image files.
    static void describeError(const QString &context, const Exiv2::AnyError &error);

protected:
    virtual Exiv2::MetadataId supportedMetaData() const = 0;
    bool canWriteTo(const Exiv2::Image::AutoPtr &image) const;
};
