#pragma once

#include "KyArticleVariationListModel.h"

// Offers the sizes of an article with the same cover, paper and page count.
class KYMODELBASE_EXPORT KyArticleVariationListModelSpaceMagnitude : public KyArticleVariationListModel
{
    Q_OBJECT

public:
    KyArticleVariationListModelSpaceMagnitude();

protected:
    bool productsAreEqual(const KyArticle &a, const KyArticle &b) const override;
    KyArticleList sortByOurCriterion(const KyArticleList &articles) const override;
    QString text(int row) const override;

    // The size class's name, except for slim calendars, whose size classes
    // do not tell them apart: those show their measures.
    static QString humanReadableSize(const KyArticle &article);
    static bool useSpaceMagnitudeForVisibleText(const KyArticle &article);
    static QString visibleSizeDescription(const KyArticle &article);
};
