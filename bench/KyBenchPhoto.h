#pragma once

#include <QImage>
#include <QSize>

// A stand-in for a camera photo: gradients with grain and texture, so that
// the JPEG encoder and decoder do the work a camera file gives them (about 3
// bits per pixel at quality 90). The seed varies the grain.
inline QImage kyBenchPhoto(const QSize &size, quint32 seed)
{
    QImage photo(size, QImage::Format_RGB32);
    quint32 noise = seed;
    for (int y = 0; y < photo.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 28) - 8;
            line[x] = qRgb(qBound(0, x * 255 / photo.width() + grain, 255),
                           qBound(0, y * 255 / photo.height() + grain, 255),
                           qBound(0, 128 + ((x ^ y) & 63) + grain, 255));
        }
    }
    return photo;
}
