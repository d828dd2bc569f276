#pragma once

#include "kyapm_export.h"
#include "KyConfiguredArticleVariantRegistryAbstract.h"

// The variants the catalogue offers: the "forms" of the catalogue product.
class KYAPM_EXPORT KyConfiguredArticleVariantRegistryAPM : public KyConfiguredArticleVariantRegistryAbstract
{
public:
    KyConfiguredArticleVariantRegistryAPM() = default;
    ~KyConfiguredArticleVariantRegistryAPM() override;

    Type type() const override { return ArticleCatalogueSource; }
    // The product is the one of the article id, else the first of the
    // product type. A non-empty price class must be the product's own: the
    // variants belong to the product's price, and asking with another
    // price class gives no variants.
    KyConfiguredArticleVariantList variants(const KyArticleId &articleId, const KyProductType &productType,
                                            const KyPriceClass &priceClass) const override;
};
