#include "KyGraphicsItem.h"

#include "KyAreaAbstract.h"

KyGraphicsItem::~KyGraphicsItem() = default;

KyModel *KyGraphicsItem::model() const
{
    KyAreaAbstract *shown = area();
    return shown ? shown->model() : nullptr;
}
