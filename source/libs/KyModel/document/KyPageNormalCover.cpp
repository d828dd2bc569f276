#include "KyPageNormalCover.h"

#include "KyArticle.h"
#include "KyArticleClass.h"

KyPageNormalCover::KyPageNormalCover(KyModel *model, const KyPageType &type)
    : KyPageCover(model, type)
{
}

bool KyPageNormalCover::isFrontCover(const KyPageType &types) const
{
    if (!isType(types))
        return false;
    if (hasPageAlignment(KyPageAlignment(KyPageAlignmentEnum(KyPageAlignmentBottom | KyPageAlignmentRight))))
        return true;
    return model() && article().hasArticleClass(KyArticleClass(KyArticleClassCard));
}

bool KyPageNormalCover::isBackCover(const KyPageType &types) const
{
    return isType(types)
        && hasPageAlignment(KyPageAlignment(KyPageAlignmentEnum(KyPageAlignmentTop | KyPageAlignmentLeft)));
}

KyPageType KyPageNormalCover::validPageTypes() const
{
    return KyPageType(KyPageTypeEnum(KyPageTypeSpine | KyPageTypeFullCover | KyPageTypeCalendarCoverFront
                                     | KyPageTypeCalendarCoverBack | KyPageTypeCromoLinen | KyPageTypeLeather));
}
