#pragma once

#include "kyxml_export.h"

#include <QPointF>
#include <QSizeF>

// Where a pin sits on a box, as fractions of the box's width and height
// (0 to 1 each), so the same anchor fits a box of any size.
//
// A plain point: cheaper to copy than a shared record would be.
class KYXML_EXPORT KyRelativePinAnchorPoint
{
public:
    KyRelativePinAnchorPoint() = default;
    explicit KyRelativePinAnchorPoint(const QPointF &relativePosition);

    // The anchor's offset from the top-left corner of a box of that size.
    QPointF expanded(const QSizeF &size) const;

private:
    QPointF m_relativePosition;
};
