#include "KyCornerShape.h"

#include <QSizeF>
#include <QString>

template class KyEnumWrapper<KyCornerShapeEnum>;

namespace {

QSizeF nonEmpty(const QSizeF &size)
{
    return size.isEmpty() ? QSizeF(1.0, 1.0) : size;
}

void closeAlongTheCorner(QPainterPath &path, const QRectF &rect)
{
    path.lineTo(rect.left(), rect.top());
    path.lineTo(rect.left(), rect.top() + rect.height());
}

} // namespace

QPainterPath KyCornerShape::createPath(const QRectF &rect, bool open, double offset) const
{
    if (rect.isEmpty()) {
        QRectF unit = rect;
        unit.setRight(1.0);
        unit.setBottom(1.0);
        return squarePath(unit, offset);
    }
    switch (value()) {
    case KyCornerShapeSquare:
        return squarePath(rect, offset);
    case KyCornerShapeConvex:
        return convexPath(rect, open, offset);
    case KyCornerShapeConcave:
        return concavePath(rect, open, offset);
    case KyCornerShapeBevelled:
        return bevelledPath(rect, open, offset);
    case KyCornerShapeNotched:
        return notchedPath(rect, open);
    default:
        return QPainterPath();
    }
}

QPainterPath KyCornerShape::squarePath(const QRectF &rect, double offset)
{
    const QSizeF size = nonEmpty(QSizeF(rect.width() + offset, rect.height() + offset));
    QPainterPath path;
    path.moveTo(rect.left(), rect.top() + size.height());
    path.lineTo(rect.left(), rect.top());
    path.lineTo(rect.left() + size.width(), rect.top());
    return path;
}

QPainterPath KyCornerShape::convexPath(const QRectF &rect, bool open, double offset)
{
    const QSizeF size = nonEmpty(QSizeF(rect.width() + offset, rect.height() + offset) * 2.0);
    const QRectF ellipse(rect.topLeft(), size);
    QPainterPath path;
    path.moveTo(ellipse.left(), ellipse.center().y());
    path.arcTo(ellipse, 180.0, -90.0);
    if (!open)
        closeAlongTheCorner(path, rect);
    return path;
}

QPainterPath KyCornerShape::concavePath(const QRectF &rect, bool open, double offset)
{
    const QSizeF size = nonEmpty(QSizeF(rect.width() - offset, rect.height() - offset) * 2.0);
    QRectF ellipse(QPointF(), size);
    ellipse.moveCenter(rect.topLeft() + QPointF(offset, offset));
    QPainterPath path;
    path.moveTo(ellipse.center().x() - offset, ellipse.bottom());
    path.arcTo(ellipse, 270.0, 90.0);
    path.lineTo(ellipse.right(), ellipse.center().y() - offset);
    if (!open)
        closeAlongTheCorner(path, rect);
    return path;
}

QPainterPath KyCornerShape::bevelledPath(const QRectF &rect, bool open, double offset)
{
    QPainterPath path;
    path.moveTo(rect.left(), rect.bottom() + offset);
    path.lineTo(rect.right() + offset, rect.top());
    if (!open)
        closeAlongTheCorner(path, rect);
    return path;
}

QPainterPath KyCornerShape::notchedPath(const QRectF &rect, bool open)
{
    QPainterPath path;
    if (!open) {
        path.addRect(rect);
        return path;
    }
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.bottomRight());
    path.lineTo(rect.topRight());
    return path;
}

bool KyCornerShape::badRadiusWidthRatio(double a, double b)
{
    return b / a > 0.84;
}

void KyCornerShape::fillTable(Table *table) const
{
    table->insert(QStringLiteral("default"), KyCornerShapeSquare);
    table->insert(QStringLiteral("square"), KyCornerShapeSquare);
    table->insert(QStringLiteral("convex"), KyCornerShapeConvex);
    table->insert(QStringLiteral("concave"), KyCornerShapeConcave);
    table->insert(QStringLiteral("bevelled"), KyCornerShapeBevelled);
    table->insert(QStringLiteral("notched"), KyCornerShapeNotched);
    table->setDefaultValue(KyCornerShapeNone);
}
