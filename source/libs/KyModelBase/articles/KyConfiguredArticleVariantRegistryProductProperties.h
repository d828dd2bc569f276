#pragma once

#include "KyConfiguredArticleVariantRegistryAbstract.h"
#include "kymodelbase_export.h"

// The variants that the product-type files define.
class KYMODELBASE_EXPORT KyConfiguredArticleVariantRegistryProductProperties
    : public KyConfiguredArticleVariantRegistryAbstract
{
public:
    KyConfiguredArticleVariantRegistryProductProperties() = default;
    ~KyConfiguredArticleVariantRegistryProductProperties() override;

    Type type() const override { return ProductTypeSource; }
    // The product type's variants; a product type without any falls back to
    // the product type named by the price class. The article id is not used.
    KyConfiguredArticleVariantList variants(const KyArticleId &articleId, const KyProductType &productType,
                                            const KyPriceClass &priceClass) const override;
};
