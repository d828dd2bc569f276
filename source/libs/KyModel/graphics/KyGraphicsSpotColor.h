#pragma once

#include "kymodel_export.h"

#include <QGraphicsObject>

// The item of a spread's spot-colour layer (foreground or background), held
// in the scene layer it was created in. Drawing the spot colour itself is
// left to the spot-colour rendering; until then the item only keeps its
// layer's place in the scene and draws nothing.
class KYMODEL_EXPORT KyGraphicsSpotColor : public QGraphicsObject
{
    Q_OBJECT

public:
    // templateLayer: the template layer the item stands for.
    KyGraphicsSpotColor(QGraphicsItem *parentGroup, int templateLayer);
    ~KyGraphicsSpotColor() override;

    int templateLayer() const { return m_templateLayer; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    int m_templateLayer;
};
