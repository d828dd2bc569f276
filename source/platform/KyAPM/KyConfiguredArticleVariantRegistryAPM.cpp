#include "KyConfiguredArticleVariantRegistryAPM.h"

#include "KyAPMDataBase.h"
#include "KyProductAbstract.h"

KyConfiguredArticleVariantRegistryAPM::~KyConfiguredArticleVariantRegistryAPM() = default;

KyConfiguredArticleVariantList KyConfiguredArticleVariantRegistryAPM::variants(const KyArticleId &articleId,
                                                                              const KyProductType &productType,
                                                                              const KyPriceClass &priceClass) const
{
    const KyAPMDataBase *db = KyAPMDataBase::instance();
    const KyProductAbstract *product = db->productAbstract(articleId);
    if (!product)
        product = db->productAbstract(productType);
    if (product && !priceClass.isEmpty() && product->priceClass() != priceClass)
        product = db->findDependentProduct(product->articleId(), priceClass);
    return product ? product->variants() : KyConfiguredArticleVariantList();
}
