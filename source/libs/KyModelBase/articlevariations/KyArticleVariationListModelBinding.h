#pragma once

#include "KyArticleVariationListModel.h"

// Offers the covers of an article with the same paper, size and page count.
class KYMODELBASE_EXPORT KyArticleVariationListModelBinding : public KyArticleVariationListModel
{
    Q_OBJECT

public:
    KyArticleVariationListModelBinding();

protected:
    bool productsAreEqual(const KyArticle &a, const KyArticle &b) const override;
    KyArticleList sortByOurCriterion(const KyArticleList &articles) const override;
    QString text(int row) const override;

    static QString humanReadableCover(const KyArticle &article);
    static bool lessThanBinding(const KyArticle &a, const KyArticle &b);
};
