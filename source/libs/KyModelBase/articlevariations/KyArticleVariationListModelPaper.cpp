#include "KyArticleVariationListModelPaper.h"

#include "KyPaperAndBinding.h"

#include <algorithm>

KyArticleVariationListModelPaper::KyArticleVariationListModelPaper()
    : KyArticleVariationListModel(
        KyProductComparationCriterionEnum(COMPARE_COVER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT))
{
}

bool KyArticleVariationListModelPaper::productsAreEqual(const KyArticle &a, const KyArticle &b) const
{
    return a.paperType() == b.paperType() && a.pageBinding() == b.pageBinding();
}

KyArticleList KyArticleVariationListModelPaper::sortByOurCriterion(const KyArticleList &articles) const
{
    KyArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), [](const KyArticle &a, const KyArticle &b) {
        return lessThanQString(humanReadablePaper(a), humanReadablePaper(b));
    });
    return sorted;
}

QString KyArticleVariationListModelPaper::text(int row) const
{
    return humanReadablePaper(articleAt(row));
}

QString KyArticleVariationListModelPaper::humanReadablePaper(const KyArticle &article)
{
    return article.paperAndBinding().describe();
}
