#include "KyLegacyProductTypeConfigRegistry.h"

#include "KyDirectoryConfig.h"

KyLegacyProductTypeConfigRegistry::KyLegacyProductTypeConfigRegistry()
{
    load();
}

QList<QDir> KyLegacyProductTypeConfigRegistry::supervisedDirs() const
{
    return {QDir(KyDirectoryConfig::instance()->resource(QStringLiteral("products/legacy"), false))};
}
