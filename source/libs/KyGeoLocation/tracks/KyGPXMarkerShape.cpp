#include "KyGPXMarkerShape.h"

#include "KyXMLBuilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

template class KyEnumWrapper<KyGPXMarkerShapeEnum>;

namespace {
const QString markerShapeChildName = QStringLiteral("markerShape");
}

KyGPXMarkerShape KyGPXMarkerShape::fromXml(const QDomElement &element)
{
    const QDomElement child = element.firstChildElement(markerShapeChildName);
    if (child.isNull())
        return KyGPXMarkerShape(MARKER_SHAPE_DISK);
    return KyGPXMarkerShape(child.text());
}

void KyGPXMarkerShape::toXml(QDomElement &element) const
{
    KyXMLBuilder::buildDomElement(element, markerShapeChildName, encodeCSV());
}

QList<KyGPXMarkerShape> KyGPXMarkerShape::allPointShapes()
{
    static const QList<KyGPXMarkerShape> shapes{
        MARKER_SHAPE_DISK,  MARKER_SHAPE_CIRCLE, MARKER_SHAPE_STAR6,  MARKER_SHAPE_STAR9,   MARKER_SHAPE_STAR12,
        MARKER_SHAPE_X,     MARKER_SHAPE_BLOCK,  MARKER_SHAPE_SQUARE, MARKER_SHAPE_RHOMBUS,
    };
    return shapes;
}

QList<KyGPXMarkerShape> KyGPXMarkerShape::allLineStringShapes()
{
    static const QList<KyGPXMarkerShape> shapes{MARKER_SHAPE_NONE, MARKER_SHAPE_ARROW};
    return shapes;
}

bool KyGPXMarkerShape::usesThinPen() const
{
    return !matches(MARKER_SHAPE_DISK) && !matches(MARKER_SHAPE_BLOCK);
}

void KyGPXMarkerShape::draw(QPainter *painter, const QPointF &center, double halfWidth, double halfHeight) const
{
    if (usesThinPen()) {
        const double grow = 0.4 * painter->pen().width();
        halfWidth += grow;
        halfHeight += grow;
    }
    const QRectF rect = targetRect(center, halfWidth, halfHeight);
    painter->save();
    configurePainter(painter);
    drawShape(painter, rect);
    painter->restore();
}

QImage KyGPXMarkerShape::createImage(const QSize &size, int margin, const QColor &penColor,
                                     const QColor &brushColor) const
{
    QImage image(size + QSize(margin, margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(margin / 2, margin / 2);
    painter.setPen(QPen(QBrush(penColor), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(brushColor));
    const QSize half(qRound(size.width() * 0.5), qRound(size.height() * 0.5));
    draw(&painter, QPointF(half.width(), half.height()), half.width(), half.height());
    return image;
}

QIcon KyGPXMarkerShape::createIcon(const QColor &penColor, const QColor &brushColor) const
{
    if (isNull() || matches(MARKER_SHAPE_ARROW))
        return QIcon();
    return QIcon(QPixmap::fromImage(createImage(QSize(20, 20), 12, penColor, brushColor)));
}

void KyGPXMarkerShape::fillTable(Table *table) const
{
    table->insert(QStringLiteral("disk"), MARKER_SHAPE_DISK);
    table->insert(QStringLiteral("circle"), MARKER_SHAPE_CIRCLE);
    table->insert(QStringLiteral("x"), MARKER_SHAPE_X);
    table->insert(QStringLiteral("block"), MARKER_SHAPE_BLOCK);
    table->insert(QStringLiteral("rhombus"), MARKER_SHAPE_RHOMBUS);
    table->insert(QStringLiteral("star6"), MARKER_SHAPE_STAR6);
    table->insert(QStringLiteral("star9"), MARKER_SHAPE_STAR9);
    table->insert(QStringLiteral("star12"), MARKER_SHAPE_STAR12);
    table->insert(QStringLiteral("arrow"), MARKER_SHAPE_ARROW);
    // The square is offered for point tracks; without a keyword it would be
    // lost the first time a project is saved.
    table->insert(QStringLiteral("square"), MARKER_SHAPE_SQUARE);
}

void KyGPXMarkerShape::configurePainter(QPainter *painter) const
{
    // Qt 5.15 draws antialiased lines in high quality already; its separate
    // high-quality hint is obsolete and has no effect.
    painter->setRenderHint(QPainter::Antialiasing);
    if (!usesThinPen())
        return;
    QPen pen = painter->pen();
    const int width = pen.width() / 5;
    if (width > 1) {
        pen.setWidth(width);
    } else {
        pen.setWidth(1);
        pen.setCosmetic(true);
    }
    painter->setPen(pen);
}

void KyGPXMarkerShape::drawShape(QPainter *painter, const QRectF &rect) const
{
    switch (value()) {
    case MARKER_SHAPE_X:
        drawX(painter, rect);
        break;
    case MARKER_SHAPE_BLOCK:
    case MARKER_SHAPE_SQUARE:
        drawBlock(painter, rect);
        break;
    case MARKER_SHAPE_RHOMBUS:
        drawRhombus(painter, rect);
        break;
    case MARKER_SHAPE_STAR6:
        drawStar(painter, rect, 6, 0.5);
        break;
    case MARKER_SHAPE_STAR9:
        drawStar(painter, rect, 9, 0.3);
        break;
    case MARKER_SHAPE_STAR12:
        drawStar(painter, rect, 12, 0.7);
        break;
    default:
        painter->drawEllipse(rect);
        break;
    }
}

// Fill and outline are two steps so that a translucent brush covers the
// shape once, not a second time under the outline call.
void KyGPXMarkerShape::drawBlock(QPainter *painter, const QRectF &rect) const
{
    painter->fillRect(rect, painter->brush());
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->drawRects(&rect, 1);
    painter->restore();
}

void KyGPXMarkerShape::drawRhombus(QPainter *painter, const QRectF &rect) const
{
    const QPointF c = rect.center();
    QPainterPath path(QPointF(c.x(), rect.top()));
    path.lineTo(rect.left(), c.y());
    path.lineTo(c.x(), rect.bottom());
    path.lineTo(rect.right(), c.y());
    path.lineTo(c.x(), rect.top());
    painter->fillPath(path, painter->brush());
    painter->strokePath(path, painter->pen());
}

void KyGPXMarkerShape::drawX(QPainter *painter, const QRectF &rect) const
{
    const double left = rect.left();
    const double top = rect.top();
    const double right = rect.right();
    const double bottom = rect.bottom();
    const double cx = rect.center().x();
    const double cy = rect.center().y();
    const double w5 = std::trunc(rect.width() / 5);
    const double h5 = std::trunc(rect.height() / 5);
    const QRectF inner = targetRect(rect.center(), rect.width() / 5, rect.height() / 5);

    QPainterPath path(QPointF(left + w5, top));
    path.lineTo(left, top + h5);
    path.lineTo(inner.left(), cy);
    path.lineTo(left, bottom - h5);
    path.lineTo(left + w5, bottom);
    path.lineTo(cx, inner.bottom());
    path.lineTo(right - w5, bottom);
    path.lineTo(right, bottom - h5);
    path.lineTo(inner.right(), cy);
    path.lineTo(right, top + h5);
    path.lineTo(right - w5, top);
    path.lineTo(cx, inner.top());
    path.lineTo(left + w5, top);
    painter->fillPath(path, painter->brush());
    painter->strokePath(path, painter->pen());
}

void KyGPXMarkerShape::drawStar(QPainter *painter, const QRectF &rect, int points, double innerRatio) const
{
    const QPointF c = rect.center();
    QPolygonF polygon;
    polygon.reserve(2 * points + 1);
    for (int i = 0; i < 2 * points; ++i) {
        const double factor = (i % 2 == 1) ? 1.0 : innerRatio;
        const double angle = double(i) / points * M_PI;
        polygon << QPointF(c.x() + std::sin(angle) * factor * rect.width() / 2,
                           c.y() + std::cos(angle) * factor * rect.height() / 2);
    }
    polygon << polygon.first();
    painter->drawPolygon(polygon, Qt::WindingFill);
}

QRectF KyGPXMarkerShape::targetRect(const QPointF &center, double halfWidth, double halfHeight)
{
    return QRectF(center - QPointF(halfWidth, halfHeight), center + QPointF(halfWidth, halfHeight));
}
