#include "KyGraphicsSurrounding.h"

#include "KyPage.h"

KyGraphicsSurrounding::KyGraphicsSurrounding(KyPage *page, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_page(page)
{
}

KyGraphicsSurrounding::~KyGraphicsSurrounding() = default;

KyPage *KyGraphicsSurrounding::page() const
{
    return m_page;
}

void KyGraphicsSurrounding::contentChanged()
{
    ++m_contentChanges;
    update();
}

QRectF KyGraphicsSurrounding::boundingRect() const
{
    return QRectF();
}

void KyGraphicsSurrounding::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}
