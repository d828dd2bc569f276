#include "KyConstProductList.h"

#include "KyProductList.h"

KyConstProductList::KyConstProductList(const KyProductList &products)
{
    reserve(products.size());
    for (KyProductAbstract *product : products)
        append(product);
}
