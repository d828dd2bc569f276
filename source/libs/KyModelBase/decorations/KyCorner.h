#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QSizeF>
#include <QTransform>

class QPainter;

enum KyCornerEnum : qint32 {
    KyCornerNone = 0,
    KyCornerTopLeft = 1,
    KyCornerBottomLeft = 2,
    KyCornerTopRight = 4,
    KyCornerBottomRight = 8,
    KyCornerCenter = 16,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyCornerEnum>;

// A corner of an area. Corner geometry is built in a corner-local frame: the
// corner point at the origin, the area towards positive x and y.
class KYMODELBASE_EXPORT KyCorner : public KyEnumWrapper<KyCornerEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyCorner, KyCornerEnum)

    // The four outer corners, clockwise from top-left.
    static const QList<KyCorner> &allNaturalCorners();

    // Maps the corner-local frame onto an area of that size.
    QTransform createTransform(const QSizeF &size) const;
    void rotateAndTranslatePainter(QPainter *painter, const QSizeF &size) const;

    // 20 x 20 pixel symbols for corner choosers.
    QPixmap drawSymbol(const QColor &lineColor, const QColor &fillColor) const;
    QPixmap drawAllCornersSymbol(const QColor &lineColor, const QColor &fillColor) const;

protected:
    void fillTable(Table *table) const override;
};

Q_DECLARE_METATYPE(KyCorner)
