#pragma once

#include "KyGraphicsItem.h"
#include "kymodel_export.h"

#include <QGraphicsObject>
#include <QPointer>

class KyAreaAbstract;

// Base of the graphics items of areas: a graphics object placed, turned and
// stacked like its area in the spread's scene, with the area's tooltip. Kinds
// draw their content in paintContent; the cached image of the content lives
// in the process-wide item cache and is dropped when the content changes.
class KYMODEL_EXPORT KyGraphicsItemAbstract : public QGraphicsObject, public KyGraphicsItem
{
    Q_OBJECT

public:
    explicit KyGraphicsItemAbstract(KyAreaAbstract *area, QGraphicsItem *parent = nullptr);
    ~KyGraphicsItemAbstract() override;

    KyAreaAbstract *area() const override { return m_area; }
    QGraphicsObject *graphicsObject() override { return this; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void updateZPosition() override;
    bool wantsSpotColor() const override { return false; }
    QImage cachedImageSpotColorAware(const QSize &size, const KyRenderingRule &rule, double scale,
                                     bool spotColorAware) override;
    QImage createImage(const QSize &size, const KyRenderingRule &rule, double scale) override;
    void paintBleed(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    KyGraphicsItemBorder *borderGraphicsItem() const override { return nullptr; }

    // The area's content or place changed: refresh what is shown.
    virtual void areaContentChanged();
    virtual void areaPositionChanged();
    void removeMyEntryFromGraphicsItemCache();

    // Sets the Qt tooltip to the area's, while updates are allowed.
    void updateTooltipNow();
    void setTooltipUpdatesAllowed(bool allowed) { m_tooltipUpdatesAllowed = allowed; }
    bool tooltipUpdatesAllowed() const { return m_tooltipUpdatesAllowed; }

protected:
    // Draws the area's content into rect (item coordinates); nothing in the
    // base.
    virtual void paintContent(QPainter *painter, const QRectF &rect);

private:
    QPointer<KyAreaAbstract> m_area;
    QSizeF m_size;
    bool m_tooltipUpdatesAllowed = true;
};
