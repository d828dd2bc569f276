#pragma once

#include "KyAreaAbility.h"
#include "KyAreaType.h"
#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyRotatedRect.h"
#include "KyTestArea.h"

// Puts a photo area, filled or not, on a page of a spread; the page owns it.
// Its graphics item goes into the spread like that of any real area.
inline KyTestArea *putSceneTestArea(KyPage *page, bool filled)
{
    auto *area = new KyTestArea(KyMerrowinPosition(page, KyRotatedRect(QRectF(10, 10, 100, 100)), 1),
                                KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea));
    area->empty = !filled;
    page->appendArea(area, false);
    return area;
}
