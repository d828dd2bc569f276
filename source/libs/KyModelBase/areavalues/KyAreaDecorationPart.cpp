#include "KyAreaDecorationPart.h"

#include <utility>

template class KyEnumWrapper<KyAreaDecorationPartEnum>;

namespace {

const std::pair<KyAreaDecorationPartEnum, KyAreaAbilityEnum> kGuardedParts[] = {
    {KyAreaDecorationPartBorder, KyAreaAbilityHaveBorder},
    {KyAreaDecorationPartShadow, KyAreaAbilityHaveShadow},
    {KyAreaDecorationPartAlpha, KyAreaAbilityHaveTransparency},
    {KyAreaDecorationPartSpotColor, KyAreaAbilityHaveSpotColor},
    {KyAreaDecorationPartCorner, KyAreaAbilityHaveShape},
    {KyAreaDecorationPartTextArt, KyAreaAbilityHaveTextArt},
};

} // namespace

KyAreaDecorationPart::KyAreaDecorationPart(const KyAreaAbility &ability)
    : KyEnumWrapper<KyAreaDecorationPartEnum>(associatedPart(ability))
{
}

KyAreaAbility KyAreaDecorationPart::associatedAbility() const
{
    for (const auto &guarded : kGuardedParts) {
        if (value() == guarded.first)
            return KyAreaAbility(guarded.second);
    }
    return KyAreaAbility(KyAreaAbilityNone);
}

KyAreaDecorationPart KyAreaDecorationPart::associatedPart(const KyAreaAbility &ability)
{
    KyAreaDecorationPart result;
    for (const auto &guarded : kGuardedParts) {
        if (ability.containsAll(guarded.second))
            result |= guarded.first;
    }
    return result;
}

QSet<KyAreaDecorationPartEnum> KyAreaDecorationPart::allDecorationParts()
{
    return KyAreaDecorationPart(KyAreaDecorationPartAll).splitToBits();
}

void KyAreaDecorationPart::fillTable(Table *table) const
{
    table->insert(QString(), KyAreaDecorationPartNone);
    table->insert(QStringLiteral("decorationBorder"), KyAreaDecorationPartBorder);
    table->insert(QStringLiteral("decorationShadow"), KyAreaDecorationPartShadow);
    table->insert(QStringLiteral("decorationAlpha"), KyAreaDecorationPartAlpha);
    table->insert(QStringLiteral("decorationSpotColor"), KyAreaDecorationPartSpotColor);
    table->insert(QStringLiteral("decorationCorner"), KyAreaDecorationPartCorner);
    table->insert(QStringLiteral("decorationTextArt"), KyAreaDecorationPartTextArt);
    table->insert(QStringLiteral("decorationFrameBounds"), KyAreaDecorationPartFrameBounds);
}
