#pragma once

#include "KyEnumWrapper.h"
#include "kyfoto_export.h"

// The kind of an online photo service.
enum KyOnlineServiceTypeEnum : qint32 {
    ONLINE_SERVICE_UNKNOWN = 0,
    ONLINE_SERVICE_PIXHOLD = 1,
    ONLINE_SERVICE_INSTAGRAM = 8,
    ONLINE_SERVICE_GOOGLEPHOTOS = 32,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyOnlineServiceTypeEnum>;

// Keywords "online_sevice_unknown" (spelt as stored), "instagram",
// "pixhold", "googlephotos".
class KYFOTO_EXPORT KyOnlineServiceType : public KyEnumWrapper<KyOnlineServiceTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyOnlineServiceType, KyOnlineServiceTypeEnum)

protected:
    void fillTable(Table *table) const override;
};
