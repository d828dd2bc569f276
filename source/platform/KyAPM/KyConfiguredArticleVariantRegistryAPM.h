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
    // product type. The variants belong to a price: a non-empty price class
    // other than the product's own asks for the variants of the product's
    // add-on of that price class (KyAPMDataBase::findDependentProduct), and
    // gives none when the product has no such add-on.
    KyConfiguredArticleVariantList variants(const KyArticleId &articleId, const KyProductType &productType,
                                            const KyPriceClass &priceClass) const override;
};
