#include "ImgSource5.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace ImgSource5 {

struct IS5Source
{
    const uchar *data = nullptr;
    qint64 length = 0;
    qint64 position = 0;
    quint64 maxPixels = IS5_DEFAULT_MAX_PIXELS;
    QSize scaleHint;
};

namespace {

quint32 is5Be16(const uchar *p) { return quint32(p[0]) << 8 | p[1]; }
quint32 is5Le16(const uchar *p) { return quint32(p[1]) << 8 | p[0]; }
quint32 is5Be32(const uchar *p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
quint32 is5Le32(const uchar *p) { return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0]; }

// What the header of one format tells before anything is decoded. A size of
// 0 x 0 with a known type means the plug-in's own header reading decides.
struct IS5Header
{
    quint32 type = IS5_TYPE_UNKNOWN;
    quint32 width = 0;
    quint32 height = 0;
};

bool is5LooksLikeTga(const uchar *p, qint64 n, IS5Header *header)
{
    // TGA has no signature; the header fields must all hold values a writer
    // can produce, which few other files manage by chance.
    if (n < 18)
        return false;
    const quint32 idLength = p[0];
    const quint32 colourMapType = p[1];
    const quint32 imageType = p[2];
    const quint32 mapLength = is5Le16(p + 5);
    const quint32 mapEntryBits = p[7];
    const quint32 width = is5Le16(p + 12);
    const quint32 height = is5Le16(p + 14);
    const quint32 depth = p[16];
    const quint32 descriptor = p[17];
    if (colourMapType > 1)
        return false;
    const bool mapped = imageType == 1 || imageType == 9;
    const bool trueColour = imageType == 2 || imageType == 10;
    const bool grey = imageType == 3 || imageType == 11;
    if (!mapped && !trueColour && !grey)
        return false;
    if (mapped && (colourMapType != 1 || depth != 8 || mapLength == 0))
        return false;
    if (colourMapType == 1 && mapEntryBits != 15 && mapEntryBits != 16 && mapEntryBits != 24 && mapEntryBits != 32)
        return false;
    if (trueColour && depth != 15 && depth != 16 && depth != 24 && depth != 32)
        return false;
    if (grey && depth != 8 && depth != 16)
        return false;
    if ((descriptor & 0xC0) != 0 || width == 0 || height == 0 || n < 18 + qint64(idLength))
        return false;
    header->type = IS5_TYPE_TGA;
    header->width = width;
    header->height = height;
    return true;
}

IS5Header is5ReadHeader(const uchar *p, qint64 n)
{
    IS5Header header;
    if (n >= 26 && p[0] == 'B' && p[1] == 'M') {
        const quint32 dibSize = is5Le32(p + 14);
        header.type = IS5_TYPE_BMP;
        if (dibSize == 12) {
            header.width = is5Le16(p + 18);
            header.height = is5Le16(p + 20);
        } else if (n >= 26) {
            const qint32 width = qint32(is5Le32(p + 18));
            const qint32 height = qint32(is5Le32(p + 22));
            // A negative height marks rows stored top first.
            header.width = width < 0 ? 0 : quint32(width);
            header.height = height == std::numeric_limits<qint32>::min() ? 0 : quint32(height < 0 ? -height : height);
            if (width <= 0 || header.height == 0)
                header.type = IS5_TYPE_UNKNOWN;
        }
        return header;
    }
    if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) {
        header.type = IS5_TYPE_JPG;
        return header;
    }
    static const uchar pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 24 && std::memcmp(p, pngSignature, 8) == 0) {
        header.type = IS5_TYPE_PNG;
        header.width = is5Be32(p + 16);
        header.height = is5Be32(p + 20);
        return header;
    }
    if (n >= 8 && ((p[0] == 'I' && p[1] == 'I' && p[2] == 42 && p[3] == 0)
                   || (p[0] == 'M' && p[1] == 'M' && p[2] == 0 && p[3] == 42))) {
        header.type = IS5_TYPE_TIFF;
        return header;
    }
    if (n >= 26 && std::memcmp(p, "8BPS", 4) == 0 && (is5Be16(p + 4) == 1 || is5Be16(p + 4) == 2)) {
        header.type = IS5_TYPE_PSD;
        header.height = is5Be32(p + 14);
        header.width = is5Be32(p + 18);
        return header;
    }
    if (n >= 128 && p[0] == 0x0A && (p[1] <= 5 && p[1] != 1) && p[2] <= 1
        && (p[3] == 1 || p[3] == 2 || p[3] == 4 || p[3] == 8)) {
        const quint32 xMin = is5Le16(p + 4);
        const quint32 yMin = is5Le16(p + 6);
        const quint32 xMax = is5Le16(p + 8);
        const quint32 yMax = is5Le16(p + 10);
        if (xMax >= xMin && yMax >= yMin) {
            header.type = IS5_TYPE_PCX;
            header.width = xMax - xMin + 1;
            header.height = yMax - yMin + 1;
            return header;
        }
    }
    is5LooksLikeTga(p, n, &header);
    return header;
}

const char *is5QtFormat(quint32 type)
{
    switch (type) {
    case IS5_TYPE_BMP: return "bmp";
    case IS5_TYPE_JPG: return "jpeg";
    case IS5_TYPE_PNG: return "png";
    case IS5_TYPE_PCX: return "pcx";
    case IS5_TYPE_TIFF: return "tiff";
    case IS5_TYPE_PSD: return "psd";
    case IS5_TYPE_TGA: return "tga";
    default: return nullptr;
    }
}

QSize is5FitInto(const QSize &size, const QSize &box)
{
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

quint64 is5Pixels(const QSize &size)
{
    return quint64(size.width()) * quint64(size.height());
}

// libjpeg shrinks by 1/2, 1/4 or 1/8 in the DCT; the reader decodes to that
// size first and scales the rest of the way, so that size is allocated
// whole, however small the size asked for.
QSize is5DctReduced(const QSize &stored, const QSize &decoded)
{
    const int factor = qMin(stored.width() / qMax(1, decoded.width()), stored.height() / qMax(1, decoded.height()));
    const int denominator = factor >= 8 ? 8 : factor >= 4 ? 4 : factor >= 2 ? 2 : 1;
    return QSize((stored.width() + denominator - 1) / denominator, (stored.height() + denominator - 1) / denominator);
}

// One read: the content must be the format the call names, the reader is
// bound to that format alone, and the pixel count is checked before any
// pixel is decoded.
HGLOBAL is5Read(HISSRC source, quint32 type, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                quint32 page, quint32 flags)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!source || bitsPerPixel != 24 || flags != 0)
        return nullptr;
    const uchar *data = source->data + source->position;
    const qint64 available = source->length - source->position;
    const IS5Header header = is5ReadHeader(data, available);
    if (header.type != type)
        return nullptr;

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(available));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer, is5QtFormat(type));
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead())
        return nullptr;
    if (page > 0 && !reader.jumpToImage(int(page)))
        return nullptr;

    QSize stored = reader.size();
    if (header.width > 0 && header.height > 0) {
        // The plug-in may size a damaged header differently; the larger
        // claim is the one memory must be ready for.
        stored = stored.expandedTo(QSize(int(qMin<quint32>(header.width, INT_MAX)),
                                         int(qMin<quint32>(header.height, INT_MAX))));
    }
    if (!stored.isValid() || stored.isEmpty())
        return nullptr;
    QSize decoded = stored;
    if (type == IS5_TYPE_JPG && source->scaleHint.isValid() && !source->scaleHint.isEmpty()
        && (source->scaleHint.width() < stored.width() || source->scaleHint.height() < stored.height())) {
        decoded = is5FitInto(stored, source->scaleHint);
        if (decoded.width() > stored.width() || decoded.height() > stored.height())
            decoded = stored;
        else
            reader.setScaledSize(decoded);
    }
    if (is5Pixels(decoded) > source->maxPixels || is5Pixels(is5DctReduced(stored, decoded)) > source->maxPixels)
        return nullptr;

    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    // Alpha is not part of a 24-bit read: colours stay as stored. Photos
    // come as 32-bit pixels and go straight into the block; only other
    // formats take a conversion first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;

    const size_t rowBytes = size_t(image.width()) * 3;
    uchar *block = static_cast<uchar *>(GlobalAlloc(rowBytes * size_t(image.height())));
    if (!block)
        return nullptr;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = block + rowBytes * size_t(y);
        for (int x = 0; x < image.width(); ++x, out += 3) {
            out[0] = uchar(qRed(in[x]));
            out[1] = uchar(qGreen(in[x]));
            out[2] = uchar(qBlue(in[x]));
        }
    }
    if (width)
        *width = quint32(image.width());
    if (height)
        *height = quint32(image.height());
    return block;
}

} // namespace

HISSRC _is5_OpenMemorySource(const uchar *buffer, quint32 length)
{
    // Qt's readers address their input with int.
    if (!buffer || length == 0 || length > quint32(std::numeric_limits<int>::max()))
        return nullptr;
    IS5Source *source = new IS5Source;
    source->data = buffer;
    source->length = length;
    return source;
}

void _is5_CloseSource(HISSRC source)
{
    delete source;
}

void _is5_SetSourceMaxPixels(HISSRC source, quint64 maxPixels)
{
    if (source)
        source->maxPixels = maxPixels;
}

void _is5_SetSourceScaleHint(HISSRC source, quint32 width, quint32 height)
{
    if (source) {
        source->scaleHint = QSize(int(qMin<quint32>(width, INT_MAX)), int(qMin<quint32>(height, INT_MAX)));
    }
}

quint32 _is5_GuessFileType(HISSRC source)
{
    if (!source)
        return IS5_TYPE_UNKNOWN;
    const quint32 type = is5ReadHeader(source->data + source->position, source->length - source->position).type;
    // Like the library, guessing consumes what it looked at.
    source->position = qMin<qint64>(source->length, source->position + 128);
    return type;
}

bool _is5_Seek(HISSRC source, qint64 offset, quint32 origin)
{
    if (!source)
        return false;
    qint64 base = 0;
    switch (origin) {
    case IS5_SEEK_SET: base = 0; break;
    case IS5_SEEK_CUR: base = source->position; break;
    case IS5_SEEK_END: base = source->length; break;
    default: return false;
    }
    if (offset == std::numeric_limits<qint64>::min() || (offset > 0 && base > source->length - offset)
        || (offset < 0 && base < -offset))
        return false;
    source->position = base + offset;
    return true;
}

bool _is5_GetImageDims(HISSRC source, quint32 *width, quint32 *height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!source)
        return false;
    const uchar *data = source->data + source->position;
    const qint64 available = source->length - source->position;
    const IS5Header header = is5ReadHeader(data, available);
    if (header.type == IS5_TYPE_UNKNOWN)
        return false;
    QSize size(int(qMin<quint32>(header.width, INT_MAX)), int(qMin<quint32>(header.height, INT_MAX)));
    if (size.isEmpty()) {
        QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(available));
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return false;
        QImageReader reader(&buffer, is5QtFormat(header.type));
        reader.setAutoDetectImageFormat(false);
        reader.setDecideFormatFromContent(false);
        size = reader.size();
    }
    if (size.isEmpty())
        return false;
    if (width)
        *width = quint32(size.width());
    if (height)
        *height = quint32(size.height());
    return true;
}

HGLOBAL _is5_ReadBMP(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel, uchar *, quint32 flags)
{
    return is5Read(source, IS5_TYPE_BMP, width, height, bitsPerPixel, 0, flags);
}

HGLOBAL _is5_ReadJPG(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel, quint32 flags)
{
    return is5Read(source, IS5_TYPE_JPG, width, height, bitsPerPixel, 0, flags);
}

HGLOBAL _is5_ReadPNG(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel, uchar *, quint32 flags)
{
    return is5Read(source, IS5_TYPE_PNG, width, height, bitsPerPixel, 0, flags);
}

HGLOBAL _is5_ReadPCX(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel, uchar *, quint32 flags)
{
    return is5Read(source, IS5_TYPE_PCX, width, height, bitsPerPixel, 0, flags);
}

HGLOBAL _is5_ReadTIFF(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel, uchar *, quint32 page,
                      quint32 flags)
{
    return is5Read(source, IS5_TYPE_TIFF, width, height, bitsPerPixel, page, flags);
}

HGLOBAL _is5_ReadPSD(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel, uchar *, quint32 flags)
{
    return is5Read(source, IS5_TYPE_PSD, width, height, bitsPerPixel, 0, flags);
}

HGLOBAL _is5_ReadTGA(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel, uchar *, quint32 flags)
{
    return is5Read(source, IS5_TYPE_TGA, width, height, bitsPerPixel, 0, flags);
}

HGLOBAL GlobalAlloc(size_t bytes)
{
    return bytes == 0 ? nullptr : std::malloc(bytes);
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    std::free(block);
    return nullptr;
}

} // namespace ImgSource5
