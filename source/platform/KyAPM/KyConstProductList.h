#pragma once

#include "kyapm_export.h"

#include <QList>

class KyProductAbstract;
class KyProductList;

// Read-only view of catalogue products, as in KyProductList.
class KYAPM_EXPORT KyConstProductList : public QList<const KyProductAbstract *>
{
public:
    KyConstProductList() = default;
    KyConstProductList(const KyProductList &products);
};
