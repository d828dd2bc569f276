#pragma once

#include "KyPageCover.h"
#include "kymodel_export.h"

// Covers of books, calendars and cards. Which half of the cover spread a page
// is follows from its alignment: the back cover lies left (or on top).
class KYMODEL_EXPORT KyPageNormalCover : public KyPageCover
{
    Q_OBJECT

public:
    KyPageNormalCover(KyModel *model, const KyPageType &type);

    // A card's cover is its front whatever its alignment.
    bool isFrontCover(const KyPageType &types) const override;
    bool isBackCover(const KyPageType &types) const override;

protected:
    KyPageType validPageTypes() const override;
};
