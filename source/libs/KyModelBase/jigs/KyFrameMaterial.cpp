#include "KyFrameMaterial.h"

#include "KyXMLParser.h"

template class KyEnumWrapper<KyFrameMaterialEnum>;

namespace {
constexpr qint64 posterStripBits = qint64(0xFFF) << 32;
constexpr qint64 uprightBits = KyFrameMaterialPosterStripWhiteUpright100 | KyFrameMaterialPosterStripWhiteUpright200
    | KyFrameMaterialPosterStripBlackUpright100 | KyFrameMaterialPosterStripBlackUpright200
    | KyFrameMaterialPosterStripOakUpright100 | KyFrameMaterialPosterStripOakUpright200;
} // namespace

KyFrameMaterial KyFrameMaterial::fromXml(const QDomNamedNodeMap &attributes)
{
    return KyFrameMaterial(KyXMLParser::attribute(attributes, QStringLiteral("material"), QStringLiteral("none")));
}

bool KyFrameMaterial::isRemoveItem() const
{
    return isNull();
}

bool KyFrameMaterial::isPosterStrip() const
{
    return matches(KyFrameMaterialEnum(posterStripBits));
}

bool KyFrameMaterial::isUpright() const
{
    return matches(KyFrameMaterialEnum(uprightBits));
}

void KyFrameMaterial::fillTable(Table *table) const
{
    const struct
    {
        const char *keyword;
        KyFrameMaterialEnum value;
    } keywords[] = {
        {"wood_pine", KyFrameMaterialWoodPine},
        {"classic_black", KyFrameMaterialClassicBlack},
        {"classic_white", KyFrameMaterialClassicWhite},
        {"walnut", KyFrameMaterialWalnut},
        {"gold_green", KyFrameMaterialGoldGreen},
        {"metal_black", KyFrameMaterialMetalBlack},
        {"metal_silver", KyFrameMaterialMetalSilver},
        {"metal_copper", KyFrameMaterialMetalCopper},
        {"metal_gold", KyFrameMaterialMetalGold},
        {"driftwood_dark", KyFrameMaterialDriftwoodDark},
        {"precious_silver", KyFrameMaterialPreciousSilver},
        {"plastic_black", KyFrameMaterialPlasticBlack},
        {"plastic_white", KyFrameMaterialPlasticWhite},
        // The oak finishes came later and took the free high bits.
        {"oak", KyFrameMaterialOak},
        {"oak_wide", KyFrameMaterialOakWide},
        {"art_black", KyFrameMaterialArtBlack},
        {"art_gold", KyFrameMaterialArtGold},
        {"art_silver", KyFrameMaterialArtSilver},
        {"colour_blue", KyFrameMaterialColourBlue},
        {"colour_creme", KyFrameMaterialColourCreme},
        {"colour_red", KyFrameMaterialColourRed},
        {"nature_black", KyFrameMaterialNatureBlack},
        {"nature_blue", KyFrameMaterialNatureBlue},
        {"nature_green", KyFrameMaterialNatureGreen},
        {"nature_pine", KyFrameMaterialNaturePine},
        {"nature_red_beech", KyFrameMaterialNatureRedBeech},
        {"gallery_blue", KyFrameMaterialGalleryBlue},
        {"gallery_bronze", KyFrameMaterialGalleryBronze},
        {"gallery_creme", KyFrameMaterialGalleryCreme},
        {"gallery_gold", KyFrameMaterialGalleryGold},
        {"gallery_nature", KyFrameMaterialGalleryNature},
        {"gallery_silver_gold", KyFrameMaterialGallerySilverGold},
        {"gallery_silver", KyFrameMaterialGallerySilver},
        {"gallery_yellow", KyFrameMaterialGalleryYellow},
        {"poster_strip_white_100", KyFrameMaterialPosterStripWhite100},
        {"poster_strip_white_200", KyFrameMaterialPosterStripWhite200},
        {"poster_strip_white_upright_100", KyFrameMaterialPosterStripWhiteUpright100},
        {"poster_strip_white_upright_200", KyFrameMaterialPosterStripWhiteUpright200},
        {"poster_strip_black_100", KyFrameMaterialPosterStripBlack100},
        {"poster_strip_black_200", KyFrameMaterialPosterStripBlack200},
        {"poster_strip_black_upright_100", KyFrameMaterialPosterStripBlackUpright100},
        {"poster_strip_black_upright_200", KyFrameMaterialPosterStripBlackUpright200},
        {"poster_strip_oak_100", KyFrameMaterialPosterStripOak100},
        {"poster_strip_oak_200", KyFrameMaterialPosterStripOak200},
        {"poster_strip_oak_upright_100", KyFrameMaterialPosterStripOakUpright100},
        {"poster_strip_oak_upright_200", KyFrameMaterialPosterStripOakUpright200},
        {"calendar_strip_203", KyFrameMaterialCalendarStrip203},
        {"calendar_strip_210", KyFrameMaterialCalendarStrip210},
        {"calendar_strip_297", KyFrameMaterialCalendarStrip297},
        {"calendar_strip_305", KyFrameMaterialCalendarStrip305},
        {"calendar_strip_406", KyFrameMaterialCalendarStrip406},
        {"calendar_strip_420", KyFrameMaterialCalendarStrip420},
        {"wooden_display", KyFrameMaterialWoodenDisplay},
        {"wooden_display_panorama", KyFrameMaterialWoodenDisplayPanorama},
    };
    for (const auto &entry : keywords)
        table->insert(QString::fromLatin1(entry.keyword), entry.value);
    table->setDefaultValue(KyFrameMaterialNone);
}
