#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QMetaType>

// Where a border line lies relative to the edge of its area.
enum KyBorderPositionEnum : qint32 {
    KyBorderPositionNone = 0,
    KyBorderPositionOutside = 1,
    KyBorderPositionInside = 2,
    KyBorderPositionCentered = 4,
    KyBorderPositionOutsideWithGap = 8,
    KyBorderPositionInsideWithGap = 16,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyBorderPositionEnum>;

class KYMODELBASE_EXPORT KyBorderPosition : public KyEnumWrapper<KyBorderPositionEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyBorderPosition, KyBorderPositionEnum)

    // The touching positions move away from the edge by the gap.
    KyBorderPosition adaptToOffset() const;
    // Guesses the position of old documents that stored only the line's
    // offset from the edge.
    static KyBorderPosition fromOffset(double offset, double width);
    // Share of the line width that lies outside the area.
    double outsideFactor() const;
    // Offset of the line's outer edge from the area's edge for a line of
    // extent a that overlaps the area by b.
    double offset(double a, double b) const;

protected:
    void fillTable(Table *table) const override;
};

Q_DECLARE_METATYPE(KyBorderPosition)
