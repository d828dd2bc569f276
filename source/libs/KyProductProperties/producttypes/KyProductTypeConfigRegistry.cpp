#include "KyProductTypeConfigRegistry.h"

#include "KyDirectoryConfig.h"

KyProductTypeConfigRegistry::KyProductTypeConfigRegistry()
{
    load();
}

QList<QDir> KyProductTypeConfigRegistry::supervisedDirs() const
{
    const KyDirectoryConfig *folders = KyDirectoryConfig::instance();
    return {QDir(folders->productsDir(true)), QDir(folders->productsDir(false))};
}
