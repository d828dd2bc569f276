#include "KyGPXFullShape.h"

namespace {
// Every point marker: the arrow (1024) and the unused bit 4 are left out.
constexpr qint32 pointMarkerBits = 1019;
} // namespace

KyGPXFullShape::KyGPXFullShape(const KyGPXTrackShape &trackShape, const KyGPXMarkerShape &markerShape)
    : m_trackShape(trackShape)
    , m_markerShape(markerShape)
{
}

bool KyGPXFullShape::operator==(const KyGPXFullShape &other) const
{
    return m_trackShape == other.m_trackShape && m_markerShape == other.m_markerShape;
}

QString KyGPXFullShape::describe() const
{
    return m_trackShape.humanReadable(m_markerShape);
}

QString KyGPXFullShape::toolTip() const
{
    return m_trackShape.toolTip();
}

QIcon KyGPXFullShape::createIcon(const QColor &penColor, const QColor &brushColor) const
{
    return m_markerShape.createIcon(penColor, brushColor);
}

void KyGPXFullShape::normalize()
{
    switch (m_trackShape.value()) {
    case TRACK_SHAPE_POINT:
        m_markerShape.reduceTo(static_cast<KyGPXMarkerShapeEnum>(pointMarkerBits));
        break;
    case TRACK_SHAPE_LINESTRING:
        m_markerShape.reduceTo(MARKER_SHAPE_ARROW);
        break;
    default:
        m_markerShape = KyGPXMarkerShape(MARKER_SHAPE_NONE);
        break;
    }
}

KyGPXFullShape KyGPXFullShape::normalized() const
{
    KyGPXFullShape copy(*this);
    copy.normalize();
    return copy;
}
