#include "KyConfiguredArticleVariantRegistry.h"

#include "KyArticle.h"
#include "KyPriceClass.h"

KyConfiguredArticleVariantRegistry::KyConfiguredArticleVariantRegistry() = default;
KyConfiguredArticleVariantRegistry::~KyConfiguredArticleVariantRegistry() = default;

KyConfiguredArticleVariantList KyConfiguredArticleVariantRegistry::variants(const KyArticleId &articleId,
                                                                            const KyProductType &productType,
                                                                            const KyPriceClass &priceClass) const
{
    const KyConfiguredArticleVariantList described = m_productProperties.variants(articleId, productType, priceClass);
    const KyConfiguredArticleVariantList offered = m_catalogue.variants(articleId, productType, priceClass);
    KyConfiguredArticleVariantList merged;
    merged.reserve(offered.size());
    for (const KyConfiguredArticleVariant &variant : offered) {
        const KyConfiguredArticleVariant counterpart = described.variant(variant.toArticleVariants());
        KyConfiguredArticleVariant entry = variant;
        if (counterpart.isValid())
            entry.merge(counterpart);
        merged.append(entry);
    }
    return merged;
}

bool KyConfiguredArticleVariantRegistry::isValid(const KyProductType &) const
{
    return true;
}

bool KyConfiguredArticleVariantRegistry::isValidBoxStyle(const KyProductType &productType,
                                                         const KyArticleVariants &boxStyle) const
{
    return KyArticle::createFromProductType(productType).hasVariant(boxStyle);
}
