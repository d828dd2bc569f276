#include "KyPageType.h"

#include "KySpotColor.h"

template class KyEnumWrapper<KyPageTypeEnum>;

void KyPageType::expandToKeyword(const QString &keywords)
{
    *this |= KyPageType(keywords);
}

bool KyPageType::isValid() const
{
    return !isNull();
}

KyAcceptChangeRule KyPageType::acceptFotoRule() const
{
    switch (value()) {
    case KyPageTypeEmptyPage:
    case KyPageTypeCalendarCoverBack:
    case KyPageTypeCromoLinen:
    case KyPageTypeLeather:
        return KyAcceptChangeNothing;
    default:
        return KyAcceptChangeContent;
    }
}

KyAcceptChangeRule KyPageType::acceptTemplateRule() const
{
    switch (value()) {
    case KyPageTypeNone:
    case KyPageTypeEmptyPage:
    case KyPageTypeCalendarCoverBack:
        return KyAcceptChangeNothing;
    case KyPageTypeNormalPage:
    case KyPageTypeNormalCardFront:
    case KyPageTypeNormalCardBack:
    case KyPageTypeCalendarCoverFront:
        return KyAcceptChangeContent;
    default:
        return KyAcceptChangeEverything;
    }
}

int KyPageType::explicitOrderPageNumber() const
{
    switch (value()) {
    case KyPageTypeCalendarCoverFront:
    case KyPageTypeCalendarCoverBack:
    case KyPageTypeSlipcaseBackCover:
        return 1;
    case KyPageTypeSlipcaseSpine:
    case KyPageTypeSlipcaseFrontCover:
        return 2;
    default:
        return matches(KyPageTypeBookCover) ? 0 : -1;
    }
}

KyProductionRenderingRule KyPageType::productionRenderingRule() const
{
    switch (value()) {
    case KyPageTypeNormalPage:
    case KyPageTypeNormalCardFront:
    case KyPageTypeNormalCardBack:
    case KyPageTypeCalendarCoverFront:
    case KyPageTypeSlipcaseSpine:
    case KyPageTypeSlipcaseFrontCover:
    case KyPageTypeSlipcaseBackCover:
        return KyProductionRenderingPage;
    case KyPageTypeEmptyPage:
    case KyPageTypeCalendarCoverBack:
    case KyPageTypeSlipcaseEmptySpine:
        return KyProductionRenderingSkip;
    default:
        return KyProductionRenderingWithSpread;
    }
}

bool KyPageType::isSpotColorAllowed(const QList<KySpotColor> &available) const
{
    const bool embossing = available.contains(KySpotColor(KySpotColorEffectVarnish));
    const bool silverInk = available.contains(KySpotColor(KySpotColorSilverInk));
    if (matches(KyPageTypeEnum(KyPageTypeCromoLinen | KyPageTypeLeather)))
        return !embossing && !silverInk;
    return silverInk
        || matches(KyPageTypeEnum(KyPageTypeCardFront | KyPageTypeFullCover | KyPageTypeCromoLinen | KyPageTypeLeather));
}

void KyPageType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("fullcover"), KyPageTypeFullCover);
    table->insert(QStringLiteral("cover"), KyPageTypeCover);
    table->insert(QStringLiteral("spine"), KyPageTypeSpine);
    table->insert(QStringLiteral("emptypage"), KyPageTypeEmptyPage);
    table->insert(QStringLiteral("empty"), KyPageTypeEmptyPage);
    table->insert(QStringLiteral("normalpage"), KyPageTypeNormalPage);
    table->insert(QStringLiteral("normal"), KyPageTypeNormalPage);
    table->insert(QStringLiteral("content"), KyPageTypeNormalPage);
    table->insert(QStringLiteral("cardback"), KyPageTypeCardBack);
    table->insert(QStringLiteral("cardfront"), KyPageTypeCardFront);
    table->insert(QStringLiteral("normalcardback"), KyPageTypeNormalCardBack);
    table->insert(QStringLiteral("normalcardfront"), KyPageTypeNormalCardFront);
    table->insert(QStringLiteral("normaladvdoorback"), KyPageTypeNormalAdvDoorBack);
    table->insert(QStringLiteral("advdoorback"), KyPageTypeAdvDoorBack);
    table->insert(QStringLiteral("duplexcard"), KyPageTypeDuplexCard);
    table->insert(QStringLiteral("foldedduplexcard"), KyPageTypeFoldedDuplexCard);
    table->insert(QStringLiteral("artprints"), KyPageTypeArtPrints);
    table->insert(QStringLiteral("advwithdoorbackprint"), KyPageTypeAdvWithDoorBackPrint);
    table->insert(QStringLiteral("leather"), KyPageTypeLeather);
    table->insert(QStringLiteral("cromolinen"), KyPageTypeCromoLinen);
    table->insert(QStringLiteral("calendarcoverback"), KyPageTypeCalendarCoverBack);
    table->insert(QStringLiteral("calendarcoverfront"), KyPageTypeCalendarCoverFront);
    table->insert(QStringLiteral("calendercoverfront"), KyPageTypeCalendarCoverFront);
    table->insert(QStringLiteral("normalpages"), KyPageTypeNormalPages);
    table->insert(QStringLiteral("all"), KyPageTypeAll);
    table->insert(QStringLiteral("slipcasefrontcover"), KyPageTypeSlipcaseFrontCover);
    table->insert(QStringLiteral("slipcasebackcover"), KyPageTypeSlipcaseBackCover);
    table->insert(QStringLiteral("slipcasespine"), KyPageTypeSlipcaseSpine);
    table->insert(QStringLiteral("slipcaseemptyspine"), KyPageTypeSlipcaseEmptySpine);
    table->insert(QStringLiteral("slipcasesequence"), KyPageTypeSlipcaseSequence);
    table->insert(QStringLiteral("slipcasecover"), KyPageTypeSlipcaseCover);
    table->insert(QStringLiteral("slipcasepages"), KyPageTypeSlipcasePages);
    table->insert(QStringLiteral("kq38insertedfoto"), KyPageTypeInsertedFoto);
    table->setDefaultValue(KyPageTypeNone);
}
