#include "KyAreaAbility.h"

template class KyEnumWrapper<KyAreaAbilityEnum>;

KyAreaAbility KyAreaAbility::build(const KyAreaType &type)
{
    switch (type.value()) {
    case KyAreaTypeImageArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x67BFFB));
    case KyAreaTypeImageBackgroundArea:
    case KyAreaTypeBackgroundArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x2498E0));
    case KyAreaTypeTextArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x6503FB));
    case KyAreaTypeCalendariumArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x21009B));
    case KyAreaTypeClipartArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x2503FF));
    case KyAreaTypeSpineLogoArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x204050));
    case KyAreaTypeSvgArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x2000FB));
    case KyAreaTypeQrCodeArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x2000E9));
    case KyAreaTypeSpineTextArea:
        return KyAreaAbility(KyAreaAbilityEnum(0x204010));
    case KyAreaTypeOsm:
        return KyAreaAbility(KyAreaAbilityEnum(0x6323FB));
    default:
        return KyAreaAbility(KyAreaAbilityEnum(KyAreaAbilityCreateArea | KyAreaAbilityRemove | KyAreaAbilityCopy));
    }
}

KyAreaAbility KyAreaAbility::build(bool border, bool shadow)
{
    KyAreaAbility result;
    result.setBit(KyAreaAbilityHaveBorder, border);
    result.setBit(KyAreaAbilityHaveShadow, shadow);
    return result;
}

bool KyAreaAbility::could(const KyAreaType &type, const KyAreaAbility &ability)
{
    return build(type).matches(ability);
}

KyAreaAbility KyAreaAbility::inverted() const
{
    return KyAreaAbility(KyAreaAbilityEnum(value() ^ KyAreaAbilityAll));
}

bool KyAreaAbility::resizable() const
{
    return matches(KyAreaAbilityEnum(KyAreaAbilityResizeProportional | KyAreaAbilityResizeAntiProportional));
}

bool KyAreaAbility::resizeOnlyProportional() const
{
    return matches(KyAreaAbilityResizeProportional) && !matches(KyAreaAbilityResizeAntiProportional);
}

bool KyAreaAbility::resizeProportional() const
{
    return containsAll(KyAreaAbilityEnum(KyAreaAbilityResizeProportional | KyAreaAbilityResizeKeepProportion));
}

void KyAreaAbility::fillTable(Table *table) const
{
    table->insert(QStringLiteral("ABILITY_NONE"), KyAreaAbilityNone);
    table->insert(QStringLiteral("ABILITY_RESIZE_PROPORTIONAL"), KyAreaAbilityResizeProportional);
    table->insert(QStringLiteral("ABILITY_RESIZE_ANTI_PROPORTIONAL"), KyAreaAbilityResizeAntiProportional);
    table->insert(QStringLiteral("ABILITY_RESIZE_KEEP_PROPORTION"), KyAreaAbilityResizeKeepProportion);
    table->insert(QStringLiteral("ABILITY_MOVE"), KyAreaAbilityMove);
    table->insert(QStringLiteral("ABILITY_ROTATE"), KyAreaAbilityRotate);
    table->insert(QStringLiteral("ABILITY_CREATE_AREA"), KyAreaAbilityCreateArea);
    table->insert(QStringLiteral("ABILITY_REMOVE"), KyAreaAbilityRemove);
    table->insert(QStringLiteral("ABILITY_COPY"), KyAreaAbilityCopy);
    table->insert(QStringLiteral("ABILITY_HAVE_BORDER"), KyAreaAbilityHaveBorder);
    table->insert(QStringLiteral("ABILITY_HAVE_SHADOW"), KyAreaAbilityHaveShadow);
    table->insert(QStringLiteral("ABILITY_ALLOWS_CONTENT_SWAP"), KyAreaAbilityAllowsContentSwap);
    table->insert(QStringLiteral("ABILITY_ABO"), KyAreaAbilityAbo);
    table->insert(QStringLiteral("ABILITY_RAK"), KyAreaAbilityRak);
    table->insert(QStringLiteral("ABILITY_HAVE_PASSEPARTOUT"), KyAreaAbilityHavePassepartout);
    table->insert(QStringLiteral("ABILITY_IS_NAILED_TO_SPINE"), KyAreaAbilityIsNailedToSpine);
    table->insert(QStringLiteral("ABILITY_ROTATE_CONTENT"), KyAreaAbilityRotateContent);
    table->insert(QStringLiteral("ABILITY_HAVE_TRANSPARENCY"), KyAreaAbilityHaveTransparency);
    table->insert(QStringLiteral("ABILITY_HAVE_SHAPE"), KyAreaAbilityHaveShape);
    table->insert(QStringLiteral("ABILITY_HAVE_SPOT_COLOR"), KyAreaAbilityHaveSpotColor);
    table->insert(QStringLiteral("ABILITY_ENABLE_CONTENT_CHANGE"), KyAreaAbilityEnableContentChange);
    table->insert(QStringLiteral("ABILITY_HAVE_TEXTART"), KyAreaAbilityHaveTextArt);
}
