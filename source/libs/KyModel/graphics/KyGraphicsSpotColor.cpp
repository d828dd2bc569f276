#include "KyGraphicsSpotColor.h"

KyGraphicsSpotColor::KyGraphicsSpotColor(QGraphicsItem *parentGroup, int templateLayer)
    : QGraphicsObject(parentGroup)
    , m_templateLayer(templateLayer)
{
}

KyGraphicsSpotColor::~KyGraphicsSpotColor() = default;

QRectF KyGraphicsSpotColor::boundingRect() const
{
    return QRectF();
}

void KyGraphicsSpotColor::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}
