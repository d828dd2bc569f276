#pragma once

#include "KyArticleVariationListModel.h"

// Offers printing on one side or on both.
class KYMODELBASE_EXPORT KyArticleVariationListModelOneOrTwoSided : public KyArticleVariationListModel
{
    Q_OBJECT

public:
    KyArticleVariationListModelOneOrTwoSided();

protected:
    bool productsAreEqual(const KyArticle &a, const KyArticle &b) const override;
    KyArticleList sortByOurCriterion(const KyArticleList &articles) const override;
    QString text(int row) const override;
};
