#pragma once

#include "kycore_export.h"

#include <QMetaType>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

// A rotation in whole degrees, kept in 0 to 359 and turning clockwise on
// screen (y pointing down), the way QTransform::rotate turns.
//
// A plain int: cheaper to copy than a shared record would be.
class KYCORE_EXPORT KyAngle
{
public:
    KyAngle() = default;
    explicit KyAngle(int degrees);

    // Any whole number of degrees brought into 0 to 359 (-90 gives 270).
    static int normalized(int degrees);

    int degrees() const { return m_degrees; }
    bool isNull() const { return m_degrees == 0; }
    bool isNotNull() const { return m_degrees != 0; }
    bool isDividableBy90Degree() const { return m_degrees % 90 == 0; }
    // Width and height change places: 90 and 270.
    bool isOrthogonal() const { return m_degrees == 90 || m_degrees == 270; }
    // Lying along the axes the way it was drawn: 0 and 180.
    bool isStraight() const { return m_degrees == 0 || m_degrees == 180; }
    // Closer to a quarter turn than to the axes, so that the rectangle lies
    // across the page: 45 up to but not including 135, and 225 up to but not
    // including 315.
    bool isInTiltedRange() const;
    // The rotation seen in a mirror across either axis: -angle.
    KyAngle mirroredX() const { return KyAngle(-m_degrees); }
    // Turned by half a turn.
    KyAngle reversed() const { return KyAngle(m_degrees + 180); }
    // Equal up to one degree either way, across 0 as well (359 and 0).
    bool fuzzyCompare(const KyAngle &other) const;

    // Exact at multiples of 90 degrees, so quarter turns give exact geometry.
    double sinus() const;
    double cosinus() const;

    // Rotation about the centre, as used for painting and hit tests.
    QTransform createTransform(const QPointF &centre = QPointF()) const;
    QPointF rotatePoint(const QPointF &point, const QPointF &centre) const;
    QPolygonF rotatePolygon(const QPolygonF &polygon, const QPointF &centre) const;
    // The rectangle's corners turned about its centre: top-left, top-right,
    // bottom-right, bottom-left, so the first edge runs along the width.
    QPolygonF rotateRect2Polygon(const QRectF &rect) const;
    // The box around the rectangle turned about its centre.
    QRectF rotateRect(const QRectF &rect) const;
    // The size of the box around a rectangle of this size after turning.
    QSizeF rotateSize(const QSizeF &size) const;

    QString toString() const;

    KyAngle operator+(const KyAngle &other) const { return KyAngle(m_degrees + other.m_degrees); }
    KyAngle operator-(const KyAngle &other) const { return KyAngle(m_degrees - other.m_degrees); }
    KyAngle operator-() const { return KyAngle(-m_degrees); }
    KyAngle operator*(int factor) const;
    KyAngle &operator+=(const KyAngle &other);
    KyAngle &operator-=(const KyAngle &other);
    bool operator==(const KyAngle &other) const { return m_degrees == other.m_degrees; }
    bool operator!=(const KyAngle &other) const { return m_degrees != other.m_degrees; }

private:
    int m_degrees = 0;
};

Q_DECLARE_METATYPE(KyAngle)
