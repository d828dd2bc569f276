#pragma once

#include "kymodel_export.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class KyAreaAbstract;
class KyGraphicsItemBorder;
class KyModel;
class KyRenderingRule;
class QGraphicsObject;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

// What every area's graphics item offers the area and the scene, whatever
// Qt item class it is built on. A mix-in: the concrete item also derives
// from a QGraphicsObject, which graphicsObject answers.
class KYMODEL_EXPORT KyGraphicsItem
{
public:
    virtual ~KyGraphicsItem();

    // The area it shows; null once the area is gone.
    virtual KyAreaAbstract *area() const = 0;
    virtual QGraphicsObject *graphicsObject() = 0;
    // In item coordinates.
    virtual QRectF boundingRect() const = 0;
    // Takes the area's z position.
    virtual void updateZPosition() = 0;
    virtual bool wantsSpotColor() const = 0;
    virtual QImage cachedImageSpotColorAware(const QSize &size, const KyRenderingRule &rule, double scale,
                                             bool spotColorAware) = 0;
    virtual QImage createImage(const QSize &size, const KyRenderingRule &rule, double scale) = 0;
    virtual void paintBleed(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) = 0;
    // Null when the item draws no separate border.
    virtual KyGraphicsItemBorder *borderGraphicsItem() const = 0;
    // The document of the area; null without area or document.
    KyModel *model() const;
};
