#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

// Ways a project document is loaded; a bit set.
enum KyModelLoadModeEnum : qint32 {
    KyModelLoadModeNone = 0,
    KyModelLoadModeNormal = 1,
    KyModelLoadModeAutoRestore = 2,
    KyModelLoadModeAsNew = 4,
    KyModelLoadModeAsTemplate = 8,
    KyModelLoadModeGeneratePreview = 16,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyModelLoadModeEnum>;

// A default-constructed mode has no bits, but an unknown keyword reads as
// "normal".
class KYMODELBASE_EXPORT KyModelLoadMode : public KyEnumWrapper<KyModelLoadModeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyModelLoadMode, KyModelLoadModeEnum)

protected:
    void fillTable(Table *table) const override;
};
