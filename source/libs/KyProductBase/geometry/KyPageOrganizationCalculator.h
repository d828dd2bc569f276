#pragma once

#include "KyPageCountOrganization.h"
#include "KyProductType.h"
#include "kyproductbase_export.h"

// Works out the page-count organization of a product type. The library that
// knows the product types provides it; see KyPageOrganizationManager.
class KYPRODUCTBASE_EXPORT KyPageOrganizationCalculator
{
public:
    virtual ~KyPageOrganizationCalculator();
    virtual KyPageCountOrganization calculate(const KyProductType &productType) = 0;
};
