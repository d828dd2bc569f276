#include "KySpotColor.h"

#include <algorithm>

template class KyEnumWrapper<KySpotColorEnum>;

const QString KySpotColor::ATTRIBUTE_NAME = QStringLiteral("spotColor");
const QString KySpotColor::ATTRIBUTE_NAME_APPLY = QStringLiteral("applySpotColor");

bool KySpotColor::isInk() const
{
    return matches(KySpotColorSilverInk);
}

bool KySpotColor::containsInk(const QList<KySpotColor> &spotColors)
{
    return std::any_of(spotColors.cbegin(), spotColors.cend(),
                       [](const KySpotColor &spotColor) { return spotColor.isInk(); });
}

void KySpotColor::fillTable(Table *table) const
{
    // The keywords double as the suffix of design-element feature tags
    // ("feature-refinement-gold-foil").
    table->insert(QStringLiteral("none"), KySpotColorNone);
    table->insert(QStringLiteral("digital-embossing"), KySpotColorEffectVarnish);
    table->insert(QStringLiteral("gold-foil"), KySpotColorGold);
    table->insert(QStringLiteral("silver-foil"), KySpotColorSilver);
    table->insert(QStringLiteral("rose-foil"), KySpotColorRoseGold);
    table->insert(QStringLiteral("silver-ink"), KySpotColorSilverInk);
    table->setDefaultValue(KySpotColorNone);
}
