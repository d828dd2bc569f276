#pragma once

#include "KyEnumWrapper.h"
#include "kyguiwidgets_export.h"

// The pages of the preferences dialog. A box that belongs to no page of its
// own carries the value 0, which has no keyword.
enum KyPreferencesTypeEnum : int {
    KyPreferencesTypeNone = 0,
    KyPreferencesTypeGeneral = 1,
    KyPreferencesTypeExplorer = 4,
    KyPreferencesTypeEditor = 8,
    KyPreferencesTypeFotos = 16,
    KyPreferencesTypeBorderAndShadow = 32,
    KyPreferencesTypeSystem = 64,
    KyPreferencesTypeNetwork = 128,
    KyPreferencesTypePrivacy = 256,
    KyPreferencesTypeTermsAndConditions = 512,
    KyPreferencesTypeLegalNotice = 1024,
    KyPreferencesTypeCopyright = 2048,
    KyPreferencesTypeAbout = 4096,
    KyPreferencesTypeSupport = 8192,
};

extern template class KYGUIWIDGETS_EXPORT KyEnumWrapper<KyPreferencesTypeEnum>;

class KYGUIWIDGETS_EXPORT KyPreferencesType : public KyEnumWrapper<KyPreferencesTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyPreferencesType, KyPreferencesTypeEnum)

protected:
    void fillTable(Table *table) const override;
};
