#pragma once

#include "kymodel_export.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>

// The border drawn around an area, as a child of the area's item. Its
// outline is kept in the parent's coordinates so that the spot-colour
// collision test can probe with the border instead of the area.
class KYMODEL_EXPORT KyGraphicsItemBorder : public QGraphicsItem
{
public:
    explicit KyGraphicsItemBorder(QGraphicsItem *parent = nullptr);
    ~KyGraphicsItemBorder() override;

    QPainterPath path() const { return m_path; }
    void setPath(const QPainterPath &path, const QPen &pen = QPen());
    // The outline stretched from its own bounding size to the given size,
    // its top-left corner at the origin; an empty path when the outline or
    // the size is degenerate.
    QPainterPath pathScaledToTargetSize(const QSizeF &size) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPainterPath m_path;
    QPen m_pen;
};
