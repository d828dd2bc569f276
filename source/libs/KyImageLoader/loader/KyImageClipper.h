#pragma once

#include "kyimageloader_export.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class KyDrawable;
class KyMediaDescriptor;

// Cuts the visible part of a photo out of it and resamples it to the pixels
// a print needs. Physical sizes are in tenths of a millimetre; clip
// rectangles and source sizes in pixels of the photo as displayed.
//
// The result keeps between what the print needs and what the photo holds:
// bitmaps are not enlarged beyond their own pixels unless the caller allows
// it, small prints of large photos keep the pixels of a 100 mm print, the
// configured lower scaling bound holds, and no side exceeds what a QImage
// can hold.
class KYIMAGELOADER_EXPORT KyImageClipper
{
public:
    KyImageClipper() = default;
    virtual ~KyImageClipper();

    // A null image when nothing could be drawn.
    QImage clipForProduction(const KyDrawable &drawable, const QSizeF &sourceSize, const QRectF &clipRect,
                             const QSizeF &physicalSize, int dpi, bool allowEnlargement) const;
    // Loads the whole photo at its displayed size first.
    QImage clipForProduction(const KyMediaDescriptor &descriptor, const QRectF &clipRect,
                             const QSizeF &physicalSize, int dpi, bool allowEnlargement) const;

    // Longest side of a result image.
    static constexpr int MaximumSide = 32767;

protected:
    QSizeF calcResultImageSize(const QSizeF &physicalSize, int dpi, const QSizeF &clipSize, bool isBitmap,
                               bool allowEnlargement) const;
    // Width / height; 1 for an invalid size or a zero height.
    static double ratioWidthByHeight(const QSizeF &size);
    // Rounded, with every side at least 1.
    static QSize safeValidSize(const QSizeF &size);
    // The configured share of its source pixels a production image keeps at
    // least.
    virtual double scalingMinFactor() const;
};
