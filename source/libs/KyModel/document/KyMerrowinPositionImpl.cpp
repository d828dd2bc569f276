#include "KyMerrowinPositionImpl.h"

#include "KyArticle.h"
#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyScene.h"

#include <cmath>

namespace {

// In the coordinates of the spread's first page, turned around when the size
// is negative.
QRectF firstPageRect(const KyMerrowinPosition &position)
{
    return position.normalizeToFirstPageOfScene().rectF().normalized();
}

qreal coveredArea(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return std::trunc(common.width() * common.height());
}

KyPageList spreadPagesOf(const KyMerrowinPosition &position)
{
    if (const KyScene *scene = position.scene())
        return scene->pages();
    return position.page() ? KyPageList(position.page()) : KyPageList();
}

} // namespace

KyMerrowinPositionImpl::KyMerrowinPositionImpl(KyPage *page, const KyRotatedRect &rect, int zPosition)
    : page(page)
    , rect(rect)
    , zPosition(zPosition)
{
}

bool KyMerrowinPositionImpl::intersectsOnePageOfScene(const KyMerrowinPosition &area, const KyScene *scene)
{
    if (!scene)
        return false;
    for (KyPage *page : scene->pages()) {
        if (area.intersects(page) & KyAreaIntersectOnPage)
            return true;
    }
    return false;
}

KyAreaIntersect KyMerrowinPositionImpl::checkIntersectionWithPage(const KyMerrowinPosition &area,
                                                                  const KyMerrowinPosition &page,
                                                                  KyAreaIntersect found)
{
    const KyPageList pages = spreadPagesOf(area);
    if (found == KyAreaIntersectNone)
        return intersectsAnyOf(area, pages) ? KyAreaIntersectNone : KyAreaIntersectBleed;
    if (intersectsThisPageMoreThanOthers(area, page.normalizeToFirstPageOfScene(), pages))
        return KyAreaIntersectMostly;
    if (areaIntersectsBleedOfOtherPageOnly(area.normalized(), page.normalized()))
        return KyAreaIntersectBleed;
    return KyAreaIntersectOverlapping;
}

bool KyMerrowinPositionImpl::areaIntersectsBleedOfOtherPageOnly(const KyMerrowinPosition &area,
                                                                const KyMerrowinPosition &page)
{
    if (area.isPage() || !page.isPage() || !area.page() || !page.page())
        return false;
    if (page.page()->article().coverType() != KyCoverTypeCalendarDuplex)
        return false;
    const KyScene *scene = page.scene();
    KyPage *top = scene ? scene->topPage() : nullptr;
    KyPage *bottom = scene ? scene->bottomPage() : nullptr;
    if (!top || !bottom)
        return false;
    const bool areaOnTop = area.page()->isTopPage();
    const KyMerrowinPosition x = area.normalizeToFirstPageOfScene();
    const KyMerrowinPosition p = page.normalizeToFirstPageOfScene();
    const qreal t = x.topMostValue();
    const qreal b = x.bottomMostValue();
    if (page.page()->isTopPage()) {
        const qreal pb = p.bottomMostValue();
        const int bleed = bottom->bleedMargins().top();
        return areaOnTop ? (pb <= b && b <= pb + bleed) : (pb - bleed <= t && t <= pb);
    }
    const qreal pt = p.topMostValue();
    const int bleed = top->bleedMargins().bottom();
    return areaOnTop ? (pt <= b && b <= pt + bleed) : (pt - bleed <= t && t <= pt);
}

bool KyMerrowinPositionImpl::intersectsAnyOf(const KyMerrowinPosition &area, const KyPageList &pages)
{
    const KyMerrowinPosition normalized = area.normalizeToFirstPageOfScene();
    for (KyPage *page : pages) {
        const KyMerrowinPosition whole = KyMerrowinPosition(page).normalizeToFirstPageOfScene();
        if (normalized.isRotated()) {
            if (!normalized.polygon().intersected(whole.polygon()).isEmpty())
                return true;
        } else if (!normalized.rectF().intersected(whole.rectF()).isEmpty()) {
            return true;
        }
    }
    return false;
}

bool KyMerrowinPositionImpl::intersectsThisPageMoreThanOthers(const KyMerrowinPosition &area,
                                                              const KyMerrowinPosition &page,
                                                              const KyPageList &pages)
{
    const qreal own = intersectionArea(area, page);
    const QRectF areaRect = firstPageRect(area);
    for (KyPage *other : pages) {
        const KyMerrowinPosition whole(other);
        const qreal covered = coveredArea(areaRect, firstPageRect(whole));
        if (covered > own)
            return false;
        if (covered == own && areaMiddlePointIsOnOtherPage(area, whole, page))
            return false;
    }
    return true;
}

bool KyMerrowinPositionImpl::areaMiddlePointIsOnOtherPage(const KyMerrowinPosition &area,
                                                          const KyMerrowinPosition &other,
                                                          const KyMerrowinPosition &page)
{
    const KyScene *scene = area.scene();
    const bool horizontal = !scene || scene->isHorizontal();
    const QRectF rect = firstPageRect(area);
    const QPointF centre = rect.center();
    const QRectF otherRect = firstPageRect(other);
    const qreal half = spineOffsetForPage(page) / 2;

    // Only areas at least as large as two such pages are decided by their
    // centre.
    if (horizontal ? rect.width() < 2 * (otherRect.width() + half) : rect.height() < 2 * (otherRect.height() + half))
        return false;
    if (horizontal ? otherRect.left() <= centre.x() && centre.x() <= otherRect.right()
                   : otherRect.top() <= centre.y() && centre.y() <= otherRect.bottom())
        return true;
    return scene && scene->hasSpine() && !positionRectWithSpineOffset(page, half).contains(centre);
}

qreal KyMerrowinPositionImpl::intersectionArea(const KyMerrowinPosition &area, const KyMerrowinPosition &page)
{
    return coveredArea(firstPageRect(area), firstPageRect(page));
}

QRectF KyMerrowinPositionImpl::positionRectWithSpineOffset(const KyMerrowinPosition &page, qreal halfSpine)
{
    QRectF rect = firstPageRect(page);
    const KyScene *scene = page.scene();
    if (!scene)
        return rect;
    const QRect spine = scene->spineRect();
    // Widened towards the spine: a page behind the spine also moves back.
    if (scene->isHorizontal()) {
        rect.setWidth(rect.width() + halfSpine);
        if (rect.left() >= spine.left() + spine.width())
            rect.translate(-halfSpine, 0);
    } else {
        rect.setHeight(rect.height() + halfSpine);
        if (rect.top() >= spine.top() + spine.height())
            rect.translate(0, -halfSpine);
    }
    return rect;
}

qreal KyMerrowinPositionImpl::spineOffsetForPage(const KyMerrowinPosition &page)
{
    const KyScene *scene = page.scene();
    if (!scene || !scene->hasSpine())
        return 0;
    const QRect spine = scene->spineRect();
    return scene->isHorizontal() ? spine.width() : spine.height();
}
