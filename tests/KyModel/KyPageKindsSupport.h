#pragma once

#include "KyPageNormalCover.h"
#include "KyPageRegular.h"
#include "KyPageSlipcaseCover.h"
#include "KyPageList.h"

#include <initializer_list>

namespace KyPageKindsSupport {

// The page kind the page factory would choose for the type: slipcase pages,
// other covers, and regular pages for the rest.
inline KyPage *newPageOfKind(KyModel *model, KyPageTypeEnum type)
{
    const KyPageType pageType(type);
    if (pageType.matches(KyPageType(KyPageTypeSlipcasePages)))
        return new KyPageSlipcaseCover(model, pageType);
    if (pageType.matches(KyPageType(KyPageTypeCover)))
        return new KyPageNormalCover(model, pageType);
    return new KyPageRegular(model, pageType);
}

inline KyPageList newPagesOfKind(KyModel *model, std::initializer_list<KyPageTypeEnum> types)
{
    KyPageList pages;
    for (KyPageTypeEnum type : types)
        pages.append(newPageOfKind(model, type));
    return pages;
}

} // namespace KyPageKindsSupport
