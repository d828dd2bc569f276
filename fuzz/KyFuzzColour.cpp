#include "KyFuzzEntries.h"

#include "KyColorProfileConverter.h"

#include <QImage>

// The bytes as the ICC profile embedded in a photo.
int kyFuzzIccProfile(const uint8_t *data, size_t size)
{
    static const QImage picture = [] {
        QImage image(16, 8, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(x * 16, y * 32, 255 - x * 16, 128 + y));
        }
        return image;
    }();
    const QByteArray profile(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 0x7fffffff)));
    KyColorProfileConverter::instance()->convert(picture, profile, false);
    return 0;
}
