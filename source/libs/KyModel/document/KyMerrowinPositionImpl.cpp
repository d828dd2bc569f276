#include "KyMerrowinPositionImpl.h"

KyMerrowinPositionImpl::KyMerrowinPositionImpl(KyPage *page, const KyRotatedRect &rect, int zPosition)
    : page(page)
    , rect(rect)
    , zPosition(zPosition)
{
}
