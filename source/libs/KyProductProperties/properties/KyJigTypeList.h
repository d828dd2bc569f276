#pragma once

#include "KyJigType.h"
#include "kyproductproperties_export.h"

#include <QList>

class KYPRODUCTPROPERTIES_EXPORT KyJigTypeList : public QList<KyJigType>
{
public:
    KyJigTypeList() = default;
    KyJigTypeList(const QList<KyJigType> &other) : QList<KyJigType>(other) {}

    // The general catalogue of kinds, beginning with "unknown".
    static KyJigTypeList allElementTypes();
    // Layout comes last.
    static KyJigTypeList allDownloadableElementTypes();
};
