#pragma once

#include "KyArticle.h"
#include "KyArticleVariationListModel.h"
#include "KyProductComparationCriterion.h"
#include "kymodelbase_export.h"

#include <memory>

// Makes the variation model that belongs to a comparison criterion.
class KYMODELBASE_EXPORT KyArticleVariationListModelFactory
{
public:
    virtual ~KyArticleVariationListModelFactory();

    // The model, already showing the article; null for a criterion no model
    // is made for.
    std::unique_ptr<KyArticleVariationListModel> createModel(const KyArticle &article,
                                                             const KyProductComparationCriterion &criterion) const;

protected:
    // Without an article yet; null for a criterion no model is made for.
    virtual std::unique_ptr<KyArticleVariationListModel>
    buildModel(const KyProductComparationCriterion &criterion) const;
};
