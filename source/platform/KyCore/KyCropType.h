#pragma once

#include "kycore_export.h"
#include "KyEnumWrapper.h"

// How a photo is brought to the size of a print.
enum KyCropTypeEnum : qint32 {
    KyCropTypeNone = 0,
    // Fill the print and cut off what sticks out.
    KyCropTypeCrop = 0x1,
    // Show the whole photo, leaving white edges.
    KyCropTypeFit = 0x2,
    // Print the whole photo on paper cut to its length.
    KyCropTypeVariableLength = 0x4,
};

extern template class KYCORE_EXPORT KyEnumWrapper<KyCropTypeEnum>;

class KYCORE_EXPORT KyCropType : public KyEnumWrapper<KyCropTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyCropType, KyCropTypeEnum)

protected:
    void fillTable(Table *table) const override;
};
