#include "KyGraphicsGroup.h"

KyGraphicsGroup::KyGraphicsGroup(QGraphicsItem *parent)
    : QGraphicsItemGroup(parent)
{
    // A plain item group would take the clicks and drags of the areas in it.
    setHandlesChildEvents(false);
}

KyGraphicsGroup::~KyGraphicsGroup() = default;
