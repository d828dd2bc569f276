#pragma once

#include "KyEnumWrapper.h"
#include "kygeolocation_export.h"

#include <QColor>
#include <QDomElement>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

// How a point of a track is marked. The arrow is no point marker: it puts an
// arrow head at the end of a line. The value is one marker; it is treated as
// a bit set only for the arrow and when a full shape is normalised.
enum KyGPXMarkerShapeEnum : qint32 {
    MARKER_SHAPE_NONE = 0,
    MARKER_SHAPE_DISK = 1,
    MARKER_SHAPE_CIRCLE = 2,
    MARKER_SHAPE_X = 8,
    MARKER_SHAPE_BLOCK = 16,
    MARKER_SHAPE_SQUARE = 32,
    MARKER_SHAPE_RHOMBUS = 64,
    MARKER_SHAPE_STAR6 = 128,
    MARKER_SHAPE_STAR9 = 256,
    MARKER_SHAPE_STAR12 = 512,
    MARKER_SHAPE_ARROW = 1024,
};

extern template class KYGEOLOCATION_EXPORT KyEnumWrapper<KyGPXMarkerShapeEnum>;

class KYGEOLOCATION_EXPORT KyGPXMarkerShape : public KyEnumWrapper<KyGPXMarkerShapeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyGPXMarkerShape, KyGPXMarkerShapeEnum)

    // The child "markerShape"; "disk" when it is missing.
    static KyGPXMarkerShape fromXml(const QDomElement &element);
    void toXml(QDomElement &element) const;

    // The markers offered for point tracks and for lines; built once.
    static QList<KyGPXMarkerShape> allPointShapes();
    static QList<KyGPXMarkerShape> allLineStringShapes();

    // Outline with the painter's pen, fill with its brush. Markers other than
    // the disk and the block are drawn with a thin pen and grow by part of
    // the pen width, so that they keep their size next to a disk.
    void draw(QPainter *painter, const QPointF &center, double halfWidth, double halfHeight) const;

    QImage createImage(const QSize &size, int margin, const QColor &penColor, const QColor &brushColor) const;
    // 32 x 32; empty for no marker and for the arrow.
    QIcon createIcon(const QColor &penColor, const QColor &brushColor) const;

protected:
    void fillTable(Table *table) const override;

    void configurePainter(QPainter *painter) const;
    void drawShape(QPainter *painter, const QRectF &rect) const;
    void drawBlock(QPainter *painter, const QRectF &rect) const;
    void drawRhombus(QPainter *painter, const QRectF &rect) const;
    void drawX(QPainter *painter, const QRectF &rect) const;
    void drawStar(QPainter *painter, const QRectF &rect, int points, double innerRatio) const;
    static QRectF targetRect(const QPointF &center, double halfWidth, double halfHeight);

private:
    // The disk and the block keep the painter's pen and their rectangle.
    bool usesThinPen() const;
};
