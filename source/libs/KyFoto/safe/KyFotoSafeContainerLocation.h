#pragma once

#include "KyEnumWrapper.h"
#include "kyfoto_export.h"

// Which of a safe container's folders a question is about; bits.
enum KyFotoSafeContainerLocationEnum : qint32 {
    SAFE_CONTAINER_LOCATION_UNKNOWN = 0,
    SAFE_CONTAINER_LOCATION_TEMPORARY = 1,
    SAFE_CONTAINER_LOCATION_PERSISTENT = 2,
    SAFE_CONTAINER_LOCATION_ANY = SAFE_CONTAINER_LOCATION_TEMPORARY | SAFE_CONTAINER_LOCATION_PERSISTENT,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyFotoSafeContainerLocationEnum>;

class KYFOTO_EXPORT KyFotoSafeContainerLocation : public KyEnumWrapper<KyFotoSafeContainerLocationEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFotoSafeContainerLocation, KyFotoSafeContainerLocationEnum)

protected:
    void fillTable(Table *table) const override;
};
