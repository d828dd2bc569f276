#include "KyImageBackgroundPosition.h"

template class KyEnumWrapper<KyImageBackgroundPositionEnum>;

KyImageBackgroundPosition::KyImageBackgroundPosition(const KyPageAlignment &alignment, bool spansSpread)
    : KyEnumWrapper<KyImageBackgroundPositionEnum>(detectPosition(alignment, spansSpread))
{
}

KyImageBackgroundPositionEnum KyImageBackgroundPosition::detectPosition(const KyPageAlignment &alignment,
                                                                        bool spansSpread)
{
    if (spansSpread)
        return KyImageBackgroundPositionBundle;
    switch (alignment.value()) {
    case KyPageAlignmentLeft:
    case KyPageAlignmentTop:
        return KyImageBackgroundPositionLeftOrTop;
    case KyPageAlignmentRight:
    case KyPageAlignmentBottom:
        return KyImageBackgroundPositionRightOrBottom;
    default:
        return KyImageBackgroundPositionBundle;
    }
}

void KyImageBackgroundPosition::fillTable(Table *table) const
{
    table->insert(QStringLiteral("LEFT_OR_TOP"), KyImageBackgroundPositionLeftOrTop);
    table->insert(QStringLiteral("RIGHT_OR_BOTTOM"), KyImageBackgroundPositionRightOrBottom);
    table->insert(QStringLiteral("CENTER_OR_SPINE"), KyImageBackgroundPositionCenterOrSpine);
    table->insert(QStringLiteral("BUNDLE"), KyImageBackgroundPositionBundle);
    table->setDefaultValue(KyImageBackgroundPositionBundle);
}
