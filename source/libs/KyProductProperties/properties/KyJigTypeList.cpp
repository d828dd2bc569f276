#include "KyJigTypeList.h"

KyJigTypeList KyJigTypeList::allElementTypes()
{
    static const KyJigTypeList types(QList<KyJigType>{
        KyJigTypeUnknown, KyJigTypeBackground, KyJigTypeClipart, KyJigTypeContent, KyJigTypeLayout,
        KyJigTypePassepartout, KyJigTypeTheme, KyJigTypeStylesV2});
    return types;
}

KyJigTypeList KyJigTypeList::allDownloadableElementTypes()
{
    static const KyJigTypeList types(QList<KyJigType>{
        KyJigTypeBackground, KyJigTypeClipart, KyJigTypeContent, KyJigTypePassepartout, KyJigTypeTheme,
        KyJigTypeStylesV2, KyJigTypeLayout});
    return types;
}
