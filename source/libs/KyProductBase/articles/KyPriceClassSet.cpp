#include "KyPriceClassSet.h"

#include "KyCatalogueCodes.h"

KyPriceClassSet::KyPriceClassSet(const KyPriceClass &priceClass)
{
    insert(priceClass);
}

KyPriceClassSet::KyPriceClassSet(const QStringList &codes)
{
    reserve(codes.size());
    for (const QString &code : codes)
        insert(KyPriceClass::create(code));
}

KyPriceClassSet::~KyPriceClassSet() = default;

QString KyPriceClassSet::toString() const
{
    QStringList codes;
    codes.reserve(size());
    for (const KyPriceClass &priceClass : *this)
        codes << priceClass.toString();
    return codes.join(QLatin1Char(','));
}

// The fixed groups are built on first use (function-local statics are
// initialised once, thread-safely) and handed out as cheap shared copies.

KyPriceClassSet KyPriceClassSet::bookGiftBoxes()
{
    static const KyPriceClassSet group(KyCatalogueCodes::bookGiftBoxCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::calendarGiftBoxes()
{
    static const KyPriceClassSet group(KyCatalogueCodes::calendarGiftBoxCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::calendarStrips()
{
    static const KyPriceClassSet group(KyCatalogueCodes::calendarStripCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::calendarStandPriceClasses()
{
    static const KyPriceClassSet group(KyCatalogueCodes::calendarStandCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::calendarFrameClasses()
{
    KyPriceClassSet result = calendarStrips();
    result.unite(calendarStandPriceClasses());
    return result;
}

KyPriceClassSet KyPriceClassSet::designPriceClasses()
{
    static const KyPriceClassSet group(KyCatalogueCodes::designStyleCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::envelops()
{
    static const KyPriceClassSet group(KyCatalogueCodes::envelopeCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::flyleafPriceClasses()
{
    static const KyPriceClassSet group(KyCatalogueCodes::flyleafCodes());
    return group;
}

KyPriceClass KyPriceClassSet::frameGlass()
{
    return KyPriceClass::create(KyCatalogueCodes::frameGlassCode());
}

KyPriceClass KyPriceClassSet::frameLamination()
{
    return KyPriceClass::create(KyCatalogueCodes::frameLaminationCode());
}

KyPriceClass KyPriceClassSet::framePassepartout()
{
    return KyPriceClass::create(KyCatalogueCodes::framePassepartoutCode());
}

KyPriceClassSet KyPriceClassSet::frameGlasses()
{
    KyPriceClassSet result(frameGlass());
    result.insert(frameLamination());
    return result;
}

KyPriceClassSet KyPriceClassSet::linenCoverPriceClasses()
{
    static const KyPriceClassSet group(KyCatalogueCodes::linenCoverCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::mattCoverPriceClasses()
{
    static const KyPriceClassSet group(KyCatalogueCodes::mattCoverCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::maps()
{
    static const KyPriceClassSet group(KyCatalogueCodes::mapCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::posterWoddenStrips()
{
    static const KyPriceClassSet group(KyCatalogueCodes::posterWoodenStripCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::spotColorGloss()
{
    static const KyPriceClassSet group(KyCatalogueCodes::spotColorGlossCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::spotColorGoldSilver()
{
    static const KyPriceClassSet group(KyCatalogueCodes::spotColorGoldSilverCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::spotColorSilverInk()
{
    // Silver ink is printed with the other inks and has no finish of its own to charge.
    static const KyPriceClassSet group{};
    return group;
}

KyPriceClassSet KyPriceClassSet::spotColorAll()
{
    KyPriceClassSet result = spotColorGloss();
    result.unite(spotColorGoldSilver());
    result.unite(spotColorSilverInk());
    return result;
}

KyPriceClassSet KyPriceClassSet::spotColorPriceClasses(const KySpotColor &spotColor)
{
    switch (spotColor.value()) {
    case KySpotColorEffectVarnish:
        return spotColorGloss();
    case KySpotColorGold:
    case KySpotColorSilver:
    case KySpotColorRoseGold:
        return spotColorGoldSilver();
    case KySpotColorSilverInk:
        return spotColorSilverInk();
    case KySpotColorNone:
        break;
    }
    return KyPriceClassSet();
}

KyPriceClassSet KyPriceClassSet::videoNames()
{
    static const KyPriceClassSet group(KyCatalogueCodes::videoCodes());
    return group;
}

KyPriceClassSet KyPriceClassSet::wallholderPriceClasses()
{
    static const KyPriceClassSet group(KyCatalogueCodes::wallholderCodes());
    return group;
}

QDebug operator<<(QDebug debug, const KyPriceClassSet &set)
{
    for (const KyPriceClass &priceClass : set)
        debug << priceClass;
    return debug;
}
