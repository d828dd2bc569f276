#pragma once

#include "KyArticleId.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyProductType.h"
#include "kyproductbase_export.h"

class KyPriceClass;

// A source of the configured variants of an article. The model-base
// library combines the answers of the article catalogue and of the product
// files.
class KYPRODUCTBASE_EXPORT KyConfiguredArticleVariantRegistryAbstract
{
public:
    enum Type {
        ArticleCatalogueSource = 1,
        ProductTypeSource = 2,
    };

    KyConfiguredArticleVariantRegistryAbstract() = default;
    virtual ~KyConfiguredArticleVariantRegistryAbstract();

    virtual Type type() const = 0;
    virtual KyConfiguredArticleVariantList variants(const KyArticleId &articleId, const KyProductType &productType,
                                                    const KyPriceClass &priceClass) const = 0;
};
