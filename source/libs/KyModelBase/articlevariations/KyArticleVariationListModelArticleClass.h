#pragma once

#include "KyArticleVariationListModel.h"

// Offers every compatible article by name.
class KYMODELBASE_EXPORT KyArticleVariationListModelArticleClass : public KyArticleVariationListModel
{
    Q_OBJECT

public:
    KyArticleVariationListModelArticleClass();

protected:
    bool productsAreEqual(const KyArticle &a, const KyArticle &b) const override;
    KyArticleList sortByOurCriterion(const KyArticleList &articles) const override;
    QString text(int row) const override;
};
