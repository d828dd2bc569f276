#include "KyPageRegular.h"

#include "KyArticle.h"
#include "KyModel.h"
#include "KyPageNumberConfig.h"

KyPageRegular::KyPageRegular(KyModel *model, const KyPageType &type)
    : KyPage(model, type)
{
}

bool KyPageRegular::isFrontCover(const KyPageType &) const
{
    return false;
}

bool KyPageRegular::isBackCover(const KyPageType &) const
{
    return false;
}

bool KyPageRegular::isSpine(const KyPageType &) const
{
    return false;
}

bool KyPageRegular::isSpecialCover() const
{
    return false;
}

bool KyPageRegular::isNullSpine() const
{
    return false;
}

int KyPageRegular::orderPageNumber() const
{
    const KyModel *document = model();
    if (!document)
        return -1;
    // The cover, when there is one, takes the first production number.
    const bool hasCover = document->firstPageOfType(KyPageType(KyPageTypeCover)) != nullptr;
    const int normalPages = int(document->countNormalPages());
    const QList<int> numbering = article().productionNumberingList(hasCover ? normalPages + 1 : normalPages);
    const int position = hasCover ? visiblePageNumber() : visiblePageNumber() - 1;
    // An empty page or card side of a coverless product has no place in the
    // numbering; value() answers -1 instead of reading before the list.
    return numbering.value(position, -1);
}

bool KyPageRegular::hasVisiblePageNumber() const
{
    return model() && isType(KyPageType(KyPageTypeNormalPage)) && pageNumberConfig().pageNumberPosition() != 0;
}

unsigned int KyPageRegular::logicalPageCount4PageSize() const
{
    return model() ? model()->minPages() : 0;
}

int KyPageRegular::createSceneIndex(int n) const
{
    return n / 2 + 1;
}

KyPageType KyPageRegular::validPageTypes() const
{
    return KyPageType(KyPageTypeEnum(KyPageTypeCardFront | KyPageTypeCardBack | KyPageTypeNormalPage
                                     | KyPageTypeEmptyPage | KyPageTypeAdvDoorBack));
}
