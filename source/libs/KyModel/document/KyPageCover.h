#pragma once

#include "KyPage.h"
#include "kymodel_export.h"

// Cover parts and spines: numbered by their type, sized by the document's
// count of normal pages so that the spine grows with the book.
class KYMODEL_EXPORT KyPageCover : public KyPage
{
    Q_OBJECT

public:
    KyPageCover(KyModel *model, const KyPageType &type);

    bool isFrontCover(const KyPageType &types) const override = 0;
    bool isBackCover(const KyPageType &types) const override = 0;
    // The set is reduced to the spine kinds first.
    bool isSpine(const KyPageType &types) const override;
    // Linen and leather covers, and the spine of a product with such a cover.
    bool isSpecialCover() const override;
    // A spine page of a product that has no real spine.
    bool isNullSpine() const override;
    int orderPageNumber() const override;

protected:
    bool hasVisiblePageNumber() const override;
    unsigned int logicalPageCount4PageSize() const override;
    int createSceneIndex(int n) const override;
    KyPageType validPageTypes() const override = 0;
};
