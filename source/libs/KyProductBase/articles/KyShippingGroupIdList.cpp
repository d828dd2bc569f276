#include "KyShippingGroupIdList.h"

KyShippingGroupIdList::KyShippingGroupIdList(const QList<KyShippingGroupId> &ids)
    : QList<KyShippingGroupId>(ids)
{
}

KyShippingGroupIdList::KyShippingGroupIdList(const QList<int> &ids)
{
    reserve(ids.size());
    for (int id : ids)
        append(KyShippingGroupId(id));
}

KyShippingGroupIdList::~KyShippingGroupIdList() = default;

KyShippingGroupIdList KyShippingGroupIdList::filter(const KyShippingGroupId &id, bool keepEqual) const
{
    KyShippingGroupIdList result;
    for (const KyShippingGroupId &member : *this) {
        if ((member == id) == keepEqual)
            result.append(member);
    }
    return result;
}
