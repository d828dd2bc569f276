#include "KyTestArea.h"

#include "KyGraphicsItemBorder.h"

#include <QPainter>

KyTestAreaItem::KyTestAreaItem(KyAreaAbstract *area)
    : KyGraphicsItemAbstract(area)
{
}

QImage KyTestAreaItem::createImage(const QSize &size, const KyRenderingRule &rule, double scale)
{
    ++createdImages;
    return KyGraphicsItemAbstract::createImage(size, rule, scale);
}

void KyTestAreaItem::addBorder(const QRectF &outline)
{
    border = new KyGraphicsItemBorder(this);
    QPainterPath path;
    path.addRect(outline);
    border->setPath(path);
}

void KyTestAreaItem::paintContent(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, fill);
}

KyTestArea::KyTestArea(const KyMerrowinPosition &position, const KyAreaAbility &extraConstraints,
                       const KyAreaType &type)
    : KyAreaAbstract(position, extraConstraints)
    , m_type(type)
{
    m_item = new KyTestAreaItem(this);
}

KyTestArea::~KyTestArea()
{
    delete m_item;
}

void KyTestArea::updateGraphicsItemAfterPositionChanged()
{
    ++positionUpdates;
    m_item->areaPositionChanged();
}

void KyTestArea::updateGraphicsItemAfterContentChanged()
{
    ++contentUpdates;
    m_item->areaContentChanged();
}
