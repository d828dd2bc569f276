#pragma once

#include <exiv2/image.hpp>

#include <QByteArray>

class KyExiv2ExifData;

// The ICC colour profile of a photo, empty when it has none.
class KyExiv2IccData
{
public:
    KyExiv2IccData() = default;
    explicit KyExiv2IccData(const QByteArray &bytes);
    // The image's own profile; when it has none, the one its Exif data
    // embeds.
    KyExiv2IccData(const Exiv2::Image::AutoPtr &image, const KyExiv2ExifData &exif);

    bool isEmpty() const { return m_bytes.isEmpty(); }
    QByteArray bytes() const { return m_bytes; }
    QByteArray asByteArray() const { return m_bytes; }
    // A deep copy, so that the caller's buffer can change afterwards.
    void setBytes(const QByteArray &bytes);

private:
    QByteArray m_bytes;
};
