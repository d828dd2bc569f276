#include "KyMerrowinPositionList.h"

KyMerrowinPositionList::KyMerrowinPositionList(const QList<KyMerrowinPosition> &positions)
    : QList<KyMerrowinPosition>(positions)
{
}

KyMerrowinPositionList::~KyMerrowinPositionList() = default;

QRectF KyMerrowinPositionList::boundingRect() const
{
    qreal minimumX = 100000;
    qreal minimumY = 100000;
    qreal maximumX = 0;
    qreal maximumY = 0;
    for (const KyMerrowinPosition &position : *this) {
        const QPointF corner = position.topLeftRotated();
        minimumX = qMin(minimumX, corner.x());
        minimumY = qMin(minimumY, corner.y());
        maximumX = qMax(maximumX, corner.x() + position.width());
        maximumY = qMax(maximumY, corner.y() + position.height());
    }
    return QRectF(minimumX, minimumY, maximumX - minimumX, maximumY - minimumY);
}
