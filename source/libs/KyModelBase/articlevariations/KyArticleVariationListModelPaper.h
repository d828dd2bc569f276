#pragma once

#include "KyArticleVariationListModel.h"

// Offers the papers, with their bindings, of an article with the same cover,
// size and page count.
class KYMODELBASE_EXPORT KyArticleVariationListModelPaper : public KyArticleVariationListModel
{
    Q_OBJECT

public:
    KyArticleVariationListModelPaper();

protected:
    bool productsAreEqual(const KyArticle &a, const KyArticle &b) const override;
    KyArticleList sortByOurCriterion(const KyArticleList &articles) const override;
    QString text(int row) const override;

    static QString humanReadablePaper(const KyArticle &article);
};
