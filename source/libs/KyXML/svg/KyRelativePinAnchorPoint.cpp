#include "KyRelativePinAnchorPoint.h"

KyRelativePinAnchorPoint::KyRelativePinAnchorPoint(const QPointF &relativePosition)
    : m_relativePosition(relativePosition)
{
}

QPointF KyRelativePinAnchorPoint::expanded(const QSizeF &size) const
{
    return QPointF(m_relativePosition.x() * size.width(), m_relativePosition.y() * size.height());
}
