#include "KyArticleVariationListModelOneOrTwoSided.h"

#include <algorithm>

KyArticleVariationListModelOneOrTwoSided::KyArticleVariationListModelOneOrTwoSided()
    : KyArticleVariationListModel(KyProductComparationCriterionEnum(COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE
                                                                    | COMPARE_SIZE | COMPARE_PAGE_COUNT_OR_DOUBLE))
{
}

bool KyArticleVariationListModelOneOrTwoSided::productsAreEqual(const KyArticle &a, const KyArticle &b) const
{
    return a.isTwoSided() == b.isTwoSided();
}

KyArticleList KyArticleVariationListModelOneOrTwoSided::sortByOurCriterion(const KyArticleList &articles) const
{
    KyArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QString KyArticleVariationListModelOneOrTwoSided::text(int row) const
{
    return articleAt(row).isTwoSided() ? tr("Zweiseitig") : tr("Einseitig");
}
