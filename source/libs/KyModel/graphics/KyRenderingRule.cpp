#include "KyRenderingRule.h"

template class KyEnumWrapper<KyRenderingRuleEnum>;

void KyRenderingRule::fillTable(Table *table) const
{
    table->insert(QStringLiteral("RENDER_NONE"), RENDER_NONE);
    table->insert(QStringLiteral("RENDER_TextAntialiasing"), RENDER_TextAntialiasing);
    table->insert(QStringLiteral("RENDER_NoSpellCheckUnderline"), RENDER_NoSpellCheckUnderline);
    table->insert(QStringLiteral("RENDER_ForceOutlineText"), RENDER_ForceOutlineText);
    table->insert(QStringLiteral("RENDER_GRID"), RENDER_GRID);
    table->insert(QStringLiteral("RENDER_EMPTY_PLACEHOLDERS"), RENDER_EMPTY_PLACEHOLDERS);
    table->insert(QStringLiteral("RENDER_HELP_RECTS"), RENDER_HELP_RECTS);
    table->insert(QStringLiteral("RENDER_AREAS"), RENDER_AREAS);
    table->insert(QStringLiteral("RENDER_HIGHEST_QUALITY"), RENDER_HIGHEST_QUALITY);
    table->insert(QStringLiteral("RENDER_NO_SURROUNDING"), RENDER_NO_SURROUNDING);
    table->insert(QStringLiteral("RENDER_SPOT_COLOR_ONLY"), RENDER_SPOT_COLOR_ONLY);
    table->insert(QStringLiteral("RENDER_IMMEDIATELY"), RENDER_IMMEDIATELY);
    table->insert(QStringLiteral("RENDER_WITH_BLEEDMARGIN"), RENDER_WITH_BLEEDMARGIN);
    table->insert(QStringLiteral("RENDER_DEFAULT_TEXT"), RENDER_DEFAULT_TEXT);
    table->insert(QStringLiteral("RENDER_THUMBNAIL"), RENDER_THUMBNAIL);
    table->insert(QStringLiteral("RENDER_NO_ANTIALIASING"), RENDER_NO_ANTIALIASING);
    table->insert(QStringLiteral("RENDER_TEXT_ONLY"), RENDER_TEXT_ONLY);
    table->insert(QStringLiteral("RENDER_IGNORE_IMAGE_FX"), RENDER_IGNORE_IMAGE_FX);
    table->insert(QStringLiteral("RENDER_WARNINGS"), RENDER_WARNINGS);
    table->insert(QStringLiteral("RENDER_WITH_CURSOR"), RENDER_WITH_CURSOR);
    table->insert(QStringLiteral("RENDER_IMAGES_WITH_ITEMCACHE"), RENDER_IMAGES_WITH_ITEMCACHE);
    table->insert(QStringLiteral("RENDER_FORCE_BORDERS"), RENDER_FORCE_BORDERS);
    table->insert(QStringLiteral("RENDER_FORCE_SHADOWS"), RENDER_FORCE_SHADOWS);
    table->insert(QStringLiteral("RENDER_PLACEHOLDERS_OPAQUE"), RENDER_PLACEHOLDERS_OPAQUE);
    table->insert(QStringLiteral("RENDER_SVG_ONLY"), RENDER_SVG_ONLY);
    table->insert(QStringLiteral("RENDER_GEO_MAP_HINT"), RENDER_GEO_MAP_HINT);
    table->insert(QStringLiteral("RENDER_SMART_GUIDES"), RENDER_SMART_GUIDES);
    table->insert(QStringLiteral("RENDER_SUBTITLES"), RENDER_SUBTITLES);
}
