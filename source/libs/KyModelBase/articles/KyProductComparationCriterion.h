#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

// What two articles must share, beyond their class, orientation and page
// layout, to count as compatible (KyArticle::isCompatible); a bit set.
enum KyProductComparationCriterionEnum : qint32 {
    KyProductComparationCriterionNone = 0,
    COMPARE_COVER_TYPE = 0x1,
    COMPARE_PAPER_TYPE = 0x2,
    COMPARE_SIZE = 0x4,
    // Decides the page-count question alone, whatever the two bits below say.
    COMPARE_PAGE_COUNT = 0x8,
    COMPARE_PAGE_COUNT_OR_TENFOLD = 0x10,
    // Ignored when COMPARE_PAGE_COUNT_OR_TENFOLD is set.
    COMPARE_PAGE_COUNT_OR_DOUBLE = 0x20,
    // These two add no condition; they mark the variation model that varies
    // the piece count or the article class.
    COMPARE_PIECE_COUNT = 0x40,
    COMPARE_ARTICLE_CLASS = 0x80,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyProductComparationCriterionEnum>;

class KYMODELBASE_EXPORT KyProductComparationCriterion : public KyEnumWrapper<KyProductComparationCriterionEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyProductComparationCriterion, KyProductComparationCriterionEnum)

protected:
    void fillTable(Table *table) const override;
};
