#pragma once

#include "kyapm_export.h"
#include "KyAPMPriceKey.h"
#include "KySingleton.h"

#include <QList>

// Ordering facts of the installed catalogue.
class KYAPM_EXPORT KyOrderingDetails : public KySingleton<KyOrderingDetails>
{
    friend class KySingleton<KyOrderingDetails>;

public:
    // The catalogue's price keys in the order the catalogue lists them: the
    // order in which a project looks for a price list it can be ordered in.
    QList<KyAPMPriceKey> availablePriceKeys() const;
    // The page count the catalogue suggests for a new book; 0 for none.
    unsigned defaultSellingPages() const;

protected:
    KyOrderingDetails();
    ~KyOrderingDetails();
};
