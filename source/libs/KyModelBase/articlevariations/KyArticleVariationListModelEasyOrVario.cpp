#include "KyArticleVariationListModelEasyOrVario.h"

#include <algorithm>

KyArticleVariationListModelEasyOrVario::KyArticleVariationListModelEasyOrVario()
    : KyArticleVariationListModel(KyProductComparationCriterionEnum(COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE
                                                                    | COMPARE_SIZE | COMPARE_PAGE_COUNT_OR_TENFOLD))
{
}

bool KyArticleVariationListModelEasyOrVario::productsAreEqual(const KyArticle &a, const KyArticle &b) const
{
    return a.isVarioCard() == b.isVarioCard();
}

KyArticleList KyArticleVariationListModelEasyOrVario::sortByOurCriterion(const KyArticleList &articles) const
{
    KyArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QString KyArticleVariationListModelEasyOrVario::text(int row) const
{
    return articleAt(row).isEasyCard() ? tr("Easy (10 gleiche)") : tr("Vario (10 unterschiedliche)");
}
