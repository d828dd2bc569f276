#pragma once

#include "KyProductTypeConfigRegistryAbstract.h"
#include "KySingleton.h"
#include "kyproductproperties_export.h"

// The descriptions of the product types on offer: the writable products
// folder first, so that an updated file there wins over the installed one.
// Created and loaded on first use of instance().
class KYPRODUCTPROPERTIES_EXPORT KyProductTypeConfigRegistry : public KyProductTypeConfigRegistryAbstract,
                                                               public KySingleton<KyProductTypeConfigRegistry>
{
    friend class KySingleton<KyProductTypeConfigRegistry>;

protected:
    KyProductTypeConfigRegistry();

    QList<QDir> supervisedDirs() const override;
};
