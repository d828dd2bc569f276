#pragma once

#include "KyShippingGroupId.h"
#include "kyproductbase_export.h"

#include <QList>

class KYPRODUCTBASE_EXPORT KyShippingGroupIdList : public QList<KyShippingGroupId>
{
public:
    KyShippingGroupIdList() = default;
    KyShippingGroupIdList(const KyShippingGroupIdList &) = default;
    KyShippingGroupIdList(KyShippingGroupIdList &&) noexcept = default;
    KyShippingGroupIdList(const QList<KyShippingGroupId> &ids);
    explicit KyShippingGroupIdList(const QList<int> &ids);
    KyShippingGroupIdList &operator=(const KyShippingGroupIdList &) = default;
    KyShippingGroupIdList &operator=(KyShippingGroupIdList &&) noexcept = default;
    virtual ~KyShippingGroupIdList();

    // The members equal to the id when keepEqual is set, else the others,
    // in list order.
    KyShippingGroupIdList filter(const KyShippingGroupId &id, bool keepEqual) const;
};
