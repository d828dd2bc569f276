#pragma once

#include "KyPageCover.h"
#include "kymodel_export.h"

// The pages of a slipcase: its front and back and the slipcase spine (or the
// empty spine of a case without one). The case's cover is taller than the
// book by twice the book's spine, since the case wraps around the book.
class KYMODEL_EXPORT KyPageSlipcaseCover : public KyPageCover
{
    Q_OBJECT

public:
    KyPageSlipcaseCover(KyModel *model, const KyPageType &type);

    bool isFrontCover(const KyPageType &types) const override;
    bool isBackCover(const KyPageType &types) const override;
    KyPageSizeSpec pageSizeSpec() const override;
    QList<QRectF> safetyRects(bool safety) const override;

protected:
    KyPageType validPageTypes() const override;
};
