#pragma once

#include "kyapm_export.h"

#include <QList>

class KyProductAbstract;

// Catalogue products in catalogue order. The catalogue owns them; the
// pointers stay valid until the next catalogue load.
class KYAPM_EXPORT KyProductList : public QList<KyProductAbstract *>
{
public:
    KyProductList() = default;
};
