#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QDomNamedNodeMap>

// Finish of the frame a wall-decor product is shown in; one bit per finish.
// 0 is "no frame", the item that removes a frame.
enum KyFrameMaterialEnum : qint64 {
    KyFrameMaterialNone = 0,
    KyFrameMaterialWoodPine = qint64(1) << 0,
    KyFrameMaterialClassicBlack = qint64(1) << 1,
    KyFrameMaterialClassicWhite = qint64(1) << 2,
    KyFrameMaterialWalnut = qint64(1) << 3,
    KyFrameMaterialGoldGreen = qint64(1) << 4,
    KyFrameMaterialMetalBlack = qint64(1) << 5,
    KyFrameMaterialMetalSilver = qint64(1) << 6,
    KyFrameMaterialMetalCopper = qint64(1) << 7,
    KyFrameMaterialMetalGold = qint64(1) << 8,
    KyFrameMaterialDriftwoodDark = qint64(1) << 9,
    KyFrameMaterialPreciousSilver = qint64(1) << 10,
    KyFrameMaterialPlasticBlack = qint64(1) << 11,
    KyFrameMaterialPlasticWhite = qint64(1) << 12,
    KyFrameMaterialArtBlack = qint64(1) << 13,
    KyFrameMaterialArtGold = qint64(1) << 14,
    KyFrameMaterialArtSilver = qint64(1) << 15,
    KyFrameMaterialColourBlue = qint64(1) << 16,
    KyFrameMaterialColourCreme = qint64(1) << 17,
    KyFrameMaterialColourRed = qint64(1) << 18,
    KyFrameMaterialNatureBlack = qint64(1) << 19,
    KyFrameMaterialNatureBlue = qint64(1) << 20,
    KyFrameMaterialNatureGreen = qint64(1) << 21,
    KyFrameMaterialNaturePine = qint64(1) << 22,
    KyFrameMaterialNatureRedBeech = qint64(1) << 23,
    KyFrameMaterialGalleryBlue = qint64(1) << 24,
    KyFrameMaterialGalleryBronze = qint64(1) << 25,
    KyFrameMaterialGalleryCreme = qint64(1) << 26,
    KyFrameMaterialGalleryGold = qint64(1) << 27,
    KyFrameMaterialGalleryNature = qint64(1) << 28,
    KyFrameMaterialGallerySilverGold = qint64(1) << 29,
    KyFrameMaterialGallerySilver = qint64(1) << 30,
    KyFrameMaterialGalleryYellow = qint64(1) << 31,
    KyFrameMaterialPosterStripWhite100 = qint64(1) << 32,
    KyFrameMaterialPosterStripWhite200 = qint64(1) << 33,
    KyFrameMaterialPosterStripWhiteUpright100 = qint64(1) << 34,
    KyFrameMaterialPosterStripWhiteUpright200 = qint64(1) << 35,
    KyFrameMaterialPosterStripBlack100 = qint64(1) << 36,
    KyFrameMaterialPosterStripBlack200 = qint64(1) << 37,
    KyFrameMaterialPosterStripBlackUpright100 = qint64(1) << 38,
    KyFrameMaterialPosterStripBlackUpright200 = qint64(1) << 39,
    KyFrameMaterialPosterStripOak100 = qint64(1) << 40,
    KyFrameMaterialPosterStripOak200 = qint64(1) << 41,
    KyFrameMaterialPosterStripOakUpright100 = qint64(1) << 42,
    KyFrameMaterialPosterStripOakUpright200 = qint64(1) << 43,
    KyFrameMaterialOak = qint64(1) << 44,
    KyFrameMaterialOakWide = qint64(1) << 45,
    KyFrameMaterialCalendarStrip203 = qint64(1) << 46,
    KyFrameMaterialCalendarStrip210 = qint64(1) << 47,
    KyFrameMaterialCalendarStrip297 = qint64(1) << 48,
    KyFrameMaterialCalendarStrip305 = qint64(1) << 49,
    KyFrameMaterialCalendarStrip406 = qint64(1) << 50,
    KyFrameMaterialCalendarStrip420 = qint64(1) << 51,
    KyFrameMaterialWoodenDisplay = qint64(1) << 52,
    KyFrameMaterialWoodenDisplayPanorama = qint64(1) << 53,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyFrameMaterialEnum>;

// There is no keyword for 0: "none", like any unknown word, decodes to it.
class KYMODELBASE_EXPORT KyFrameMaterial : public KyEnumWrapper<KyFrameMaterialEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFrameMaterial, KyFrameMaterialEnum)

    // The attribute "material"; a missing one is "none".
    static KyFrameMaterial fromXml(const QDomNamedNodeMap &attributes);

    bool isRemoveItem() const;
    bool isPosterStrip() const;
    bool isUpright() const;

protected:
    void fillTable(Table *table) const override;
};
