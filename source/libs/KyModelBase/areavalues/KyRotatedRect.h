#pragma once

#include "KyAngle.h"
#include "KyAreaIntersect.h"
#include "KyMirrorRule.h"
#include "KyRelativePinAnchorPoint.h"
#include "kymodelbase_export.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

class QDebug;
class QDomElement;
class QDomNamedNodeMap;

// An axis-parallel rectangle turned clockwise about its centre, in page
// units or normalized so that the page's width and height both map to 0..1.
class KYMODELBASE_EXPORT KyRotatedRect
{
public:
    KyRotatedRect() = default;
    explicit KyRotatedRect(const QRectF &rect, const KyAngle &rotation = KyAngle());
    KyRotatedRect(const QPointF &topLeft, const QSizeF &size);
    // The other rectangle, normalized, as seen in the mirror.
    KyRotatedRect(const KyRotatedRect &other, const KyMirrorRule &rule);

    QRectF rectF() const { return m_rect; }
    void setRectF(const QRectF &rect) { m_rect = rect; }
    QSizeF size() const { return m_rect.size(); }
    void setSize(const QSizeF &size) { m_rect.setSize(size); }
    void setTopLeft(const QPointF &topLeft) { m_rect.moveTopLeft(topLeft); }
    KyAngle rotationCW() const { return m_rotation; }
    void setRotationCW(const KyAngle &rotation) { m_rotation = rotation; }
    void rotateBy(const KyAngle &angle) { m_rotation += angle; }
    void moveCenter(const QPointF &center) { m_rect.moveCenter(center); }
    void moveLeft(qreal left) { m_rect.moveLeft(left); }
    void moveTop(qreal top) { m_rect.moveTop(top); }
    void translate(const QPointF &offset) { m_rect.translate(offset); }
    KyRotatedRect translated(const QPointF &offset) const;

    bool isValid() const { return m_rect.isValid(); }
    // At most one unit either way: a point on a page.
    bool isPoint() const;
    static bool hasExtension(const QSizeF &size);
    qreal coveredArea() const { return m_rect.width() * m_rect.height(); }
    QRectF boundingRect() const;
    QPolygonF toPolygon() const;
    // Where the anchor sits on the rectangle before and after the rotation.
    QPointF definePointUnrotated(const KyRelativePinAnchorPoint &anchor) const;
    QPointF definePointRotated(const KyRelativePinAnchorPoint &anchor) const;

    bool operator==(const KyRotatedRect &other) const;
    bool operator!=(const KyRotatedRect &other) const { return !operator==(other); }
    // Also equal when the edges differ by less than about one unit, as
    // rounding to whole page units leaves them.
    bool fuzzyIsEqual(const KyRotatedRect &other) const;
    KyAreaIntersect intersects(const KyRotatedRect &other) const;

    // A null or invalid page size leaves the rectangle as it is.
    void normalize(const QSizeF &pageSize);
    void denormalize(const QSizeF &pageSize);
    // Older templates stored the centre of a tilted area crosswise.
    void fixedV1Denormalize(const QSizeF &pageSize);
    // The largest size of that width-to-height ratio that fits, same centre.
    void resizeToAspectRatio(qreal ratio);
    // Carries the area from one page rectangle onto another of other
    // proportions; an oblique area keeps about the extent it showed.
    void stretchedRect2Rect(const QRectF &source, const QRectF &target, const QSizeF &minimumSize);

    static KyRotatedRect fromXml(const QDomNamedNodeMap &attributes);
    void toXml(QDomElement &element) const;

protected:
    KyAreaIntersect intersectionForRects(const KyRotatedRect &other) const;
    KyAreaIntersect intersectionForPolygons(const KyRotatedRect &other) const;
    static QPointF stretchPoint(const QPointF &point, const QRectF &source, const QRectF &target);
    // Whole units only: differences below one unit do not count.
    static qreal measureDistance(const QPointF &a, const QPointF &b);

private:
    QRectF m_rect;
    KyAngle m_rotation;
};

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyRotatedRect &rect);
