#pragma once

#include "KyEnumWrapper.h"
#include "kyproductproperties_export.h"

#include <QString>

// Effects applied to the rendered images of a product or of a page element.
enum KyImageFXsEnum : qint32 {
    KyImageFXsNone = 0,
    KyImageFXsGrayscale = 1,
    // Clipart keeps its transparency when it is rendered.
    KyImageFXsPreserveAlphaChannel = 4,
};

extern template class KYPRODUCTPROPERTIES_EXPORT KyEnumWrapper<KyImageFXsEnum>;

class KYPRODUCTPROPERTIES_EXPORT KyImageFXs : public KyEnumWrapper<KyImageFXsEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyImageFXs, KyImageFXsEnum)
    ~KyImageFXs() override;

    bool isGray() const { return matches(KyImageFXsGrayscale); }

protected:
    void fillTable(Table *table) const override;
};
