#pragma once

#include "KyEnumWrapper.h"
#include "kyimageloader_export.h"

#include <QString>

// Resampling method with which a bitmap is scaled while it is drawn. The
// drawing path compares the whole value, so a combination of methods selects
// none of them.
enum KyScalingOptionEnum : qint32 {
    SCALING_OPTION_NONE = 0,
    SCALING_OPTION_SMOOTH = 1,
    SCALING_OPTION_FAST = 2,
    SCALING_OPTION_BILINEAR = 4,
    SCALING_OPTION_BICUBIC = 8
};

extern template class KYIMAGELOADER_EXPORT KyEnumWrapper<KyScalingOptionEnum>;

// Keywords "none", "smooth", "fast", "bilinear", "bicubic"; text that names
// no method reads as "smooth", so configuration typos still draw.
class KYIMAGELOADER_EXPORT KyScalingOption : public KyEnumWrapper<KyScalingOptionEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyScalingOption, KyScalingOptionEnum)

protected:
    void fillTable(Table *table) const override;
};
