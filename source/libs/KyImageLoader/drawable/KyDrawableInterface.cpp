#include "KyDrawableInterface.h"

#include "KyScalingOption.h"

KyDrawableInterface::~KyDrawableInterface() = default;

bool KyDrawableInterface::draw(QPainter *painter, const QRectF &target, const KyScalingOption &option) const
{
    return draw(painter, rectF(), target, option);
}

bool KyDrawableInterface::isVector() const
{
    return false;
}
