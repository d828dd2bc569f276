#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QMetaType>
#include <QPainterPath>
#include <QRectF>

enum KyCornerShapeEnum : qint32 {
    KyCornerShapeNone = 0,
    KyCornerShapeSquare = 1,
    KyCornerShapeConvex = 2,
    KyCornerShapeConcave = 4,
    KyCornerShapeBevelled = 8,
    KyCornerShapeNotched = 16,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyCornerShapeEnum>;

class KYMODELBASE_EXPORT KyCornerShape : public KyEnumWrapper<KyCornerShapeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyCornerShape, KyCornerShapeEnum)

    // The shape's outline in the corner region rect of the corner-local
    // frame. Open: only the line that replaces the corner, for joining into
    // an area outline; closed: the region cut away from the area. The offset
    // moves the line.
    QPainterPath createPath(const QRectF &rect, bool open, double offset) const;

    // A rounding that would look wrong for that width.
    static bool badRadiusWidthRatio(double a, double b);

protected:
    void fillTable(Table *table) const override;

private:
    static QPainterPath squarePath(const QRectF &rect, double offset);
    static QPainterPath convexPath(const QRectF &rect, bool open, double offset);
    static QPainterPath concavePath(const QRectF &rect, bool open, double offset);
    static QPainterPath bevelledPath(const QRectF &rect, bool open, double offset);
    static QPainterPath notchedPath(const QRectF &rect, bool open);
};

Q_DECLARE_METATYPE(KyCornerShape)
