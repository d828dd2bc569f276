#include "KyGraphicsItemBorder.h"

#include <QPainter>
#include <QTransform>

KyGraphicsItemBorder::KyGraphicsItemBorder(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
}

KyGraphicsItemBorder::~KyGraphicsItemBorder() = default;

void KyGraphicsItemBorder::setPath(const QPainterPath &path, const QPen &pen)
{
    prepareGeometryChange();
    m_path = path;
    m_pen = pen;
    update();
}

QPainterPath KyGraphicsItemBorder::pathScaledToTargetSize(const QSizeF &size) const
{
    const QRectF bounds = m_path.boundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0 || !(size.width() > 0) || !(size.height() > 0)
        || !qIsFinite(size.width()) || !qIsFinite(size.height()))
        return QPainterPath();
    QTransform transform;
    transform.scale(size.width() / bounds.width(), size.height() / bounds.height());
    transform.translate(-bounds.left(), -bounds.top());
    return transform.map(m_path);
}

QRectF KyGraphicsItemBorder::boundingRect() const
{
    const qreal halfPen = m_pen.style() == Qt::NoPen ? 0 : m_pen.widthF() / 2;
    return m_path.boundingRect().adjusted(-halfPen, -halfPen, halfPen, halfPen);
}

void KyGraphicsItemBorder::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_path);
}
