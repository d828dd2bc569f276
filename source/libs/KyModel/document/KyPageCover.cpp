#include "KyPageCover.h"

#include "KyArticle.h"
#include "KyCoverType.h"
#include "KyModel.h"

namespace {

constexpr KyPageTypeEnum kySpineKinds =
    KyPageTypeEnum(KyPageTypeSpine | KyPageTypeSlipcaseSpine | KyPageTypeSlipcaseEmptySpine);

} // namespace

KyPageCover::KyPageCover(KyModel *model, const KyPageType &type)
    : KyPage(model, type)
{
}

bool KyPageCover::isSpine(const KyPageType &types) const
{
    return isType(KyPageType(types.reducedTo(kySpineKinds)));
}

bool KyPageCover::isSpecialCover() const
{
    if (isType(KyPageType(KyPageTypeEnum(KyPageTypeCromoLinen | KyPageTypeLeather))))
        return true;
    return model() && isSpine(KyPageType(KyPageTypeCover))
        && article().hasCoverType(KyCoverType(KyCoverTypeEnum(KyCoverTypeCromoLinen | KyCoverTypeLeather)));
}

bool KyPageCover::isNullSpine() const
{
    if (!isType(KyPageType(KyPageTypeSpine)))
        return false;
    // Without a document there is no article, and so no cover with a spine.
    const bool realSpine = model()
        && article().hasCoverType(KyCoverType(KyCoverTypeEnum(KyCoverTypeHardcover | KyCoverTypeSoftcover
                                                              | KyCoverTypeCromoLinen | KyCoverTypeLeather)));
    return !realSpine;
}

int KyPageCover::orderPageNumber() const
{
    return type().explicitOrderPageNumber();
}

bool KyPageCover::hasVisiblePageNumber() const
{
    return false;
}

unsigned int KyPageCover::logicalPageCount4PageSize() const
{
    return model() ? model()->countNormalPages() : 0;
}

int KyPageCover::createSceneIndex(int) const
{
    return 0;
}
