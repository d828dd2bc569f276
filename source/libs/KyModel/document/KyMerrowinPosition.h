#pragma once

#include "KyAngle.h"
#include "KyAreaIntersect.h"
#include "KyMerrowinPositionImpl.h"
#include "KyPageType.h"
#include "KyRotatedRect.h"
#include "KySharedRecord.h"
#include "kymodel_export.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class KyAreaAbstract;
class KyAreaAbstractList;
class KyAreaType;
class KyCorner;
class KyModel;
class KyPage;
class KyPageList;
class KyScene;
class KySizeConstraint;
class KyStretchFactor;
class QDebug;
class QDomElement;

// Where a page element lies: an unrotated rectangle turned clockwise about
// its centre, with a stacking order, in the coordinates of one page of a
// spread. A plain value: it does not follow its page, and every operation
// that returns a position leaves the receiver as it is.
class KYMODEL_EXPORT KyMerrowinPosition
{
public:
    KyMerrowinPosition();
    // The whole page; without a page the size is the invalid (-1, -1).
    explicit KyMerrowinPosition(KyPage *page);
    KyMerrowinPosition(KyPage *page, const KyRotatedRect &rect, int zPosition = 1);
    // A point is a rectangle of 1 x 1 at the point.
    KyMerrowinPosition(KyPage *page, const QPointF &point, int zPosition = 1);
    // The point and the rectangle are given in the area's own frame (origin
    // at its unrotated top-left corner, turning with it). A point becomes a
    // 1 x 1 rectangle on the area's page, unrotated; a rectangle keeps its
    // size, is centred where its centre falls and takes the area's rotation.
    // Without an area the position has no page.
    KyMerrowinPosition(KyAreaAbstract *area, const QPointF &point, int zPosition = 1);
    KyMerrowinPosition(KyAreaAbstract *area, const QRectF &rect, int zPosition = 1);
    KyMerrowinPosition(const KyMerrowinPosition &other);
    KyMerrowinPosition(KyMerrowinPosition &&other) noexcept;
    ~KyMerrowinPosition();
    KyMerrowinPosition &operator=(const KyMerrowinPosition &other);
    KyMerrowinPosition &operator=(KyMerrowinPosition &&other) noexcept;

    KyPage *page() const;
    // Null without page.
    KyScene *scene() const;
    // Null without page.
    KyModel *model() const;

    bool isValid() const;
    bool isPoint() const;
    bool isRect() const { return !isPoint(); }
    // The size of the page's usable area; where it lies is not asked.
    bool isPage() const;
    bool isRotated() const;
    // The page's type shares a bit with the set; false without page.
    bool isAt(const KyPageType &types) const;

    QRectF rectF() const;
    QSizeF size() const;
    qreal width() const;
    qreal height() const;
    QPointF topLeft() const;
    QPointF point() const { return topLeft(); }
    QPointF center() const;
    KyAngle rotation() const;
    KyRotatedRect rotatedRect() const;
    QPolygonF polygon() const;
    QRectF boundingRect() const;
    int zPosition() const;
    // Invalid without page.
    QSize usablePageSize() const;

    QPointF topLeftRotated() const;
    QPointF topRightRotated() const;
    QPointF bottomLeftRotated() const;
    QPointF bottomRightRotated() const;

    // The extremes of the turned corners. The corner, when given, receives
    // the first corner holding the value in the order top-left, bottom-left,
    // bottom-right, top-right.
    qreal leftMostValue(KyCorner *corner = nullptr) const;
    qreal rightMostValue(KyCorner *corner = nullptr) const;
    qreal topMostValue(KyCorner *corner = nullptr) const;
    qreal bottomMostValue(KyCorner *corner = nullptr) const;

    // Between the area's own frame (origin at its unrotated top-left corner,
    // turning with it) and page coordinates.
    QPointF transformFrom(const QPointF &point) const;
    QPointF transformTo(const QPointF &point) const;

    // Does not convert the rectangle to the new page.
    void setPage(KyPage *page);
    void setRect(const QRectF &rect);
    void setPoint(const QPointF &point);
    // Keeps the bottom-right corner, so the size changes.
    void setTopLeft(const QPointF &topLeft);
    void setRotation(const KyAngle &rotation);
    void setZPosition(int zPosition);
    void copyZPositionFrom(const KyMerrowinPosition &other);
    void translate(const QPointF &offset);
    void moveCenterTo(const QPointF &center);
    // The named turned corner goes to the point; size and rotation stay.
    void moveTopLeftRotatedTo(const QPointF &point);
    void moveTopRightRotatedTo(const QPointF &point);
    void moveBottomLeftRotatedTo(const QPointF &point);
    void moveBottomRightRotatedTo(const QPointF &point);
    // The corner's point (or the centre) goes to the point; other values
    // change nothing.
    void moveCenterToCorner(const KyCorner &corner, const QPointF &point);
    void rotateBy(const KyAngle &angle);
    // Turns the centre about the pivot's centre and adds the angle.
    void rotateAroundPoint(const KyMerrowinPosition &pivot, const KyAngle &angle);
    void resizeToAspectRatio(qreal ratio);
    // The constrained size with the top-left corner kept; a size equal to the
    // current one by fuzzy comparison changes nothing.
    void resize(const QSizeF &size, const KySizeConstraint &constraint);
    void constrain(const KySizeConstraint &constraint);
    KyMerrowinPosition resized(const QSizeF &size, const KySizeConstraint &constraint) const;
    // Stretches size and/or place by the factor, never beyond the longest
    // side an area may have on its spread. Needs a page in a spread.
    void stretch(const KyStretchFactor &factor, bool stretchPosition, bool stretchSize);
    // One and a half times the longer side of the spread with its bleed; 0
    // without a spread.
    qreal maxSideLength() const;
    // Width and height change places about the centre, in whole units.
    void tilt();

    KyMerrowinPosition stretchedRect2Rect(const QRectF &source, const QRectF &target,
                                          const QSizeF &minimumSize) const;

    // Relative to the page of the spread on which the centre lies; a
    // position off all pages goes to the page it is nearest along the
    // spread's axis.
    KyMerrowinPosition normalized() const;
    KyMerrowinPosition normalizeToFirstPageOfScene() const;
    KyMerrowinPosition normalizedToFirstPageOfScene() const;
    KyMerrowinPosition normalizeToLastPageOfScene() const;
    KyMerrowinPosition translateMeToCoordinateSystemOf(KyPage *page) const;
    // The offset is taken from the given scene, not from the own page's.
    KyMerrowinPosition translateMeToCoordinateSystemOf(const KyScene *scene, KyPage *page) const;
    KyMerrowinPosition translateMeToTheSameCoordinateSystemAs(const KyMerrowinPosition &other) const;

    bool operator==(const KyMerrowinPosition &other) const;
    bool operator!=(const KyMerrowinPosition &other) const { return !operator==(other); }
    // Same page, same rotation and the rectangles equal by fuzzy comparison.
    bool hasSameXYPosition(const KyMerrowinPosition &other) const;
    bool hasSameZPosition(const KyMerrowinPosition &other) const;

    // How this lies on the other position; positions on different spreads
    // do not meet. Against a whole page, an area that straddles pages is
    // told whether it belongs to that page most.
    KyAreaIntersect intersects(const KyMerrowinPosition &other) const;
    KyAreaIntersect intersects(KyPage *page) const;
    // Some page of the scene gives a value sharing a bit with mode; empty
    // pages do not count when mode asks for the bleed or mostly relations.
    bool intersects(const KyScene *scene, int mode) const;
    // The pages of the own spread the position really lies on, in order.
    KyPageList pages() const;
    // The pages an area at this position is printed on: where the spread is
    // printed in one piece, its first page, when the position lies on some
    // page of it.
    KyPageList productionPages() const;

    // The areas of the kinds on every page of the spread whose position with
    // border and shadow lies on this position in a way sharing a bit with
    // mode; empty without page or spread.
    KyAreaAbstractList areas(const KyAreaType &type, int mode) const;
    // The topmost area of the kinds really lying on this position, or null.
    KyAreaAbstract *area(const KyAreaType &type) const;
    // The photo areas really lying on this position, bottom first.
    KyAreaAbstractList imageAreas() const;

    // "rect: (center: x,y) - (size: wxh), z: z . rotation r. Page=n".
    QString toString() const;

    // Appends the element "position" to parent.
    void toXml(QDomElement &parent) const;
    // The child "position" of parent, relative to the first page of page's
    // spread. Anything not a usable position, a number that is not finite
    // among them, gives the default (invalid) position.
    static KyMerrowinPosition fromXml(const QDomElement &parent, KyPage *page);

private:
    explicit KyMerrowinPosition(const KyMerrowinPositionImpl &record);
    KyMerrowinPosition translatedTo(const KyScene *scene, KyPage *target) const;
    qreal extremeValue(bool horizontal, bool smallest, KyCorner *corner) const;

    KySharedRecord<KyMerrowinPositionImpl> d;
};

KYMODEL_EXPORT QDebug operator<<(QDebug debug, const KyMerrowinPosition &position);
