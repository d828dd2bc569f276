#pragma once

#include "KyOrderId.h"
#include "kyproductbase_export.h"

#include <QList>
#include <QString>

class KYPRODUCTBASE_EXPORT KyOrderIdList : public QList<KyOrderId>
{
public:
    using QList<KyOrderId>::QList;

    // The valid ids, comma-separated; ids without an order are left out.
    QString toString() const;
};
