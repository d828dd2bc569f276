#pragma once

#include "KyArticleVariationListModel.h"

// Offers the numbers of pieces in which an article comes.
class KYMODELBASE_EXPORT KyArticleVariationListModelPieceCount : public KyArticleVariationListModel
{
    Q_OBJECT

public:
    KyArticleVariationListModelPieceCount();

protected:
    bool productsAreEqual(const KyArticle &a, const KyArticle &b) const override;
    KyArticleList sortByOurCriterion(const KyArticleList &articles) const override;
    QString text(int row) const override;

    // Picture boxes and nature bundles count their pieces as pages.
    static int productCount(const KyArticle &article);
    static bool lessPiecesThan(const KyArticle &a, const KyArticle &b);
    static QString humanReadablePieces(const KyArticle &article);
};
