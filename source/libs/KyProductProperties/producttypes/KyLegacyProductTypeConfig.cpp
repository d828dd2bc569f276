#include "KyLegacyProductTypeConfig.h"

#include "KyLegacyProductTypeConfigRegistry.h"

KyLegacyProductTypeConfig::KyLegacyProductTypeConfig() = default;

KyLegacyProductTypeConfig::~KyLegacyProductTypeConfig() = default;

KyProductType KyLegacyProductTypeConfig::replacedByProduct(const KyProductType &productType) const
{
    return description(productType)->replacedByProduct();
}

const KyProductTypeDescription *KyLegacyProductTypeConfig::description(const KyProductType &productType) const
{
    return KyLegacyProductTypeConfigRegistry::instance()->description(productType);
}
