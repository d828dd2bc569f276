#pragma once

#include "kycore_export.h"

#include <QString>

class KYCORE_EXPORT KyStringHelper
{
public:
    KyStringHelper() = delete;

    // Product names sort as people read them: "Fotobuch 9" before
    // "Fotobuch 10", the numbers inside a name compared by value.
    static bool numberAwareProductNameLessThan(const QString &first, const QString &second);
};
