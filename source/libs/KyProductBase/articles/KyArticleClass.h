#pragma once

#include "KyEnumWrapper.h"
#include "KyShippingGroupId.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QDomElement>
#include <QString>
#include <QVariant>

// Classes of orderable articles: product families, order fees and add-ons.
// Several values are groups of bits; bits 29 and 30 are add-on classes the
// catalogue knows but that have no keyword.
enum KyArticleClassEnum : qint64 {
    KyArticleClassNone = 0x0,
    KyArticleClassBook = 0x1,
    KyArticleClassNormalCalendar = 0x2,
    KyArticleClassAgenda = 0x4,
    KyArticleClassCalendar = 0x6,
    KyArticleClassCard = 0x8,
    KyArticleClassDeko = 0x10,
    KyArticleClassCanvas = 0x20,
    KyArticleClassArtPrint = 0x40,
    KyArticleClassSimpleGift = 0x80,
    KyArticleClassAdventCalendar = 0x100,
    KyArticleClassPlayingCard = 0x200,
    KyArticleClassDoublePage = 0x400,
    KyArticleClassPictureBox = 0x800,
    KyArticleClassNatureBundle = 0x1000,
    KyArticleClassPuzzle = 0x2000,
    KyArticleClassGift = 0x3FC0,
    KyArticleClassSlipcase = 0x4000,
    KyArticleClassPrintfun = 0x7FFF,
    KyArticleClassFoto = 0x8000,
    KyArticleClassPremiumFoto = 0x10000,
    KyArticleClassPosterFoto = 0x20000,
    KyArticleClassPhoto = 0x38000,
    KyArticleClassArticle = 0x3FFFF,
    KyArticleClassExpressFee = 0x40000,
    KyArticleClassTransferFee = 0x80000,
    KyArticleClassPaymentFee = 0x100000,
    KyArticleClassShipmentMethodFee = 0x200000,
    KyArticleClassFee = 0x3C0000,
    KyArticleClassPagePackageAddOn = 0x400000,
    KyArticleClassSpotColorAddOn = 0x800000,
    KyArticleClassVideoAddOn = 0x1000000,
    KyArticleClassDesignAddOn = 0x2000000,
    KyArticleClassLocrMapAddOn = 0x4000000,
    KyArticleClassFrameAddOn = 0x8000000,
    KyArticleClassFrameConstruction = 0x10000000,
    KyArticleClassAddOnBit29 = 0x20000000,
    KyArticleClassAddOnBit30 = 0x40000000,
    KyArticleClassWallholderAddOn = 0x80000000,
    KyArticleClassEnvelopeAddOn = 0x100000000,
    KyArticleClassMattCoverAddOn = 0x200000000,
    KyArticleClassGiftBoxAddOn = 0x400000000,
    KyArticleClassGiftWrapAddOn = 0x800000000,
    KyArticleClassFlyLeafColor = 0x1000000000,
    KyArticleClassAddOn = 0x7FFFC00000,
    KyArticleClassPreAssembled = 0x8000000000,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyArticleClassEnum>;

class KYPRODUCTBASE_EXPORT KyArticleClass : public KyEnumWrapper<KyArticleClassEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyArticleClass, KyArticleClassEnum)

    // A photo-print class.
    bool canModifyABK() const;
    // The largest quantity of the article in one order: 1 for articles that
    // make sense only once per product, else the largest 32-bit int.
    int maxAmount() const;
    // Only the three single photo-print classes have a shipping group.
    KyShippingGroupId shippingGroup() const;
    static KyArticleClass createFromShippingGroupId(const KyShippingGroupId &group);
    // The order of add-on lines in the shopping cart.
    static bool lessThanShopCart(KyArticleClassEnum first, KyArticleClassEnum second);

    QString toHumanReadable() const;
    QString toPHProjectCategory() const;
    // A page name of the start screen, or the integer 1 for classes that
    // have no page of their own.
    QVariant toStartPageId() const;
    // One "type" child per bit; the whole printfun group is written as none.
    void toTemplates2Format(QDomElement &parent) const;

protected:
    void fillTable(Table *table) const override;
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyArticleClass &articleClass);
