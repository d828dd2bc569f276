#include "KyMerrowinPosition.h"

#include "KyAreaAbstract.h"
#include "KyAreaAbstractList.h"
#include "KyAreaType.h"
#include "KyCorner.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyScene.h"
#include "KySizeConstraint.h"
#include "KyStretchFactor.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Qt's fuzzy comparison, which also holds for two zeros.
bool positionFuzzyEqual(qreal a, qreal b)
{
    return a == b || std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

bool positionRectsFuzzyEqual(const QRectF &a, const QRectF &b)
{
    return positionFuzzyEqual(a.x(), b.x()) && positionFuzzyEqual(a.y(), b.y())
        && positionFuzzyEqual(a.width(), b.width()) && positionFuzzyEqual(a.height(), b.height());
}

// The number readers take "nan" and "inf" as numbers, and an overflowing
// exponent as an infinity; no position can be built on either.
bool positionTextIsNotFinite(const QString &text)
{
    const QString lower = text.trimmed().toLower();
    if (lower.contains(QLatin1String("nan")) || lower.contains(QLatin1String("inf")))
        return true;
    QString decimalPoint = lower;
    decimalPoint.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = decimalPoint.toDouble(&ok);
    return !std::isfinite(value);
}

bool positionGeometryIsNotFinite(const QDomElement &element)
{
    QStringList names = KyXMLParser::myLeftNames + KyXMLParser::myRightNames + KyXMLParser::myWidthNames
        + KyXMLParser::myCenterXNames + KyXMLParser::myTopNames + KyXMLParser::myBottomNames
        + KyXMLParser::myHeightNames + KyXMLParser::myCenterYNames;
    names << QStringLiteral("rotation") << QStringLiteral("zposition");
    for (const QString &name : qAsConst(names)) {
        if (element.hasAttribute(name) && positionTextIsNotFinite(element.attribute(name)))
            return true;
    }
    return false;
}

bool positionRectIsFinite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height()) && std::isfinite(rect.right()) && std::isfinite(rect.bottom());
}

// Bottom first; equal stacking positions in a fixed order, by address.
KyAreaAbstractList positionAreasSortedByZLayer(KyAreaAbstractList areas)
{
    std::sort(areas.begin(), areas.end(), [](KyAreaAbstract *a, KyAreaAbstract *b) {
        if (a->zPosition() != b->zPosition())
            return a->zPosition() < b->zPosition();
        return std::less<KyAreaAbstract *>()(a, b);
    });
    return areas;
}

} // namespace

KyMerrowinPosition::KyMerrowinPosition() = default;

KyMerrowinPosition::KyMerrowinPosition(KyPage *page)
    : d(new KyMerrowinPositionImpl(
          page, KyRotatedRect(QRectF(QPointF(), page ? QSizeF(page->usableSize()) : QSizeF(QSize()))), 1))
{
}

KyMerrowinPosition::KyMerrowinPosition(KyPage *page, const KyRotatedRect &rect, int zPosition)
    : d(new KyMerrowinPositionImpl(page, rect, zPosition))
{
}

KyMerrowinPosition::KyMerrowinPosition(KyPage *page, const QPointF &point, int zPosition)
    : d(new KyMerrowinPositionImpl(page, KyRotatedRect(QRectF(point, QSizeF(1, 1))), zPosition))
{
}

KyMerrowinPosition::KyMerrowinPosition(KyAreaAbstract *area, const QPointF &point, int zPosition)
    : d(new KyMerrowinPositionImpl(nullptr, KyRotatedRect(QRectF(point, QSizeF(1, 1))), zPosition))
{
    if (!area)
        return;
    d->page = area->page();
    d->rect.setRectF(QRectF(area->position().transformFrom(point), QSizeF(1, 1)));
}

KyMerrowinPosition::KyMerrowinPosition(KyAreaAbstract *area, const QRectF &rect, int zPosition)
    : d(new KyMerrowinPositionImpl(nullptr, KyRotatedRect(rect), zPosition))
{
    if (!area)
        return;
    const KyMerrowinPosition own = area->position();
    QRectF placed(QPointF(), rect.size());
    placed.moveCenter(own.transformFrom(rect.center()));
    d->page = area->page();
    d->rect = KyRotatedRect(placed, own.rotation());
}

KyMerrowinPosition::KyMerrowinPosition(const KyMerrowinPositionImpl &record)
    : d(new KyMerrowinPositionImpl(record))
{
}

KyMerrowinPosition::KyMerrowinPosition(const KyMerrowinPosition &other) = default;
KyMerrowinPosition::KyMerrowinPosition(KyMerrowinPosition &&other) noexcept = default;
KyMerrowinPosition::~KyMerrowinPosition() = default;
KyMerrowinPosition &KyMerrowinPosition::operator=(const KyMerrowinPosition &other) = default;
KyMerrowinPosition &KyMerrowinPosition::operator=(KyMerrowinPosition &&other) noexcept = default;

KyPage *KyMerrowinPosition::page() const
{
    return d->page;
}

KyScene *KyMerrowinPosition::scene() const
{
    return d->page ? d->page->scene() : nullptr;
}

KyModel *KyMerrowinPosition::model() const
{
    return d->page ? d->page->model() : nullptr;
}

bool KyMerrowinPosition::isValid() const
{
    return d->page != nullptr;
}

bool KyMerrowinPosition::isPoint() const
{
    const QSizeF size = d->rect.size();
    return positionFuzzyEqual(size.width(), 1.0) && positionFuzzyEqual(size.height(), 1.0);
}

bool KyMerrowinPosition::isPage() const
{
    if (!d->page)
        return false;
    const QSizeF size = d->rect.size();
    const QSize usable = d->page->usableSize();
    return positionFuzzyEqual(size.width(), usable.width()) && positionFuzzyEqual(size.height(), usable.height());
}

bool KyMerrowinPosition::isRotated() const
{
    return d->rect.rotationCW().isNotNull();
}

bool KyMerrowinPosition::isAt(const KyPageType &types) const
{
    return d->page && d->page->isType(types);
}

QRectF KyMerrowinPosition::rectF() const
{
    return d->rect.rectF();
}

QSizeF KyMerrowinPosition::size() const
{
    return d->rect.size();
}

qreal KyMerrowinPosition::width() const
{
    return d->rect.rectF().width();
}

qreal KyMerrowinPosition::height() const
{
    return d->rect.rectF().height();
}

QPointF KyMerrowinPosition::topLeft() const
{
    return d->rect.rectF().topLeft();
}

QPointF KyMerrowinPosition::center() const
{
    return d->rect.rectF().center();
}

KyAngle KyMerrowinPosition::rotation() const
{
    return d->rect.rotationCW();
}

KyRotatedRect KyMerrowinPosition::rotatedRect() const
{
    return d->rect;
}

QPolygonF KyMerrowinPosition::polygon() const
{
    return d->rect.toPolygon();
}

QRectF KyMerrowinPosition::boundingRect() const
{
    return d->rect.boundingRect();
}

int KyMerrowinPosition::zPosition() const
{
    return d->zPosition;
}

QSize KyMerrowinPosition::usablePageSize() const
{
    return d->page ? d->page->usableSize() : QSize();
}

QPointF KyMerrowinPosition::topLeftRotated() const
{
    const QRectF rect = d->rect.rectF();
    return rotation().rotatePoint(rect.topLeft(), rect.center());
}

QPointF KyMerrowinPosition::topRightRotated() const
{
    const QRectF rect = d->rect.rectF();
    return rotation().rotatePoint(rect.topRight(), rect.center());
}

QPointF KyMerrowinPosition::bottomLeftRotated() const
{
    const QRectF rect = d->rect.rectF();
    return rotation().rotatePoint(rect.bottomLeft(), rect.center());
}

QPointF KyMerrowinPosition::bottomRightRotated() const
{
    const QRectF rect = d->rect.rectF();
    return rotation().rotatePoint(rect.bottomRight(), rect.center());
}

qreal KyMerrowinPosition::extremeValue(bool horizontal, bool smallest, KyCorner *corner) const
{
    const QPointF corners[] = {topLeftRotated(), bottomLeftRotated(), bottomRightRotated(), topRightRotated()};
    const KyCornerEnum names[] = {KyCornerTopLeft, KyCornerBottomLeft, KyCornerBottomRight, KyCornerTopRight};
    const auto coordinate = [horizontal](const QPointF &point) { return horizontal ? point.x() : point.y(); };
    qreal result = coordinate(corners[0]);
    for (const QPointF &point : corners)
        result = smallest ? qMin(result, coordinate(point)) : qMax(result, coordinate(point));
    if (corner) {
        for (int i = 0; i < 4; ++i) {
            if (coordinate(corners[i]) == result) {
                *corner = KyCorner(names[i]);
                break;
            }
        }
    }
    return result;
}

qreal KyMerrowinPosition::leftMostValue(KyCorner *corner) const
{
    return extremeValue(true, true, corner);
}

qreal KyMerrowinPosition::rightMostValue(KyCorner *corner) const
{
    return extremeValue(true, false, corner);
}

qreal KyMerrowinPosition::topMostValue(KyCorner *corner) const
{
    return extremeValue(false, true, corner);
}

qreal KyMerrowinPosition::bottomMostValue(KyCorner *corner) const
{
    return extremeValue(false, false, corner);
}

QPointF KyMerrowinPosition::transformFrom(const QPointF &point) const
{
    const QRectF rect = d->rect.rectF();
    return rotation().rotatePoint(rect.topLeft() + point, rect.center());
}

QPointF KyMerrowinPosition::transformTo(const QPointF &point) const
{
    const QRectF rect = d->rect.rectF();
    return (-rotation()).rotatePoint(point, rect.center()) - rect.topLeft();
}

void KyMerrowinPosition::setPage(KyPage *page)
{
    d->page = page;
}

void KyMerrowinPosition::setRect(const QRectF &rect)
{
    d->rect.setRectF(rect);
}

void KyMerrowinPosition::setPoint(const QPointF &point)
{
    d->rect.setRectF(QRectF(point, QSizeF(1, 1)));
}

void KyMerrowinPosition::setTopLeft(const QPointF &topLeft)
{
    QRectF rect = d->rect.rectF();
    rect.setTopLeft(topLeft);
    d->rect.setRectF(rect);
}

void KyMerrowinPosition::setRotation(const KyAngle &rotation)
{
    d->rect.setRotationCW(rotation);
}

void KyMerrowinPosition::setZPosition(int zPosition)
{
    d->zPosition = zPosition;
}

void KyMerrowinPosition::copyZPositionFrom(const KyMerrowinPosition &other)
{
    d->zPosition = other.zPosition();
}

void KyMerrowinPosition::translate(const QPointF &offset)
{
    d->rect.translate(offset);
}

void KyMerrowinPosition::moveCenterTo(const QPointF &center)
{
    d->rect.moveCenter(center);
}

void KyMerrowinPosition::moveTopLeftRotatedTo(const QPointF &point)
{
    // The centre lies half the turned diagonal away from the corner.
    const QSizeF size = d->rect.size();
    moveCenterTo(rotation().rotatePoint(point + QPointF(size.width() / 2, size.height() / 2), point));
}

void KyMerrowinPosition::moveTopRightRotatedTo(const QPointF &point)
{
    translate(point - topRightRotated());
}

void KyMerrowinPosition::moveBottomLeftRotatedTo(const QPointF &point)
{
    translate(point - bottomLeftRotated());
}

void KyMerrowinPosition::moveBottomRightRotatedTo(const QPointF &point)
{
    translate(point - bottomRightRotated());
}

void KyMerrowinPosition::moveCenterToCorner(const KyCorner &corner, const QPointF &point)
{
    switch (corner.value()) {
    case KyCornerTopLeft:
        moveTopLeftRotatedTo(point);
        break;
    case KyCornerBottomLeft:
        moveBottomLeftRotatedTo(point);
        break;
    case KyCornerTopRight:
        moveTopRightRotatedTo(point);
        break;
    case KyCornerBottomRight:
        moveBottomRightRotatedTo(point);
        break;
    case KyCornerCenter:
        moveCenterTo(point);
        break;
    default:
        break;
    }
}

void KyMerrowinPosition::rotateBy(const KyAngle &angle)
{
    d->rect.rotateBy(angle);
}

void KyMerrowinPosition::rotateAroundPoint(const KyMerrowinPosition &pivot, const KyAngle &angle)
{
    QPointF pivotCenter = pivot.center();
    if (pivot.page() && d->page && pivot.page() != d->page && pivot.scene())
        pivotCenter += pivot.scene()->offsetBetween(pivot.page(), d->page);
    const QPointF turnedCenter = angle.rotatePoint(center(), pivotCenter);
    d->rect.rotateBy(angle);
    d->rect.moveCenter(turnedCenter);
}

void KyMerrowinPosition::resizeToAspectRatio(qreal ratio)
{
    // A ratio of 0 or one that is not finite has no fitting size.
    if (!(ratio > 0) || !std::isfinite(ratio))
        return;
    d->rect.resizeToAspectRatio(ratio);
}

void KyMerrowinPosition::resize(const QSizeF &size, const KySizeConstraint &constraint)
{
    const QSizeF target = constraint.constrain(size);
    if (positionFuzzyEqual(target.width(), width()) && positionFuzzyEqual(target.height(), height()))
        return;
    d->rect.setSize(target);
}

void KyMerrowinPosition::constrain(const KySizeConstraint &constraint)
{
    resize(size(), constraint);
}

KyMerrowinPosition KyMerrowinPosition::resized(const QSizeF &size, const KySizeConstraint &constraint) const
{
    KyMerrowinPosition result(*this);
    result.resize(size, constraint);
    return result;
}

qreal KyMerrowinPosition::maxSideLength() const
{
    const KyScene *own = scene();
    if (!own)
        return 0;
    const QSize total = own->totalSizeWithBleedBorders();
    return 1.5 * qMax(total.width(), total.height());
}

void KyMerrowinPosition::stretch(const KyStretchFactor &factor, bool stretchPosition, bool stretchSize)
{
    // A factor that is not a number would leave no usable rectangle behind.
    if (!scene() || !std::isfinite(factor.x()) || !std::isfinite(factor.y()))
        return;
    const bool orthogonal = rotation().isOrthogonal();
    if (orthogonal)
        tilt();
    const QRectF old = rectF();
    qreal w = old.width();
    qreal h = old.height();
    if (stretchSize) {
        w *= factor.x();
        h *= factor.y();
    }
    const qreal limit = maxSideLength();
    qreal shrink = 1;
    if (w > 0)
        shrink = qMin(shrink, limit / w);
    if (h > 0)
        shrink = qMin(shrink, limit / h);
    w *= shrink;
    h *= shrink;
    const QPointF topLeft = stretchPosition
        ? QPointF(factor.x() * old.left(), factor.y() * old.top())
        : old.topLeft() - QPointF((w - old.width()) / 2, (h - old.height()) / 2);
    d->rect.setRectF(QRectF(topLeft, QSizeF(w, h)));
    if (orthogonal)
        tilt();
}

void KyMerrowinPosition::tilt()
{
    const QRectF rect = d->rect.rectF();
    QRectF tilted(QPointF(), QSizeF(std::trunc(rect.height()), std::trunc(rect.width())));
    tilted.moveCenter(rect.center());
    d->rect.setRectF(tilted);
}

KyMerrowinPosition KyMerrowinPosition::stretchedRect2Rect(const QRectF &source, const QRectF &target,
                                                          const QSizeF &minimumSize) const
{
    KyMerrowinPosition result(*this);
    result.d->rect.stretchedRect2Rect(source, target, minimumSize);
    return result;
}

KyMerrowinPosition KyMerrowinPosition::translatedTo(const KyScene *scene, KyPage *target) const
{
    if (!d->page || !scene || !target)
        return *this;
    KyMerrowinPosition result(*this);
    result.translate(scene->offsetBetween(d->page, target));
    result.setPage(target);
    return result;
}

KyMerrowinPosition KyMerrowinPosition::normalized() const
{
    const KyScene *own = scene();
    if (!own)
        return *this;
    const KyPageType skipped(
        KyPageTypeEnum(KyPageTypeEmptyPage | KyPageTypeCalendarCoverBack | KyPageTypeSlipcaseEmptySpine));
    const bool horizontal = own->isHorizontal();
    KyMerrowinPosition nearest;
    qreal nearestDistance = std::numeric_limits<qreal>::infinity();
    for (KyPage *candidate : own->pages().filter(skipped, false)) {
        const KyMerrowinPosition converted = translatedTo(own, candidate);
        const qreal c = horizontal ? converted.center().x() : converted.center().y();
        const QSize usable = candidate->usableSize();
        const qreal extent = horizontal ? usable.width() : usable.height();
        if (0 < c && c <= extent)
            return converted;
        if (std::abs(c) < nearestDistance) {
            nearestDistance = std::abs(c);
            nearest = converted;
        }
    }
    return nearest;
}

KyMerrowinPosition KyMerrowinPosition::normalizeToFirstPageOfScene() const
{
    const KyScene *own = scene();
    if (!own || own->isEmpty())
        return *this;
    return translatedTo(own, own->pages().constFirst());
}

KyMerrowinPosition KyMerrowinPosition::normalizedToFirstPageOfScene() const
{
    return normalizeToFirstPageOfScene();
}

KyMerrowinPosition KyMerrowinPosition::normalizeToLastPageOfScene() const
{
    const KyScene *own = scene();
    if (!own || own->isEmpty())
        return *this;
    return translatedTo(own, own->pages().constLast());
}

KyMerrowinPosition KyMerrowinPosition::translateMeToCoordinateSystemOf(KyPage *page) const
{
    return translatedTo(scene(), page);
}

KyMerrowinPosition KyMerrowinPosition::translateMeToCoordinateSystemOf(const KyScene *scene, KyPage *page) const
{
    return translatedTo(scene, page);
}

KyMerrowinPosition KyMerrowinPosition::translateMeToTheSameCoordinateSystemAs(const KyMerrowinPosition &other) const
{
    return translatedTo(scene(), other.page());
}

bool KyMerrowinPosition::operator==(const KyMerrowinPosition &other) const
{
    if (d.constData() == other.d.constData())
        return true;
    return hasSameXYPosition(other) && hasSameZPosition(other);
}

bool KyMerrowinPosition::hasSameXYPosition(const KyMerrowinPosition &other) const
{
    return d->page == other.d->page && rotation() == other.rotation()
        && positionRectsFuzzyEqual(rectF(), other.rectF());
}

bool KyMerrowinPosition::hasSameZPosition(const KyMerrowinPosition &other) const
{
    return d->zPosition == other.d->zPosition;
}

void KyMerrowinPosition::toXml(QDomElement &parent) const
{
    QDomElement element = parent.ownerDocument().createElement(QStringLiteral("position"));
    parent.appendChild(element);
    d->rect.toXml(element);
    element.setAttribute(QStringLiteral("zposition"), d->zPosition);
}

KyMerrowinPosition KyMerrowinPosition::fromXml(const QDomElement &parent, KyPage *page)
{
    const QDomElement element = parent.firstChildElement(QStringLiteral("position"));
    if (positionGeometryIsNotFinite(element))
        return KyMerrowinPosition();
    const KyRotatedRect rect = KyRotatedRect::fromXml(element.attributes());
    if (!rect.isValid() || !positionRectIsFinite(rect.rectF()))
        return KyMerrowinPosition();
    // Truncated toward zero; a value no int holds is as broken as "inf".
    const double z = std::trunc(KyXMLParser::doubleAttribute(element, QStringLiteral("zposition"), 1.0));
    if (!(z >= std::numeric_limits<int>::min() && z <= std::numeric_limits<int>::max()))
        return KyMerrowinPosition();
    return KyMerrowinPosition(page, rect, int(z)).normalizeToFirstPageOfScene();
}

KyAreaIntersect KyMerrowinPosition::intersects(const KyMerrowinPosition &other) const
{
    const KyMerrowinPosition mine = normalizeToFirstPageOfScene();
    const KyMerrowinPosition others = other.normalizeToFirstPageOfScene();
    if (!mine.page() || mine.page() != others.page())
        return KyAreaIntersectNone;
    const KyAreaIntersect found = mine.d->rect.intersects(others.d->rect);
    if (found == KyAreaIntersectCenterInside || found == KyAreaIntersectCompletelyInside)
        return found;
    // Whole-page positions are recognised on their own page: after moving to
    // the first page a spine or a smaller page would no longer match its size.
    if (other.isPage())
        return KyMerrowinPositionImpl::checkIntersectionWithPage(*this, other, found);
    if (isPage())
        return KyMerrowinPositionImpl::checkIntersectionWithPage(other, *this, found);
    return found;
}

KyAreaIntersect KyMerrowinPosition::intersects(KyPage *page) const
{
    return intersects(KyMerrowinPosition(page));
}

bool KyMerrowinPosition::intersects(const KyScene *scene, int mode) const
{
    if (!scene)
        return false;
    const bool skipEmpty = mode & (KyAreaIntersectBleed | KyAreaIntersectMostly);
    for (KyPage *page : scene->pages()) {
        if (skipEmpty && page->isType(KyPageTypeEmptyPage))
            continue;
        if (intersects(page) & mode)
            return true;
    }
    return false;
}

KyPageList KyMerrowinPosition::pages() const
{
    KyPageList result;
    const KyScene *own = scene();
    if (!own)
        return result;
    for (KyPage *page : own->pages()) {
        if (intersects(page) & KyAreaIntersectOnPage)
            result.append(page);
    }
    return result;
}

KyPageList KyMerrowinPosition::productionPages() const
{
    if (!d->page)
        return KyPageList();
    switch (d->page->productionRenderingRule()) {
    case KyProductionRenderingPage:
    case KyProductionRenderingSkip:
        return pages();
    case KyProductionRenderingWithSpread: {
        const KyScene *own = scene();
        KyPage *first = own ? own->leftPage() : nullptr;
        if (first && KyMerrowinPositionImpl::intersectsOnePageOfScene(*this, own))
            return KyPageList(first);
        return KyPageList();
    }
    }
    return KyPageList();
}

KyAreaAbstractList KyMerrowinPosition::areas(const KyAreaType &type, int mode) const
{
    KyAreaAbstractList result;
    const KyScene *own = scene();
    if (!own)
        return result;
    for (KyPage *page : own->pages()) {
        const KyAreaAbstractList onPage = page->areas(type);
        if (onPage.isEmpty())
            continue;
        const KyMerrowinPosition converted = translateMeToCoordinateSystemOf(own, page);
        for (KyAreaAbstract *area : onPage) {
            if (area->positionIncludingBorderAndShadow().intersects(converted) & mode)
                result.append(area);
        }
    }
    return result;
}

KyAreaAbstract *KyMerrowinPosition::area(const KyAreaType &type) const
{
    const KyAreaAbstractList found = positionAreasSortedByZLayer(areas(type, KyAreaIntersectOnPage));
    return found.isEmpty() ? nullptr : found.last();
}

KyAreaAbstractList KyMerrowinPosition::imageAreas() const
{
    return positionAreasSortedByZLayer(areas(KyAreaType(KyAreaTypeImageArea), KyAreaIntersectOnPage));
}

QString KyMerrowinPosition::toString() const
{
    const QPointF middle = center();
    const QString page = d->page ? QString::number(d->page->visiblePageNumber()) : QStringLiteral("nullptr");
    return QStringLiteral("rect: (center: %1,%2) - (size: %3x%4), z: %5 . rotation %6. Page=%7")
        .arg(middle.x())
        .arg(middle.y())
        .arg(width())
        .arg(height())
        .arg(d->zPosition)
        .arg(rotation().degrees())
        .arg(page);
}

QDebug operator<<(QDebug debug, const KyMerrowinPosition &position)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "KyMerrowinPosition " << position.toString();
    return debug;
}
