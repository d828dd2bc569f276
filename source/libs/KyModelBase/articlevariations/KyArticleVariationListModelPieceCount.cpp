#include "KyArticleVariationListModelPieceCount.h"

#include <algorithm>

namespace {
const KyArticleClass kPiecesAsPages(KyArticleClassEnum(KyArticleClassPictureBox | KyArticleClassNatureBundle));
} // namespace

KyArticleVariationListModelPieceCount::KyArticleVariationListModelPieceCount()
    : KyArticleVariationListModel(KyProductComparationCriterion(COMPARE_PIECE_COUNT))
{
}

bool KyArticleVariationListModelPieceCount::productsAreEqual(const KyArticle &a, const KyArticle &b) const
{
    return productCount(a) == productCount(b);
}

KyArticleList KyArticleVariationListModelPieceCount::sortByOurCriterion(const KyArticleList &articles) const
{
    KyArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), lessPiecesThan);
    return sorted;
}

QString KyArticleVariationListModelPieceCount::text(int row) const
{
    return humanReadablePieces(articleAt(row));
}

int KyArticleVariationListModelPieceCount::productCount(const KyArticle &article)
{
    if (article.hasArticleClass(kPiecesAsPages))
        return int(article.minPages());
    return article.productCount();
}

bool KyArticleVariationListModelPieceCount::lessPiecesThan(const KyArticle &a, const KyArticle &b)
{
    return productCount(a) < productCount(b);
}

QString KyArticleVariationListModelPieceCount::humanReadablePieces(const KyArticle &article)
{
    if (article.hasArticleClass(kPiecesAsPages))
        return article.editorName();
    return tr("%1 Stück").arg(article.productCount());
}
