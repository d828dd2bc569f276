#pragma once

#include "KyAPMPriceKey.h"
#include "KyArticle.h"
#include "KyArticleVariants.h"
#include "KyMoney.h"
#include "KyOrderStatistic.h"
#include "KyPriceClass.h"
#include "KyPriceClassSet.h"
#include "KySpotColor.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

// Prices one project: the product, extra page packages, the fly leaf, bought
// design content, map and video areas, the spot-colour finish and premium
// design styles. Derived classes say what the project contains; everything
// else is recomputed from those answers on each call.
//
// A component whose article has no price under the key adds nothing to any
// total and shows no bill row: an unpriced article is not a free one, and
// the catalogue's invalid amount must not spoil a sum.
class KYMODELBASE_EXPORT KyAbstractPriceCalculator
{
    Q_DECLARE_TR_FUNCTIONS(KyAbstractPriceCalculator)

public:
    KyAbstractPriceCalculator() = default;
    KyAbstractPriceCalculator(const KyAbstractPriceCalculator &) = default;
    KyAbstractPriceCalculator &operator=(const KyAbstractPriceCalculator &) = default;
    virtual ~KyAbstractPriceCalculator();

    // Per price class of bought design content, how often the project uses it.
    virtual QMap<KyPriceClass, int> boughtAdditionalContent() const = 0;
    virtual int countGeoMapAreas() const = 0;
    virtual int countVideoAreas() const = 0;
    virtual int countPages() const = 0;
    // Empty when none was chosen.
    virtual KyPriceClass videoAddOn() const = 0;
    // Empty when none was chosen.
    virtual KyPriceClass spotColorAddOn() const = 0;
    virtual KyArticle article() const = 0;
    virtual KyPriceClass flyLeafAddOn() const = 0;
    virtual KyArticleVariants flyLeafVariant() const = 0;
    virtual KyPriceClassSet designStyleAddOns() const = 0;

    KyOrderStatistic boughtTemplates() const;
    KyOrderStatistic boughtDesignStyleSupplements() const;
    KyOrderStatistic boughtMapAreas() const;
    KyOrderStatistic boughtPagePackages() const;
    KyOrderStatistic boughtSpotColor() const;
    KyOrderStatistic boughtVideoAreas() const;

    int countPagePackages() const;
    int countAdditionalContents() const;

    // Without a key, each price is asked under defaultPriceKey.
    KyMoney priceOfProduct(const KyAPMPriceKey &priceKey) const;
    KyMoney priceOfProduct() const;
    KyMoney priceOfPagePackages(const KyAPMPriceKey &priceKey) const;
    KyMoney priceOfPagePackages() const;
    KyMoney priceOfContents(const KyAPMPriceKey &priceKey) const;
    KyMoney priceOfContents() const;
    KyMoney priceOfGeoMapAreas(const KyAPMPriceKey &priceKey) const;
    KyMoney priceOfGeoMapAreas() const;
    KyMoney priceOfVideoAreas(const KyAPMPriceKey &priceKey) const;
    KyMoney priceOfVideoAreas() const;
    KyMoney priceOfSpotColor(const KyAPMPriceKey &priceKey) const;
    KyMoney priceOfSpotColor() const;
    // The main article's add-on for that colour, once.
    KyMoney priceOfSpotColor(const KySpotColor &spotColor, const KyAPMPriceKey &priceKey) const;
    KyMoney priceOfSpotColor(const KySpotColor &spotColor) const;
    // Unlike findAddOn, a design style without its own dependent article
    // is not looked for among the bought content.
    KyMoney priceOfDesignStyle(const KyAPMPriceKey &priceKey) const;
    // Zero for a fly-leaf variant that is not accountable.
    KyMoney priceOfFlyLeaf(const KyAPMPriceKey &priceKey) const;
    // Everything but the design-style supplements.
    KyMoney unitPrice(const KyAPMPriceKey &priceKey) const;
    // Under the first key the project can be ordered with, as the bill.
    KyMoney unitPrice() const;

    // The main article's add-on of the price class, else the one it offers
    // among the price classes of the bought content.
    KyArticle findAddOn(const KyPriceClass &priceClass) const;
    // Whether the catalogue would bill the project under the key.
    bool isOrderable(const KyAPMPriceKey &priceKey) const;

    // The HTML bill for the product dialogs; pagePackageLabel names one
    // extra-page package.
    QString createBillText(const QString &pagePackageLabel) const;

protected:
    // The catalogue's current price key.
    virtual KyAPMPriceKey defaultPriceKey() const;

    // Without a chosen video add-on, the cheapest the article offers.
    KyArticle findVideoAddOn() const;
    // defaultPriceKey when the project can be ordered under it, else the
    // first orderable key of the catalogue; invalid when there is none.
    KyAPMPriceKey findOrderablePriceKey() const;
    // Cheap content (codes starting with "1") is billed once per three
    // uses; a calendar frame once however often it is used.
    QMap<KyPriceClass, int> correctedAdditionalContent() const;

    // One row of the bill: label, then count, amount and an asterisk. Empty
    // for a zero amount or one without a price.
    static QString priceLine(const QString &label, const KyMoney &money, int count, bool bold);
    QString priceLinesForContent(const KyAPMPriceKey &priceKey) const;
};
