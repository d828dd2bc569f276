#include "KyArticleVariationListModelFactory.h"

#include "KyArticleVariationListModelArticleClass.h"
#include "KyArticleVariationListModelBinding.h"
#include "KyArticleVariationListModelEasyOrVario.h"
#include "KyArticleVariationListModelOneOrTwoSided.h"
#include "KyArticleVariationListModelPaper.h"
#include "KyArticleVariationListModelPieceCount.h"
#include "KyArticleVariationListModelSpaceMagnitude.h"

KyArticleVariationListModelFactory::~KyArticleVariationListModelFactory() = default;

std::unique_ptr<KyArticleVariationListModel>
KyArticleVariationListModelFactory::createModel(const KyArticle &article,
                                                const KyProductComparationCriterion &criterion) const
{
    std::unique_ptr<KyArticleVariationListModel> model = buildModel(criterion);
    if (model)
        model->setArticle(article);
    return model;
}

std::unique_ptr<KyArticleVariationListModel>
KyArticleVariationListModelFactory::buildModel(const KyProductComparationCriterion &criterion) const
{
    switch (int(criterion.value())) {
    case COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_PAGE_COUNT:
        return std::make_unique<KyArticleVariationListModelSpaceMagnitude>();
    case COMPARE_COVER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT:
        return std::make_unique<KyArticleVariationListModelPaper>();
    case COMPARE_PAPER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT:
        return std::make_unique<KyArticleVariationListModelBinding>();
    case COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT_OR_TENFOLD:
        return std::make_unique<KyArticleVariationListModelEasyOrVario>();
    case COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_SIZE | COMPARE_PAGE_COUNT_OR_DOUBLE:
        return std::make_unique<KyArticleVariationListModelOneOrTwoSided>();
    case COMPARE_PIECE_COUNT:
        return std::make_unique<KyArticleVariationListModelPieceCount>();
    case COMPARE_ARTICLE_CLASS:
        return std::make_unique<KyArticleVariationListModelArticleClass>();
    default:
        return nullptr;
    }
}
