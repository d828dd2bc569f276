#pragma once

#include "KyDistance.h"
#include "kygeolocation_export.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QImage;

// Puts a scale bar with its length label into the bottom-left corner of a
// map image. The bar shows a round length (1, 2.5 or 5 times a power of ten
// kilometres) that fits the longest bar allowed for the image.
class KYGEOLOCATION_EXPORT KyOsmScaleRenderer
{
public:
    // The page length of one kilometre on the map, and the image size.
    KyOsmScaleRenderer(const KyDistance &kilometer, const QSize &imageSize);
    KyOsmScaleRenderer(const KyOsmScaleRenderer &other);
    KyOsmScaleRenderer(KyOsmScaleRenderer &&other) noexcept;
    KyOsmScaleRenderer &operator=(const KyOsmScaleRenderer &other);
    KyOsmScaleRenderer &operator=(KyOsmScaleRenderer &&other) noexcept;
    virtual ~KyOsmScaleRenderer();

    // The longest bar: 300 length units, or two thirds of the image width
    // when that is less.
    static KyDistance longestBar(int imageWidth);

    // The most kilometres the bar may show.
    double maximumPaintFactor() const;
    double shownKilometers() const;
    QString scaleText() const;
    double strokeLength(double scale) const;
    QRectF strokeRect(const QRectF &imageRect, double scale) const;
    QFont textFont(double scale) const;
    QSizeF textSize(double scale) const;
    QRectF textRect(const QRect &imageRect, double scale) const;
    // Below a scale of 0.1 only a placeholder box with a dash-dot line.
    void renderScale(QImage *image, double scale) const;

private:
    KyDistance m_kilometer;
    QSize m_imageSize;
};
