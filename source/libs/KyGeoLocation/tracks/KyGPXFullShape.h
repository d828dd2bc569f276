#pragma once

#include "KyGPXMarkerShape.h"
#include "KyGPXTrackShape.h"
#include "kygeolocation_export.h"

#include <QColor>
#include <QIcon>
#include <QString>

// A track shape with the marker it is drawn with: one entry of the shape
// chooser.
class KYGEOLOCATION_EXPORT KyGPXFullShape
{
public:
    KyGPXFullShape() = default;
    KyGPXFullShape(const KyGPXTrackShape &trackShape, const KyGPXMarkerShape &markerShape);
    KyGPXFullShape(const KyGPXFullShape &) = default;
    KyGPXFullShape(KyGPXFullShape &&) noexcept = default;
    KyGPXFullShape &operator=(const KyGPXFullShape &) = default;
    KyGPXFullShape &operator=(KyGPXFullShape &&) noexcept = default;
    virtual ~KyGPXFullShape() = default;

    bool operator==(const KyGPXFullShape &other) const;

    KyGPXTrackShape trackShape() const { return m_trackShape; }
    KyGPXMarkerShape markerShape() const { return m_markerShape; }
    void setTrackShape(const KyGPXTrackShape &shape) { m_trackShape = shape; }
    void setMarkerShape(const KyGPXMarkerShape &shape) { m_markerShape = shape; }

    QString describe() const;
    QString toolTip() const;
    QIcon createIcon(const QColor &penColor, const QColor &brushColor) const;

    // Drops the marker bits the track shape cannot show: points keep every
    // point marker, lines only the arrow, other shapes no marker.
    void normalize();
    KyGPXFullShape normalized() const;

private:
    KyGPXTrackShape m_trackShape;
    KyGPXMarkerShape m_markerShape;
};
