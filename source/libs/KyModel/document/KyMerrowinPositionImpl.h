#pragma once

#include "KyAreaIntersect.h"
#include "KyRotatedRect.h"
#include "kymodel_export.h"

#include <QSharedData>

class KyMerrowinPosition;
class KyPage;
class KyPageList;
class KyScene;

// The shared record of a position. The page is not owned.
class KYMODEL_EXPORT KyMerrowinPositionImpl : public QSharedData
{
public:
    KyMerrowinPositionImpl() = default;
    KyMerrowinPositionImpl(KyPage *page, const KyRotatedRect &rect, int zPosition);

    // An area against some page of the scene gives a real overlap.
    static bool intersectsOnePageOfScene(const KyMerrowinPosition &area, const KyScene *scene);

    // Which page an area straddling several belongs to. X is the area, P a
    // whole page; all work in the coordinates of the spread's first page.
    static KyAreaIntersect checkIntersectionWithPage(const KyMerrowinPosition &area,
                                                     const KyMerrowinPosition &page, KyAreaIntersect found);
    static bool intersectsAnyOf(const KyMerrowinPosition &area, const KyPageList &pages);
    static bool intersectsThisPageMoreThanOthers(const KyMerrowinPosition &area, const KyMerrowinPosition &page,
                                                 const KyPageList &pages);
    static bool areaMiddlePointIsOnOtherPage(const KyMerrowinPosition &area, const KyMerrowinPosition &other,
                                             const KyMerrowinPosition &page);
    static qreal intersectionArea(const KyMerrowinPosition &area, const KyMerrowinPosition &page);
    static QRectF positionRectWithSpineOffset(const KyMerrowinPosition &page, qreal halfSpine);
    static qreal spineOffsetForPage(const KyMerrowinPosition &page);
    // On table calendars, whose two pages lie one above the other: the area
    // reaches the page only within the bleed across the seam. Both positions
    // come normalized; P is a whole page.
    static bool areaIntersectsBleedOfOtherPageOnly(const KyMerrowinPosition &area, const KyMerrowinPosition &page);

    KyPage *page = nullptr;
    KyRotatedRect rect;
    int zPosition = 1;
};
