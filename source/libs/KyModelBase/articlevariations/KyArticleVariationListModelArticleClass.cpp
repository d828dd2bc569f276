#include "KyArticleVariationListModelArticleClass.h"

KyArticleVariationListModelArticleClass::KyArticleVariationListModelArticleClass()
    : KyArticleVariationListModel(KyProductComparationCriterion(COMPARE_ARTICLE_CLASS))
{
}

bool KyArticleVariationListModelArticleClass::productsAreEqual(const KyArticle &a, const KyArticle &b) const
{
    return a == b;
}

KyArticleList KyArticleVariationListModelArticleClass::sortByOurCriterion(const KyArticleList &articles) const
{
    KyArticleList sorted = articles;
    sorted.sortBy(KyArticleList::ARTICLE_SORT_NAME, Qt::AscendingOrder);
    return sorted;
}

QString KyArticleVariationListModelArticleClass::text(int row) const
{
    return articleAt(row).name();
}
