#pragma once

#include "KyEnumWrapper.h"
#include "kymodel_export.h"

// What a rendering of areas, pages or spreads includes and how it is made.
enum KyRenderingRuleEnum : qint64 {
    RENDER_NONE = 0,
    RENDER_TextAntialiasing = 2,
    RENDER_NoSpellCheckUnderline = 128,
    RENDER_ForceOutlineText = 256,
    RENDER_GRID = 512,
    RENDER_EMPTY_PLACEHOLDERS = 1024,
    RENDER_HELP_RECTS = 2048,
    RENDER_AREAS = 4096,
    RENDER_HIGHEST_QUALITY = 8192,
    RENDER_NO_SURROUNDING = 16384,
    RENDER_SPOT_COLOR_ONLY = 32768,
    RENDER_IMMEDIATELY = 65536,
    RENDER_WITH_BLEEDMARGIN = 131072,
    RENDER_DEFAULT_TEXT = 262144,
    RENDER_THUMBNAIL = 524288,
    RENDER_NO_ANTIALIASING = 1048576,
    RENDER_TEXT_ONLY = 2097152,
    RENDER_IGNORE_IMAGE_FX = 4194304,
    RENDER_WARNINGS = 8388608,
    RENDER_WITH_CURSOR = 16777216,
    // Area images come from the graphics-item cache instead of being drawn anew.
    RENDER_IMAGES_WITH_ITEMCACHE = 33554432,
    RENDER_FORCE_BORDERS = 67108864,
    RENDER_FORCE_SHADOWS = 134217728,
    RENDER_PLACEHOLDERS_OPAQUE = 268435456,
    RENDER_SVG_ONLY = 536870912,
    RENDER_GEO_MAP_HINT = 0x40000000LL,
    RENDER_SMART_GUIDES = 0x80000000LL,
    RENDER_SUBTITLES = 0x100000000LL,
};

extern template class KYMODEL_EXPORT KyEnumWrapper<KyRenderingRuleEnum>;

class KYMODEL_EXPORT KyRenderingRule : public KyEnumWrapper<KyRenderingRuleEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyRenderingRule, KyRenderingRuleEnum)

protected:
    void fillTable(Table *table) const override;
};
