#include "KyCorner.h"

#include <QPainter>
#include <QString>

template class KyEnumWrapper<KyCornerEnum>;

namespace {

const int kSymbolSide = 20;

QPixmap transparentSymbol()
{
    QPixmap pixmap(kSymbolSide, kSymbolSide);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

const QList<KyCorner> &KyCorner::allNaturalCorners()
{
    static const QList<KyCorner> ourNaturalCorners = {
        KyCorner(KyCornerTopLeft),
        KyCorner(KyCornerTopRight),
        KyCorner(KyCornerBottomRight),
        KyCorner(KyCornerBottomLeft),
    };
    return ourNaturalCorners;
}

QTransform KyCorner::createTransform(const QSizeF &size) const
{
    const double w = size.width();
    const double h = size.height();
    // Rotation first, then the move: QTransform applies the left factor first.
    switch (value()) {
    case KyCornerTopRight:
        return QTransform().rotate(90) * QTransform::fromTranslate(w, 0);
    case KyCornerBottomRight:
        return QTransform().rotate(180) * QTransform::fromTranslate(w, h);
    case KyCornerBottomLeft:
        return QTransform().rotate(270) * QTransform::fromTranslate(0, h);
    case KyCornerCenter:
        return QTransform::fromTranslate(w / 2.0, h / 2.0);
    default:
        return QTransform();
    }
}

void KyCorner::rotateAndTranslatePainter(QPainter *painter, const QSizeF &size) const
{
    painter->setTransform(createTransform(size), true);
}

QPixmap KyCorner::drawSymbol(const QColor &lineColor, const QColor &fillColor) const
{
    QPixmap pixmap = transparentSymbol();
    QPainter painter(&pixmap);
    painter.setTransform(createTransform(QSizeF(kSymbolSide, kSymbolSide)));
    painter.setPen(lineColor);
    painter.drawRect(QRect(5, 5, 14, 14));
    painter.setPen(fillColor);
    painter.setBrush(fillColor);
    painter.drawRect(QRect(1, 1, 4, 4));
    return pixmap;
}

QPixmap KyCorner::drawAllCornersSymbol(const QColor &lineColor, const QColor &fillColor) const
{
    QPixmap pixmap = transparentSymbol();
    QPainter painter(&pixmap);
    painter.setTransform(createTransform(QSizeF(kSymbolSide, kSymbolSide)));
    painter.setPen(lineColor);
    painter.drawRect(QRect(4, 4, 12, 12));
    painter.setPen(fillColor);
    painter.setBrush(fillColor);
    for (const QPoint &topLeft : {QPoint(1, 1), QPoint(1, 16), QPoint(16, 1), QPoint(16, 16)})
        painter.drawRect(QRect(topLeft, QSize(3, 3)));
    return pixmap;
}

void KyCorner::fillTable(Table *table) const
{
    table->insert(QStringLiteral("center"), KyCornerCenter);
    table->insert(QStringLiteral("top-left"), KyCornerTopLeft);
    table->insert(QStringLiteral("top-right"), KyCornerTopRight);
    table->insert(QStringLiteral("bottom-left"), KyCornerBottomLeft);
    table->insert(QStringLiteral("bottom-right"), KyCornerBottomRight);
    table->setDefaultValue(KyCornerNone);
}
