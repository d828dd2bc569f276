#pragma once

#include "KyArticleVariationListModel.h"

// Offers a card set of ten equal cards or of ten different ones.
class KYMODELBASE_EXPORT KyArticleVariationListModelEasyOrVario : public KyArticleVariationListModel
{
    Q_OBJECT

public:
    KyArticleVariationListModelEasyOrVario();

protected:
    bool productsAreEqual(const KyArticle &a, const KyArticle &b) const override;
    KyArticleList sortByOurCriterion(const KyArticleList &articles) const override;
    QString text(int row) const override;
};
