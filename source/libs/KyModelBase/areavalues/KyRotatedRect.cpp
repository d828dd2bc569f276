#include "KyRotatedRect.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QPainterPath>

#include <cmath>

namespace {

QRectF flippedTopToBottom(const QRectF &rect)
{
    QRectF result = rect;
    result.moveTop(1.0 - rect.top() - rect.height());
    return result;
}

QRectF flippedLeftToRight(const QRectF &rect)
{
    QRectF result = rect;
    result.moveLeft(1.0 - rect.left() - rect.width());
    return result;
}

QRectF centeredRect(const QPointF &center, const QSizeF &size)
{
    QRectF result(QPointF(), size);
    result.moveCenter(center);
    return result;
}

// Rectangles that only share an edge count as meeting.
bool meets(const QRectF &a, const QRectF &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

enum class StretchMode { None, Shrink, Grow };

StretchMode stretchMode(qreal source, qreal target)
{
    if (source > target)
        return StretchMode::Shrink;
    if (source < target)
        return StretchMode::Grow;
    return StretchMode::None;
}

} // namespace

KyRotatedRect::KyRotatedRect(const QRectF &rect, const KyAngle &rotation)
    : m_rect(rect)
    , m_rotation(rotation)
{
}

KyRotatedRect::KyRotatedRect(const QPointF &topLeft, const QSizeF &size)
    : m_rect(topLeft, size)
{
}

KyRotatedRect::KyRotatedRect(const KyRotatedRect &other, const KyMirrorRule &rule)
    : KyRotatedRect(other)
{
    const int flips = int(rule.value())
        & (KyMirrorRuleVertical | KyMirrorRuleHorizontal | KyMirrorRuleVerticalPositionOnly
           | KyMirrorRuleHorizontalPositionOnly);
    switch (flips) {
    case KyMirrorRuleVertical:
        m_rect = flippedTopToBottom(m_rect);
        m_rotation = m_rotation.mirroredX();
        break;
    case KyMirrorRuleHorizontal:
        m_rect = flippedLeftToRight(m_rect);
        m_rotation = m_rotation.mirroredX();
        break;
    // Both flips together turn the area by half a turn, which a rectangle
    // does not show, so the rotation stays.
    case KyMirrorRuleVertical | KyMirrorRuleHorizontal:
        m_rect = flippedLeftToRight(flippedTopToBottom(m_rect));
        break;
    case KyMirrorRuleVerticalPositionOnly:
        m_rect = flippedTopToBottom(m_rect);
        break;
    case KyMirrorRuleHorizontalPositionOnly:
        m_rect = flippedLeftToRight(m_rect);
        break;
    default:
        break;
    }
    if (rule.matches(KyMirrorRuleReverseRotation))
        m_rotation = m_rotation.reversed();
    if (rule.matches(KyMirrorRuleSwapSize))
        m_rect.setSize(m_rect.size().transposed());
}

KyRotatedRect KyRotatedRect::translated(const QPointF &offset) const
{
    return KyRotatedRect(m_rect.translated(offset), m_rotation);
}

bool KyRotatedRect::isPoint() const
{
    return m_rect.width() <= 1.0 && m_rect.height() <= 1.0;
}

bool KyRotatedRect::hasExtension(const QSizeF &size)
{
    return std::abs(size.width()) > 1e-12 && std::abs(size.height()) > 1e-12;
}

QRectF KyRotatedRect::boundingRect() const
{
    if (m_rotation.isStraight())
        return m_rect;
    return toPolygon().boundingRect();
}

QPolygonF KyRotatedRect::toPolygon() const
{
    return m_rotation.rotateRect2Polygon(m_rect);
}

QPointF KyRotatedRect::definePointUnrotated(const KyRelativePinAnchorPoint &anchor) const
{
    return m_rect.topLeft() + anchor.expanded(m_rect.size());
}

QPointF KyRotatedRect::definePointRotated(const KyRelativePinAnchorPoint &anchor) const
{
    return m_rotation.rotatePoint(definePointUnrotated(anchor), m_rect.center());
}

bool KyRotatedRect::operator==(const KyRotatedRect &other) const
{
    return m_rect == other.m_rect && m_rotation == other.m_rotation;
}

bool KyRotatedRect::fuzzyIsEqual(const KyRotatedRect &other) const
{
    if (m_rotation != other.m_rotation)
        return false;
    if (m_rect == other.m_rect)
        return true;
    const QRectF &o = other.m_rect;
    const QRectF reachingOthersEdges(m_rect.x(), m_rect.y(), o.width() - (m_rect.x() - o.x()),
                                     o.height() - (m_rect.y() - o.y()));
    if (m_rect == reachingOthersEdges)
        return true;
    // A difference written as 1.025 may come out a hair below it in binary;
    // it must still count as too far.
    const auto close = [](qreal a, qreal b) {
        const qreal tolerance = 1.025;
        const qreal difference = std::abs(a - b);
        return difference < tolerance && !qFuzzyCompare(difference, tolerance);
    };
    return close(m_rect.x(), o.x()) && close(m_rect.y(), o.y()) && close(m_rect.width(), o.width())
        && close(m_rect.height(), o.height());
}

KyAreaIntersect KyRotatedRect::intersects(const KyRotatedRect &other) const
{
    if (m_rotation.isNull() && other.m_rotation.isNull())
        return intersectionForRects(other);
    return intersectionForPolygons(other);
}

KyAreaIntersect KyRotatedRect::intersectionForRects(const KyRotatedRect &other) const
{
    const QPointF center = m_rect.center().toPoint();
    if (!other.m_rect.contains(center))
        return meets(m_rect, other.m_rect) ? KyAreaIntersectOverlapping : KyAreaIntersectNone;
    return other.m_rect.contains(m_rect) ? KyAreaIntersectCompletelyInside : KyAreaIntersectCenterInside;
}

KyAreaIntersect KyRotatedRect::intersectionForPolygons(const KyRotatedRect &other) const
{
    const QPolygonF mine = toPolygon();
    const QPolygonF others = other.toPolygon();
    if (others.containsPoint(m_rect.center(), Qt::OddEvenFill)) {
        // Comparing the union with the other polygon point for point fails on
        // the closing point and start vertex the union brings, so ask the
        // path whether it holds this polygon.
        QPainterPath mineAsPath;
        mineAsPath.addPolygon(mine);
        QPainterPath othersAsPath;
        othersAsPath.addPolygon(others);
        return othersAsPath.contains(mineAsPath) ? KyAreaIntersectCompletelyInside : KyAreaIntersectCenterInside;
    }
    return mine.intersected(others).isEmpty() ? KyAreaIntersectNone : KyAreaIntersectOverlapping;
}

void KyRotatedRect::normalize(const QSizeF &pageSize)
{
    if (pageSize.isNull() || !pageSize.isValid())
        return;
    const qreal w = pageSize.width();
    const qreal h = pageSize.height();
    if (m_rotation.isInTiltedRange()) {
        // The width lies along the page's height and the other way round.
        const QPointF center = m_rect.center();
        m_rect = centeredRect(QPointF(center.x() / w, center.y() / h),
                              QSizeF(m_rect.width() / h, m_rect.height() / w));
    } else {
        m_rect = QRectF(m_rect.left() / w, m_rect.top() / h, m_rect.width() / w, m_rect.height() / h);
    }
}

void KyRotatedRect::denormalize(const QSizeF &pageSize)
{
    const qreal w = pageSize.width();
    const qreal h = pageSize.height();
    if (m_rotation.isInTiltedRange()) {
        const QPointF center = m_rect.center();
        m_rect = centeredRect(QPointF(center.x() * w, center.y() * h),
                              QSizeF(m_rect.width() * h, m_rect.height() * w));
    } else {
        m_rect = QRectF(m_rect.left() * w, m_rect.top() * h, m_rect.width() * w, m_rect.height() * h);
    }
}

void KyRotatedRect::fixedV1Denormalize(const QSizeF &pageSize)
{
    if (!m_rotation.isInTiltedRange()) {
        denormalize(pageSize);
        return;
    }
    const qreal w = pageSize.width();
    const qreal h = pageSize.height();
    const QPointF center = m_rect.center();
    m_rect = centeredRect(QPointF(center.y() * w, center.x() * h), QSizeF(m_rect.width() * h, m_rect.height() * w));
}

void KyRotatedRect::resizeToAspectRatio(qreal ratio)
{
    const QSizeF current = m_rect.size();
    const QSizeF fitting = QSizeF(current.width(), current.width() / ratio).scaled(current, Qt::KeepAspectRatio);
    m_rect = centeredRect(m_rect.center(), fitting);
}

void KyRotatedRect::stretchedRect2Rect(const QRectF &source, const QRectF &target, const QSizeF &minimumSize)
{
    const QPointF center = stretchPoint(m_rect.center(), source, target);
    const QPolygonF corners = toPolygon();
    QPolygonF stretched;
    for (const QPointF &corner : corners)
        stretched << stretchPoint(corner, source, target);
    const QSizeF size(qMax(measureDistance(stretched.at(0), stretched.at(1)), minimumSize.width()),
                      qMax(measureDistance(stretched.at(1), stretched.at(2)), minimumSize.height()));
    KyRotatedRect result(centeredRect(center, size), m_rotation);

    if (!m_rotation.isDividableBy90Degree()) {
        // The corners alone would make an oblique area visibly larger or
        // smaller than before; search the size whose box matches the box of
        // the stretched corners.
        stretched << stretched.at(0);
        const QRectF goal = stretched.boundingRect();
        StretchMode widthMode = stretchMode(source.width(), target.width());
        StretchMode heightMode = stretchMode(source.height(), target.height());
        qreal keptWidth = size.width();
        qreal keptHeight = size.height();
        qreal factor = 0.0;
        for (int pass = 0; pass < 100 && (widthMode != StretchMode::None || heightMode != StretchMode::None);
             ++pass, factor += 0.01) {
            qreal width = keptWidth;
            if (widthMode == StretchMode::Shrink) {
                width = size.width() * (1.0 - factor);
                if (width < minimumSize.width()) {
                    width = keptWidth = minimumSize.width();
                    widthMode = StretchMode::None;
                }
            } else if (widthMode == StretchMode::Grow) {
                width = size.width() * (1.0 + factor);
            }
            qreal height = keptHeight;
            if (heightMode == StretchMode::Shrink) {
                height = size.height() * (1.0 - factor);
                if (height < minimumSize.height()) {
                    height = keptHeight = minimumSize.height();
                    heightMode = StretchMode::None;
                }
            } else if (heightMode == StretchMode::Grow) {
                height = size.height() * (1.0 + factor);
            }

            const KyRotatedRect candidate(centeredRect(center, QSizeF(width, height)), m_rotation);
            const QRectF box = candidate.boundingRect();
            if ((widthMode == StretchMode::Grow && box.width() > goal.width())
                || (widthMode == StretchMode::Shrink && box.width() < goal.width())) {
                widthMode = StretchMode::None;
                keptWidth = width;
            }
            if ((heightMode == StretchMode::Grow && box.height() > goal.height())
                || (heightMode == StretchMode::Shrink && box.height() < goal.height())) {
                heightMode = StretchMode::None;
                keptHeight = height;
            }
            result = candidate;
        }
    }
    *this = result;
}

QPointF KyRotatedRect::stretchPoint(const QPointF &point, const QRectF &source, const QRectF &target)
{
    return QPointF(target.left() + (point.x() - source.left()) / source.width() * target.width(),
                   target.top() + (point.y() - source.top()) / source.height() * target.height());
}

qreal KyRotatedRect::measureDistance(const QPointF &a, const QPointF &b)
{
    const qreal dx = std::trunc(b.x() - a.x());
    const qreal dy = std::trunc(b.y() - a.y());
    return std::sqrt(dx * dx + dy * dy);
}

KyRotatedRect KyRotatedRect::fromXml(const QDomNamedNodeMap &attributes)
{
    const QRectF rect = KyXMLParser::readRectF(attributes);
    if (!hasExtension(rect.size()))
        return KyRotatedRect();
    return KyRotatedRect(rect, KyXMLParser::readAngle(attributes, QStringLiteral("rotation")));
}

void KyRotatedRect::toXml(QDomElement &element) const
{
    KyXMLBuilder::addRect(element, m_rect);
    KyXMLBuilder::addRotation(element, m_rotation, QStringLiteral("rotation"));
}

QDebug operator<<(QDebug debug, const KyRotatedRect &rect)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "{RotatedRect: " << rect.rectF() << ", " << rect.rotationCW().toString() << "}";
    return debug;
}
