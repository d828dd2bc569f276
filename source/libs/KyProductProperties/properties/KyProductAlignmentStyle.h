#pragma once

#include "KyEnumWrapper.h"
#include "kyproductproperties_export.h"

#include <QString>

// How the pages of a product sit in relation to each other.
enum KyProductAlignmentStyleEnum : qint32 {
    KyProductAlignmentStyleNormal = 0,
    KyProductAlignmentStyleCard = 1,
    KyProductAlignmentStyleVarioCard = 2,
    KyProductAlignmentStyleCollegeBlock = 4,
    KyProductAlignmentStyleFotoAdventCalendar = 8,
};

extern template class KYPRODUCTPROPERTIES_EXPORT KyEnumWrapper<KyProductAlignmentStyleEnum>;

class KYPRODUCTPROPERTIES_EXPORT KyProductAlignmentStyle : public KyEnumWrapper<KyProductAlignmentStyleEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyProductAlignmentStyle, KyProductAlignmentStyleEnum)
    ~KyProductAlignmentStyle() override;

    // Only the three single-page styles on their own; a combination is a
    // style of its own and lays out spreads.
    bool hasOnlySinglePages() const;
    // Adds every style named in the comma-separated keywords.
    void expandToKeyword(const QString &keywords);

protected:
    void fillTable(Table *table) const override;
};
