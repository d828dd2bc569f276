#pragma once

#include "KyProductTypeConfigRegistryAbstract.h"
#include "KySingleton.h"
#include "kyproductproperties_export.h"

// The descriptions of withdrawn product types, kept so that their projects
// can still be opened and moved on. Not a product checker of the process:
// nothing withdrawn is offered.
class KYPRODUCTPROPERTIES_EXPORT KyLegacyProductTypeConfigRegistry
    : public KyProductTypeConfigRegistryAbstract,
      public KySingleton<KyLegacyProductTypeConfigRegistry>
{
    friend class KySingleton<KyLegacyProductTypeConfigRegistry>;

protected:
    KyLegacyProductTypeConfigRegistry();

    // The installed resource folder "products/legacy".
    QList<QDir> supervisedDirs() const override;
};
