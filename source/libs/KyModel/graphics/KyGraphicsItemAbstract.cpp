#include "KyGraphicsItemAbstract.h"

#include "KyAngle.h"
#include "KyAreaAbstract.h"
#include "KyGraphicsItemCache.h"
#include "KyMerrowinPosition.h"
#include "KyRenderingRule.h"
#include "KyScene.h"

#include <QPainter>

KyGraphicsItemAbstract::KyGraphicsItemAbstract(KyAreaAbstract *area, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_area(area)
{
    areaPositionChanged();
}

KyGraphicsItemAbstract::~KyGraphicsItemAbstract()
{
    removeMyEntryFromGraphicsItemCache();
}

QRectF KyGraphicsItemAbstract::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void KyGraphicsItemAbstract::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintContent(painter, boundingRect());
}

void KyGraphicsItemAbstract::paintContent(QPainter *, const QRectF &)
{
}

void KyGraphicsItemAbstract::updateZPosition()
{
    if (m_area)
        setZValue(m_area->zPosition());
}

QImage KyGraphicsItemAbstract::cachedImageSpotColorAware(const QSize &size, const KyRenderingRule &rule,
                                                         double scale, bool spotColorAware)
{
    KyGraphicsItemCache *cache = KyGraphicsItemCache::instance();
    QImage image = cache->image(m_area, size, spotColorAware);
    if (!image.isNull())
        return image;
    image = createImage(size, rule, scale);
    if (!image.isNull() && m_area)
        cache->insert(m_area, size, spotColorAware, image);
    return image;
}

QImage KyGraphicsItemAbstract::createImage(const QSize &size, const KyRenderingRule &, double)
{
    if (size.isEmpty() || m_size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / m_size.width(), size.height() / m_size.height());
    paintContent(&painter, boundingRect());
    return image;
}

void KyGraphicsItemAbstract::paintBleed(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void KyGraphicsItemAbstract::areaContentChanged()
{
    removeMyEntryFromGraphicsItemCache();
    update();
}

void KyGraphicsItemAbstract::areaPositionChanged()
{
    if (!m_area)
        return;
    const KyMerrowinPosition pos = m_area->position();
    const QRectF rect = pos.rectF();
    QPointF origin = rect.topLeft();
    if (KyScene *spread = pos.scene())
        origin += spread->offsetOf(pos.page());
    const QSizeF size = rect.size().isValid() ? rect.size() : QSizeF();
    if (size != m_size) {
        prepareGeometryChange();
        m_size = size;
        // The cached image has the old proportions.
        removeMyEntryFromGraphicsItemCache();
    }
    setPos(origin);
    setTransformOriginPoint(QPointF(m_size.width() / 2, m_size.height() / 2));
    setRotation(pos.rotation().degrees());
    setZValue(pos.zPosition());
    update();
}

void KyGraphicsItemAbstract::removeMyEntryFromGraphicsItemCache()
{
    if (m_area)
        KyGraphicsItemCache::instance()->remove(m_area);
}

void KyGraphicsItemAbstract::updateTooltipNow()
{
    if (!m_tooltipUpdatesAllowed)
        return;
    setToolTip(m_area ? m_area->tooltip() : QString());
}
