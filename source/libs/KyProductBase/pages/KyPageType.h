#pragma once

#include "KyAcceptChangeRule.h"
#include "KyEnumWrapper.h"
#include "KyProductionRenderingRule.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class KySpotColor;

// The kinds of pages a product consists of. Single kinds are bits; the
// groups are keywords of their own for sets of kinds.
enum KyPageTypeEnum : qint32 {
    KyPageTypeNone = 0,
    KyPageTypeSpine = 0x1,
    KyPageTypeCardFront = 0x2,
    KyPageTypeCardBack = 0x4,
    KyPageTypeNormalPage = 0x8,
    KyPageTypeEmptyPage = 0x10,
    KyPageTypeFullCover = 0x20,
    KyPageTypeCalendarCoverFront = 0x40,
    KyPageTypeCalendarCoverBack = 0x80,
    KyPageTypeCromoLinen = 0x100,
    KyPageTypeLeather = 0x200,
    KyPageTypeAdvDoorBack = 0x400,
    // A bit of its own, not the group of normal pages.
    KyPageTypeNormalPages = 0x800,
    KyPageTypeDuplexCard = 0x1000,
    KyPageTypeFoldedDuplexCard = 0x2000,
    KyPageTypeArtPrints = 0x4000,
    KyPageTypeAdvWithDoorBackPrint = 0x8000,
    KyPageTypeSlipcaseSpine = 0x10000,
    KyPageTypeSlipcaseEmptySpine = 0x20000,
    KyPageTypeSlipcaseFrontCover = 0x40000,
    KyPageTypeSlipcaseBackCover = 0x80000,
    KyPageTypeSlipcaseSequence = 0x100000,

    KyPageTypeNormalCardFront = KyPageTypeNormalPage | KyPageTypeCardFront,
    KyPageTypeNormalCardBack = KyPageTypeNormalPage | KyPageTypeCardBack,
    KyPageTypeNormalAdvDoorBack = KyPageTypeNormalPage | KyPageTypeAdvDoorBack,
    // Cards with a photo inserted behind the cover.
    KyPageTypeInsertedFoto = KyPageTypeFullCover | KyPageTypeNormalPage,
    KyPageTypeSlipcaseCover = KyPageTypeSlipcaseFrontCover | KyPageTypeSlipcaseBackCover,
    KyPageTypeSlipcasePages = KyPageTypeSlipcaseCover | KyPageTypeSlipcaseSpine | KyPageTypeSlipcaseEmptySpine,
    // The book-cover parts that count as order page 0.
    KyPageTypeBookCover = KyPageTypeSpine | KyPageTypeFullCover | KyPageTypeCromoLinen | KyPageTypeLeather,
    KyPageTypeCover = KyPageTypeBookCover | KyPageTypeCalendarCoverFront | KyPageTypeCalendarCoverBack
        | KyPageTypeSlipcasePages,
    KyPageTypeAll = KyPageTypeCover | KyPageTypeNormalPage | KyPageTypeEmptyPage,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyPageTypeEnum>;

// The per-kind product rules look at the exact value: a combination of kinds
// falls to the rule for "any other" kind.
class KYPRODUCTBASE_EXPORT KyPageType : public KyEnumWrapper<KyPageTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyPageType)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyPageType, KyPageTypeEnum)

    // Adds the kinds named by the keywords.
    void expandToKeyword(const QString &keywords);

    bool isValid() const override;

    KyAcceptChangeRule acceptFotoRule() const;
    KyAcceptChangeRule acceptTemplateRule() const;
    // The fixed order page number of a calendar or slipcase cover part, 0 for
    // the book-cover parts, -1 for every other kind.
    int explicitOrderPageNumber() const;
    KyProductionRenderingRule productionRenderingRule() const;
    // Whether a spot-colour refinement may be used on a page of this kind,
    // given the spot colours the product offers.
    bool isSpotColorAllowed(const QList<KySpotColor> &available) const;

protected:
    void fillTable(Table *table) const override;
};
