#pragma once

#include "KyAngle.h"
#include "KyPositionMode.h"
#include "KyRotationMode.h"
#include "KyScaleMode.h"
#include "kymodelbase_export.h"

#include <QPointF>
#include <QSizeF>

// How an area is placed; filled and read by the page elements, which also
// decide what the values mean together.
class KYMODELBASE_EXPORT KyAreaPositioningParameters
{
public:
    KyAreaPositioningParameters();
    KyAreaPositioningParameters(const KyAreaPositioningParameters &) = default;
    KyAreaPositioningParameters &operator=(const KyAreaPositioningParameters &) = default;
    virtual ~KyAreaPositioningParameters();

    KyRotationMode rotationMode() const { return m_rotationMode; }
    void setRotationMode(KyRotationMode mode) { m_rotationMode = mode; }
    KyScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(KyScaleMode mode) { m_scaleMode = mode; }
    KyPositionMode positionMode() const { return m_positionMode; }
    void setPositionMode(KyPositionMode mode) { m_positionMode = mode; }
    KyAngle rotationDegree() const { return m_rotationDegree; }
    void setRotationDegree(const KyAngle &angle) { m_rotationDegree = angle; }
    QSizeF absoluteSize() const { return m_absoluteSize; }
    void setAbsoluteSize(const QSizeF &size) { m_absoluteSize = size; }
    double scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(double factor) { m_scaleFactor = factor; }
    QPointF translation() const { return m_translation; }
    void setTranslation(const QPointF &translation) { m_translation = translation; }
    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position) { m_position = position; }

private:
    KyRotationMode m_rotationMode = KyRotationModeDefault;
    KyScaleMode m_scaleMode = KyScaleModeDefault;
    KyPositionMode m_positionMode = KyPositionModeDefault;
    KyAngle m_rotationDegree;
    QSizeF m_absoluteSize{-1, -1};
    double m_scaleFactor = 0.0;
    QPointF m_translation;
    QPointF m_position;
};
