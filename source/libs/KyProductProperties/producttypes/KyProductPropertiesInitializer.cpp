#include "KyProductPropertiesInitializer.h"

#include "KyProductCheckerRegistry.h"
#include "KyProductTypeConfigRegistry.h"

KyProductPropertiesInitializer KyProductPropertiesInitializer::me;

// The base constructor registers the object with the base library.
KyProductPropertiesInitializer::KyProductPropertiesInitializer() = default;

KyProductPropertiesInitializer::~KyProductPropertiesInitializer() = default;

void KyProductPropertiesInitializer::setup(KyInitializerOption)
{
    KyProductCheckerRegistry::instance()->registerChecker(KyProductTypeConfigRegistry::instance());
}

void KyProductPropertiesInitializer::teardown()
{
}
