#include "KyExiv2IccData.h"

#include "KyExiv2ExifData.h"

KyExiv2IccData::KyExiv2IccData(const QByteArray &bytes)
{
    setBytes(bytes);
}

void KyExiv2IccData::setBytes(const QByteArray &bytes)
{
    m_bytes = QByteArray(bytes.constData(), bytes.size());
}

KyExiv2IccData::KyExiv2IccData(const Exiv2::Image::AutoPtr &image, const KyExiv2ExifData &exif)
{
    const Exiv2::DataBuf *profile = image.get() ? image->iccProfile() : nullptr;
    if (profile && profile->size_ > 0) {
        setBytes(QByteArray(reinterpret_cast<const char *>(profile->pData_), int(profile->size_)));
        return;
    }
    Exiv2::DataBuf fromExif;
    exif.readIccData(fromExif);
    if (fromExif.size_ > 0)
        setBytes(QByteArray(reinterpret_cast<const char *>(fromExif.pData_), int(fromExif.size_)));
}
