#include "KyBitmapDecoderISource5.h"

#include "ImgSource5.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormatList.h"

#include <QFileInfo>
#include <QIODevice>
#include <QtDebug>

using namespace ImgSource5;

namespace {

// The resampler's pixel size and filter as the library names them: three
// bytes per pixel, cubic convolution, radius 2.0.
constexpr quint32 iSourceBytesPerPixel = 3;

// Pixels of the library's 24-bit block as an opaque RGB32 picture; the block
// stays the caller's.
QImage iSourceToImage(const uchar *block, quint32 width, quint32 height)
{
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (quint32 y = 0; y < height; ++y) {
        const uchar *in = block + size_t(y) * width * 3;
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (quint32 x = 0; x < width; ++x, in += 3)
            out[x] = 0xFF000000u | uint(in[0]) << 16 | uint(in[1]) << 8 | in[2];
    }
    return image;
}

HGLOBAL iSourceRead(HISSRC source, quint32 type, quint32 *width, quint32 *height)
{
    uchar palette[1024];
    switch (type) {
    case IS5_TYPE_BMP: return _is5_ReadBMP(source, width, height, 24, palette, 0);
    case IS5_TYPE_JPG: return _is5_ReadJPG(source, width, height, 24, 0);
    case IS5_TYPE_PNG: return _is5_ReadPNG(source, width, height, 24, palette, 0);
    case IS5_TYPE_PCX: return _is5_ReadPCX(source, width, height, 24, palette, 0);
    case IS5_TYPE_TIFF: return _is5_ReadTIFF(source, width, height, 24, palette, 0, 0);
    case IS5_TYPE_PSD: return _is5_ReadPSD(source, width, height, 24, palette, 0);
    case IS5_TYPE_TGA: return _is5_ReadTGA(source, width, height, 24, palette, 0);
    default: return nullptr;
    }
}

// The block read from the bytes, with the size the library reported.
HGLOBAL iSourceReadBlock(const QByteArray &bytes, const QSize &scaleHint, quint32 *width, quint32 *height)
{
    *width = 0;
    *height = 0;
    HISSRC source = _is5_OpenMemorySource(reinterpret_cast<const uchar *>(bytes.constData()), quint32(bytes.size()));
    if (!source)
        return nullptr;
    // Refused from the header before a pixel is decoded; a JPEG is decoded
    // reduced towards the requested size and only that size must fit.
    _is5_SetSourceMaxPixels(source, quint64(KyDrawable::MaximumPixelCount));
    if (scaleHint.isValid() && !scaleHint.isEmpty())
        _is5_SetSourceScaleHint(source, quint32(scaleHint.width()), quint32(scaleHint.height()));
    const quint32 type = _is5_GuessFileType(source);
    _is5_Seek(source, 0, IS5_SEEK_SET);
    HGLOBAL block = iSourceRead(source, type, width, height);
    _is5_CloseSource(source);
    return block;
}

} // namespace

KyBitmapDecoderISource5::KyBitmapDecoderISource5() = default;

// The platform's library keeps no state of its own, so there is nothing to
// shut down.
KyBitmapDecoderISource5::~KyBitmapDecoderISource5() = default;

KyMediaFormatList KyBitmapDecoderISource5::readableImageFileFormats() const
{
    return KyMediaFormatList{MEDIA_FORMAT_TIFF, MEDIA_FORMAT_BMP, MEDIA_FORMAT_ISOURCE_EXTRA};
}

KyMediaFormatList KyBitmapDecoderISource5::writableImageFileFormats() const
{
    return KyMediaFormatList();
}

QImage KyBitmapDecoderISource5::readImage(const QByteArray &bytes, const QSize &requestedSize)
{
    quint32 width = 0;
    quint32 height = 0;
    HGLOBAL block = iSourceReadBlock(bytes, requestedSize, &width, &height);
    if (!block)
        return QImage();
    const QSize stored{int(width), int(height)};
    const QSize target = KyDrawable::cappedToPixelLimit(fittedSize(stored, requestedSize));
    QImage image;
    if (requestedSize.isValid() && target != stored) {
        HGLOBAL resized = GlobalAlloc(size_t(target.width()) * size_t(target.height()) * iSourceBytesPerPixel);
        if (resized
            && _is5_ResizeImage(static_cast<const uchar *>(block), width, height, width * 3,
                                static_cast<uchar *>(resized), quint32(target.width()), quint32(target.height()),
                                quint32(target.width()) * 3, iSourceBytesPerPixel, IS5_RESIZE_FILTER_CUBIC,
                                IS5_RESIZE_RADIUS_CUBIC)
                != 0) {
            image = iSourceToImage(static_cast<const uchar *>(resized), quint32(target.width()),
                                   quint32(target.height()));
            GlobalFree(resized);
            GlobalFree(block);
            return image;
        }
        GlobalFree(resized);
        image = iSourceToImage(static_cast<const uchar *>(block), width, height);
        GlobalFree(block);
        return image.isNull() ? image : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image = iSourceToImage(static_cast<const uchar *>(block), width, height);
    GlobalFree(block);
    return image;
}

QImage KyBitmapDecoderISource5::decode(const QByteArray &bytes, const QByteArray &, const QSize &requestedSize,
                                       const KyMediaDescriptor &descriptor) const
{
    qInfo().noquote() << "trying to decode" << descriptor.absoluteFilePath();
    return readImage(bytes, requestedSize);
}

bool KyBitmapDecoderISource5::save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const
{
    return save(device, format, drawable.image());
}

bool KyBitmapDecoderISource5::save(QIODevice *, const KyMediaFormat &, const QImage &) const
{
    return false;
}

bool KyBitmapDecoderISource5::save(const QFileInfo &, const KyDrawable &) const
{
    return false;
}

QSize KyBitmapDecoderISource5::size(const QFileInfo &file, const QByteArray &format) const
{
    return size(readBinaryFile(file), format);
}

QSize KyBitmapDecoderISource5::size(const QByteArray &bytes, const QByteArray &) const
{
    HISSRC source = _is5_OpenMemorySource(reinterpret_cast<const uchar *>(bytes.constData()), quint32(bytes.size()));
    if (!source)
        return QSize(0, 0);
    quint32 width = 0;
    quint32 height = 0;
    const bool known = _is5_GuessFileType(source) != IS5_TYPE_UNKNOWN && _is5_Seek(source, 0, IS5_SEEK_SET)
        && _is5_GetImageDims(source, &width, &height);
    _is5_CloseSource(source);
    if (!known || width > quint32(INT_MAX) || height > quint32(INT_MAX))
        return QSize(0, 0);
    return QSize(int(width), int(height));
}

QSize KyBitmapDecoderISource5::size(QIODevice *device, const QByteArray &format) const
{
    if (!device || !(device->isReadable() || device->open(QIODevice::ReadOnly))) {
        qWarning().noquote() << QStringLiteral("could not open theIODevice ")
                                    + (device ? device->errorString() : QString());
        return QSize();
    }
    return size(device->readAll(), format);
}

QString KyBitmapDecoderISource5::name() const
{
    return QStringLiteral("ISource5");
}
