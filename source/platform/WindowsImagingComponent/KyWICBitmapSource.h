#pragma once

#include "KyWICResult.h"
#include "windowsimagingcomponent_export.h"

#include <QRect>

// A picture that hands out its pixels as 32-bit BGRA rows (blue, green, red,
// alpha in memory, alpha not premultiplied: the bytes of a QImage of format
// ARGB32 on this platform). Frames and scalers are sources.
class WINDOWSIMAGINGCOMPONENT_EXPORT KyWICBitmapSource
{
public:
    virtual ~KyWICBitmapSource();

    virtual KyHRESULT getSize(quint32 *width, quint32 *height) = 0;
    // Copies the rectangle (inside the picture) into the buffer, rows
    // stride bytes apart; the buffer must hold them all.
    virtual KyHRESULT copyPixels(const QRect &rect, quint32 stride, quint32 bufferSize, uchar *buffer) = 0;

protected:
    KyWICBitmapSource() = default;
    KyWICBitmapSource(const KyWICBitmapSource &) = default;
    KyWICBitmapSource &operator=(const KyWICBitmapSource &) = default;

    // The checks every copyPixels makes against a picture of that size.
    static KyHRESULT checkCopyArguments(const QRect &rect, quint32 width, quint32 height, quint32 stride,
                                        quint32 bufferSize, const uchar *buffer);
};
