#pragma once

// Which contents of a page go into a layout template built from it; callers
// pass combinations of the bits.
enum KyTemplateBuildingRules : int {
    TBR_NONE = 0,
    TBR_WITHOUT_FOTOS = 0x0004,
    TBR_WITHOUT_CLIPARTS = 0x0010,
    TBR_WITHOUT_TEXTS = 0x0040,
    TBR_WITHOUT_FOTO_BACKGROUNDS = 0x0080,
    TBR_WITHOUT_QRCODES = 0x0200,
    // Area descriptions keep the bleed as it is instead of correcting it.
    TBR_KEEP_BLEED = 0x0800,
    TBR_KEEP_Z_POSITION = 0x1000,
    TBR_STRICT_PAGE_AREAS = 0x2000,
    // Any of these lets an area beyond the first page be described relative
    // to the last page of its spread.
    TBR_MAY_NORMALIZE_TO_LAST_PAGE = 0x4FFF,
};

inline KyTemplateBuildingRules operator|(KyTemplateBuildingRules a, KyTemplateBuildingRules b)
{
    return KyTemplateBuildingRules(int(a) | int(b));
}
