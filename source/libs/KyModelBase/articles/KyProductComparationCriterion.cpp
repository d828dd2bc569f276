#include "KyProductComparationCriterion.h"

template class KyEnumWrapper<KyProductComparationCriterionEnum>;

void KyProductComparationCriterion::fillTable(Table *table) const
{
    table->insert(QStringLiteral("cover_type"), COMPARE_COVER_TYPE);
    table->insert(QStringLiteral("paper_type"), COMPARE_PAPER_TYPE);
    table->insert(QStringLiteral("size"), COMPARE_SIZE);
    table->insert(QStringLiteral("page_count"), COMPARE_PAGE_COUNT);
    table->insert(QStringLiteral("page_count_or_tenfold"), COMPARE_PAGE_COUNT_OR_TENFOLD);
    table->insert(QStringLiteral("page_count_or_double"), COMPARE_PAGE_COUNT_OR_DOUBLE);
    table->insert(QStringLiteral("piece_count"), COMPARE_PIECE_COUNT);
    table->insert(QStringLiteral("article_class"), COMPARE_ARTICLE_CLASS);
    table->setDefaultValue(KyProductComparationCriterionNone);
}
