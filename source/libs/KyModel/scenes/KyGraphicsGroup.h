#pragma once

#include "kymodel_export.h"

#include <QGraphicsItemGroup>

// One layer of a spread's scene. It only stacks its items: they keep their
// own events and geometry.
class KYMODEL_EXPORT KyGraphicsGroup : public QGraphicsItemGroup
{
public:
    explicit KyGraphicsGroup(QGraphicsItem *parent = nullptr);
    ~KyGraphicsGroup() override;
};
