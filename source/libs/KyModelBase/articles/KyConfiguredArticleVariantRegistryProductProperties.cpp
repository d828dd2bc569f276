#include "KyConfiguredArticleVariantRegistryProductProperties.h"

#include "KyPriceClass.h"
#include "KyProductTypeConfigRegistry.h"

KyConfiguredArticleVariantRegistryProductProperties::~KyConfiguredArticleVariantRegistryProductProperties() = default;

KyConfiguredArticleVariantList KyConfiguredArticleVariantRegistryProductProperties::variants(
    const KyArticleId &, const KyProductType &productType, const KyPriceClass &priceClass) const
{
    const KyProductTypeConfigRegistry *registry = KyProductTypeConfigRegistry::instance();
    const KyConfiguredArticleVariantList own = registry->variants(productType);
    if (!own.isEmpty())
        return own;
    return registry->variants(KyProductType::fromPriceClass(priceClass));
}
