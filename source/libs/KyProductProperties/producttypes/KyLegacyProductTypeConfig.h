#pragma once

#include "KyProductType.h"
#include "KyProductTypeDescription.h"
#include "KySingleton.h"
#include "kyproductproperties_export.h"

// What the article layer asks about a withdrawn product type: which product
// type replaces it. The legacy registry is loaded on the first question; the
// registry of current product types is not touched.
class KYPRODUCTPROPERTIES_EXPORT KyLegacyProductTypeConfig : public KySingleton<KyLegacyProductTypeConfig>
{
    friend class KySingleton<KyLegacyProductTypeConfig>;

public:
    virtual ~KyLegacyProductTypeConfig();

    // The product type of the empty text when the type has no legacy
    // description or its description names no successor.
    KyProductType replacedByProduct(const KyProductType &productType) const;

protected:
    KyLegacyProductTypeConfig();

    const KyProductTypeDescription *description(const KyProductType &productType) const;
};
