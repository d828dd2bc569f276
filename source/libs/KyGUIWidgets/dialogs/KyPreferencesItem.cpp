#include "KyPreferencesItem.h"

KyPreferencesItem::KyPreferencesItem(const KyPreferencesType &type)
    : m_type(type)
{
}

KyPreferencesItem::~KyPreferencesItem() = default;

KyPreferencesType KyPreferencesItem::type() const
{
    return m_type;
}

bool KyPreferencesItem::checkLeaveCondition()
{
    return true;
}

void KyPreferencesItem::revertChanges()
{
}
