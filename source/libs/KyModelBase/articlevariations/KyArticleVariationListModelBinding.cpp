#include "KyArticleVariationListModelBinding.h"

#include <algorithm>

KyArticleVariationListModelBinding::KyArticleVariationListModelBinding()
    : KyArticleVariationListModel(
        KyProductComparationCriterionEnum(COMPARE_PAPER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT))
{
}

bool KyArticleVariationListModelBinding::productsAreEqual(const KyArticle &a, const KyArticle &b) const
{
    return a.coverType() == b.coverType();
}

KyArticleList KyArticleVariationListModelBinding::sortByOurCriterion(const KyArticleList &articles) const
{
    KyArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), lessThanBinding);
    return sorted;
}

QString KyArticleVariationListModelBinding::text(int row) const
{
    return humanReadableCover(articleAt(row));
}

QString KyArticleVariationListModelBinding::humanReadableCover(const KyArticle &article)
{
    return article.humanReadableCover();
}

bool KyArticleVariationListModelBinding::lessThanBinding(const KyArticle &a, const KyArticle &b)
{
    return lessThanQString(humanReadableCover(a), humanReadableCover(b));
}
