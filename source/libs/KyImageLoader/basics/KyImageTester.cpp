#include "KyImageTester.h"

#include <QImage>

#include <cstdint>
#include <cstring>

namespace {

// Formats whose pixels are one 32-bit word with the alpha in the top byte
// (in little-endian memory order for the RGBA8888 pair).
bool alphaIsTopByte(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
#endif
        return true;
    default:
        return false;
    }
}

bool anyWordBelowOpaque(const QImage &image)
{
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, line + std::size_t(x) * 4, 4);
            if ((pixel >> 24) != 0xffu)
                return true;
        }
    }
    return false;
}

} // namespace

KyImageTester::~KyImageTester() = default;

bool KyImageTester::imageContainsAlphaInformation(const QImage &image) const
{
    if (!image.hasAlphaChannel() || image.width() <= 0 || image.height() <= 0)
        return false;
    if (alphaIsTopByte(image.format()))
        return anyWordBelowOpaque(image);
    if (image.format() == QImage::Format_Indexed8) {
        // Only entries that pixels use count: a palette may carry an unused
        // transparent colour.
        const QVector<QRgb> table = image.colorTable();
        QVector<bool> transparent(table.size());
        bool anyTransparent = false;
        for (int i = 0; i < table.size(); ++i)
            anyTransparent |= transparent[i] = qAlpha(table[i]) != 255;
        if (!anyTransparent)
            return false;
        for (int y = 0; y < image.height(); ++y) {
            const uchar *line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] < transparent.size() && transparent[line[x]])
                    return true;
            }
        }
        return false;
    }
    // 16-, 24-, 64-bit and alpha-only formats: read through ARGB32 so that
    // one rule decides for all of them.
    return anyWordBelowOpaque(image.convertToFormat(QImage::Format_ARGB32));
}
