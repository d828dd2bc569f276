#pragma once

#include "KyInitializerAbstract.h"
#include "kyproductproperties_export.h"

// Start-up of the product-properties library: registers the product-type
// registry as the product checker of its kind, which reads every
// product-type file.
class KYPRODUCTPROPERTIES_EXPORT KyProductPropertiesInitializer : public KyInitializerAbstract
{
public:
    KyProductPropertiesInitializer();
    ~KyProductPropertiesInitializer() override;

    void setup(KyInitializerOption options) override;
    void teardown() override;

    // Built while the library is loaded, which registers it with the base
    // library's initialiser.
    static KyProductPropertiesInitializer me;
};
