#pragma once

#include "KyConfiguredArticleVariantList.h"
#include "KyConfiguredArticleVariantRegistryAPM.h"
#include "KyConfiguredArticleVariantRegistryProductProperties.h"
#include "KyProductChecker.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

class KyPriceClass;

// The variants an article offers: the catalogue's, completed by what the
// product-type files say about them. As a product checker it tells whether a
// product type offers a box style. Holds no mutable state, so any thread may
// ask.
class KYMODELBASE_EXPORT KyConfiguredArticleVariantRegistry : public KyProductChecker,
                                                              public KySingleton<KyConfiguredArticleVariantRegistry>
{
    friend class KySingleton<KyConfiguredArticleVariantRegistry>;

public:
    // Exactly the catalogue's variants in the catalogue's order; a variant
    // that only the product-type files know is not offered.
    KyConfiguredArticleVariantList variants(const KyArticleId &articleId, const KyProductType &productType,
                                            const KyPriceClass &priceClass) const;

    // Every product type exists as far as variants are concerned.
    bool isValid(const KyProductType &productType) const override;
    KyProductCheckerType type() const override { return ArticleVariantChecker; }
    bool isValidBoxStyle(const KyProductType &productType, const KyArticleVariants &boxStyle) const override;

protected:
    KyConfiguredArticleVariantRegistry();
    ~KyConfiguredArticleVariantRegistry() override;

private:
    KyConfiguredArticleVariantRegistryProductProperties m_productProperties;
    KyConfiguredArticleVariantRegistryAPM m_catalogue;
};
