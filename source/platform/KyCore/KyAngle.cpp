#include "KyAngle.h"

#include <QtMath>

#include <cmath>

KyAngle::KyAngle(int degrees)
    : m_degrees(normalized(degrees))
{
}

int KyAngle::normalized(int degrees)
{
    const int rest = degrees % 360;
    return rest < 0 ? rest + 360 : rest;
}

bool KyAngle::isInTiltedRange() const
{
    return (m_degrees >= 45 && m_degrees < 135) || (m_degrees >= 225 && m_degrees < 315);
}

bool KyAngle::fuzzyCompare(const KyAngle &other) const
{
    const int difference = normalized(m_degrees - other.m_degrees);
    return difference <= 1 || difference >= 359;
}

double KyAngle::sinus() const
{
    switch (m_degrees) {
    case 0:
    case 180:
        return 0.0;
    case 90:
        return 1.0;
    case 270:
        return -1.0;
    default:
        return std::sin(qDegreesToRadians(double(m_degrees)));
    }
}

double KyAngle::cosinus() const
{
    switch (m_degrees) {
    case 0:
        return 1.0;
    case 90:
    case 270:
        return 0.0;
    case 180:
        return -1.0;
    default:
        return std::cos(qDegreesToRadians(double(m_degrees)));
    }
}

QTransform KyAngle::createTransform(const QPointF &centre) const
{
    // QTransform treats quarter turns exactly, as sinus() and cosinus() do.
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(m_degrees);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QPointF KyAngle::rotatePoint(const QPointF &point, const QPointF &centre) const
{
    return createTransform(centre).map(point);
}

QPolygonF KyAngle::rotatePolygon(const QPolygonF &polygon, const QPointF &centre) const
{
    return createTransform(centre).map(polygon);
}

QPolygonF KyAngle::rotateRect2Polygon(const QRectF &rect) const
{
    const QPolygonF corners({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()});
    return rotatePolygon(corners, rect.center());
}

QRectF KyAngle::rotateRect(const QRectF &rect) const
{
    return rotateRect2Polygon(rect).boundingRect();
}

QSizeF KyAngle::rotateSize(const QSizeF &size) const
{
    return rotateRect(QRectF(QPointF(), size)).size();
}

QString KyAngle::toString() const
{
    return QString::number(m_degrees) + QChar(0x00B0);
}

KyAngle KyAngle::operator*(int factor) const
{
    // The product is reduced first: a large factor must not overflow.
    return KyAngle(int((qint64(m_degrees) * factor) % 360));
}

KyAngle &KyAngle::operator+=(const KyAngle &other)
{
    m_degrees = normalized(m_degrees + other.m_degrees);
    return *this;
}

KyAngle &KyAngle::operator-=(const KyAngle &other)
{
    m_degrees = normalized(m_degrees - other.m_degrees);
    return *this;
}
