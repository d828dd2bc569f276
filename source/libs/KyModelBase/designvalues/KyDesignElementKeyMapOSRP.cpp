#include "KyDesignElementKeyMapOSRP.h"

// "variant" names both a design-style variant and a content-template
// variant; the kind tells the order server which one is meant.
KyDesignElementKeyMapOSRP::KyDesignElementKeyMapOSRP()
{
    insert(KyJigTypeBackground, PROPERTY_KEY_ID, QStringLiteral("background"));
    insert(KyJigTypeBackground, PROPERTY_KEY_HUE, QStringLiteral("hue"));
    insert(KyJigTypeBackground, PROPERTY_KEY_FADING, QStringLiteral("fading"));
    insert(KyJigTypeBackground, PROPERTY_KEY_SPOTCOLOR, QStringLiteral("spotcolor"));
    insert(KyJigTypeBackground, PROPERTY_KEY_SPOTID, QStringLiteral("spotid"));
    insert(KyJigTypeLayout, PROPERTY_KEY_ID, QStringLiteral("layout"));
    insert(KyJigTypeLayout, PROPERTY_KEY_MODIFIED, QStringLiteral("modified"));
    insert(KyJigTypeClipart, PROPERTY_KEY_ID, QStringLiteral("clipart"));
    insert(KyJigTypePassepartout, PROPERTY_KEY_ID, QStringLiteral("passepartout"));
    insert(KyJigTypeStylesV2, PROPERTY_KEY_ID, QStringLiteral("style"));
    insert(KyJigTypeStylesV2, PROPERTY_KEY_STYLE_VARIANT, QStringLiteral("variant"));
    insert(KyJigTypeContent, PROPERTY_KEY_ID, QStringLiteral("template"));
    insert(KyJigTypeTheme, PROPERTY_KEY_ID, QStringLiteral("theme"));
    insert(KyJigTypeContent, PROPERTY_KEY_VARIANT, QStringLiteral("variant"));
    insert(KyJigTypeContent, PROPERTY_KEY_STYLESHEET, QStringLiteral("stylesheet"));
}
