#pragma once

#include "KyPage.h"
#include "kymodel_export.h"

// Inner pages, empty pages and card sides: numbered by their place among the
// document's normal pages and the article's production numbering.
class KYMODEL_EXPORT KyPageRegular : public KyPage
{
    Q_OBJECT

public:
    KyPageRegular(KyModel *model, const KyPageType &type);

    bool isFrontCover(const KyPageType &types) const override;
    bool isBackCover(const KyPageType &types) const override;
    bool isSpine(const KyPageType &types) const override;
    bool isSpecialCover() const override;
    bool isNullSpine() const override;
    // -1 when the production numbering has no entry for the page (no
    // document, or a page outside the normal pages of a coverless product).
    int orderPageNumber() const override;

protected:
    bool hasVisiblePageNumber() const override;
    unsigned int logicalPageCount4PageSize() const override;
    int createSceneIndex(int n) const override;
    KyPageType validPageTypes() const override;
};
