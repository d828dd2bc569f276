#include "KyDesignElementKeyMapOrderTxt.h"

// The order text has no field for spot colours or design-style variants.
KyDesignElementKeyMapOrderTxt::KyDesignElementKeyMapOrderTxt()
{
    insert(KyJigTypeBackground, PROPERTY_KEY_ID, QStringLiteral("background"));
    insert(KyJigTypeBackground, PROPERTY_KEY_HUE, QStringLiteral("hue"));
    insert(KyJigTypeBackground, PROPERTY_KEY_FADING, QStringLiteral("fading"));
    insert(KyJigTypeLayout, PROPERTY_KEY_ID, QStringLiteral("layout"));
    insert(KyJigTypeLayout, PROPERTY_KEY_MODIFIED, QStringLiteral("modified"));
    insert(KyJigTypeClipart, PROPERTY_KEY_ID, QStringLiteral("clipart"));
    insert(KyJigTypePassepartout, PROPERTY_KEY_ID, QStringLiteral("passepartout"));
    insert(KyJigTypeStylesV2, PROPERTY_KEY_ID, QStringLiteral("style"));
    insert(KyJigTypeContent, PROPERTY_KEY_ID, QStringLiteral("template"));
    insert(KyJigTypeTheme, PROPERTY_KEY_ID, QStringLiteral("theme"));
    insert(KyJigTypeContent, PROPERTY_KEY_VARIANT, QStringLiteral("variant"));
    insert(KyJigTypeContent, PROPERTY_KEY_STYLESHEET, QStringLiteral("stylesheet"));
}
