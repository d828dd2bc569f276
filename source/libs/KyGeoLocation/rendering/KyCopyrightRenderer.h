#pragma once

#include "kygeolocation_export.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QImage;

// Puts the map-data attribution notice into the bottom-right corner of a
// map image. The scale factor is the number of image pixels per length unit
// of the page, so the notice keeps its size on the printed page.
class KYGEOLOCATION_EXPORT KyCopyrightRenderer
{
public:
    KyCopyrightRenderer() = default;
    virtual ~KyCopyrightRenderer();

    QString copyrightText() const;
    QFont copyrightFont(double scale) const;
    QSizeF copyrightTextSize(double scale) const;
    QRectF copyrightRect(const QRect &imageRect, double scale) const;
    // Below a scale of 0.1 text would be unreadable: only a placeholder box
    // with a dash-dot line is drawn.
    void renderCopyRight(QImage *image, double scale) const;
};
