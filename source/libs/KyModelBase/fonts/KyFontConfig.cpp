#include "KyFontConfig.h"

namespace {
const QString node = QStringLiteral("fonttester");
} // namespace

KyFontConfig::KyFontConfig()
    : KyXMLConfig(KyResourceFile(KyResourceFileConfiguration), true)
{
}

QString KyFontConfig::defaultSpotColorFontFallback() const
{
    return getAttributeOfNode(node, QStringLiteral("defaultSpotColorFontFallback"), QStringLiteral("Arezzo"));
}

bool KyFontConfig::onlyPretestedFontsAllowed() const
{
    return getBoolAttributeOfNode(node, QStringLiteral("onlyPretestedFontsAllowed"), false);
}

bool KyFontConfig::readSupportedSpotColorFontsFromMerrowinFolder() const
{
    return getBoolAttributeOfNode(node, QStringLiteral("spotColorFontsFromResourceFolder"), true);
}

bool KyFontConfig::testNewFonts() const
{
    return getBoolAttributeOfNode(node, QStringLiteral("testNewFonts"), false);
}
