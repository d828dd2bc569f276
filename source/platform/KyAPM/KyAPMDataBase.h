#pragma once

#include "kyapm_export.h"
#include "KyAPMPriceKey.h"
#include "KyArticleClass.h"
#include "KyArticleId.h"
#include "KyConstProductList.h"
#include "KyExpressKey.h"
#include "KyPriceClass.h"
#include "KyProductList.h"
#include "KyProductType.h"
#include "KyShippingGroupId.h"
#include "KySingleton.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class KyProductAbstract;

// The article catalogue.
//
// Catalogue file format:
//
//   <catalogue defaultSellingPages="26">
//     <priceKey name="partner"/>
//     <priceKey name="shop"/>
//     <article id="1001" name="Fotobuch A4 Hardcover" productType="book_a4_hardcover"
//              class="book" priceClass="book_a4" family="book_a4" shippingGroup="1"
//              orderable="true" orderableViaPOS="false" expressable="false"
//              orderTxtHead="FB_A4_HC" editorName="...">
//       <price key="shop">29.99 EUR</price>
//       <price key="partner" regular="27.99 EUR">24.99 EUR</price>
//       <bundle key="shop" minCount="10">27.99 EUR</bundle>
//       <delivery type="home" express="standard" minDays="3" maxDays="5"/>
//       <discount source="pos" model="fotoBasePackage" limit="40"/>
//       <definition .../>             (see KyAPMArticleDefinition.h)
//       <forms><form key="color" value="gold" .../></forms>
//     </article>
//     <article id="2001" class="giftBox_addOn" dependsOn="1001,1003" .../>
//     <article id="3001" class="expressFee" expressKey="express" shippingGroup="1"/>
//     <article id="3003" class="shipmentMethodFee" shipmentMethod="7"/>
//   </catalogue>
//
// - "id" is required, a number above 0, and unique in the file; texts
//   default to empty ones, "class" to no class, "shippingGroup" to none.
// - Flags are "true" or "false" (absent: false).
// - "dependsOn" lists the main articles a product is an add-on of,
//   "compatibleWith" further articles it may be added to.
// - Each "price" gives the article's price in the price list named by "key"
//   (one per key), as a money text (see KyMoney.h) that carries its currency.
//   Prices, bundle and regular prices included, are at least zero and below
//   KyMoney::incrediblyMuch(), so that value is larger than any price.
// - Each "bundle" gives the unit price from "minCount" pieces on (a number
//   above 1, one per key and count) in a price list that has a "price" for
//   the article, in the same currency.
// - A "price" with "regular" is an offer: "regular" is the price without
//   it, higher and in the same currency.
// - Each "delivery" names how many working days a delivery of a "type"
//   ("home", "shop") and speed ("standard", "express") takes, at most one
//   per type and speed; a delivery that is not named does not exist.
// - Each "discount" names a discount "model" ("quantity", "fotoBasePackage")
//   an order "source" ("online", "pos") gets, at most one per source and
//   model; a photo package says in "limit" how many photos it holds.
// - Shipping is the transfer product of the article's shipping group, once
//   per order.
// - "defaultSellingPages" on the root is the page count a new book starts
//   with when the product allows it (absent: 0, none).
// - "priceKey" elements name the price lists in the order in which a project
//   tries them.
// - Elements of other names are skipped, so newer files still load.
//
// Loading happens on the main thread (at start-up and after a catalogue
// update); the products handed out belong to the catalogue and stay valid
// until the next successful load. Queries may run on any thread between
// loads. Lists come in catalogue order.
class KYAPM_EXPORT KyAPMDataBase : public KySingleton<KyAPMDataBase>
{
    friend class KySingleton<KyAPMDataBase>;

public:
    // Replaces the catalogue with the file's. A missing or malformed file
    // leaves the current catalogue as it is, writes a Qt warning and returns
    // false.
    bool load(const QString &path);
    // The installed catalogue, the resource "apm/catalogue.xml".
    bool loadAllProducts();

    QList<KyAPMPriceKey> priceKeys() const;
    unsigned defaultSellingPages() const;

    // Null when the catalogue has no article of that id.
    const KyProductAbstract *productAbstract(const KyArticleId &articleId) const;
    // The first product of that type; null for none or the empty type.
    const KyProductAbstract *productAbstract(const KyProductType &productType) const;
    // The first orderable product of an article class (not a fee, not an
    // add-on): what a new project starts with.
    const KyProductAbstract *firstValidProductAbstract() const;

    // The add-ons of the article (dependsOn) whose class shares a bit with
    // the mask.
    KyProductList findDependentProducts(const KyArticleId &articleId, const KyArticleClass &mask) const;
    bool existsDependentProduct(const KyArticleId &articleId, const KyArticleClass &mask) const;
    // The first add-on of the article with exactly that price class. A
    // non-empty allowed list narrows what may be found: a price class
    // outside the list finds nothing. An empty list allows every class.
    const KyProductAbstract *findDependentProduct(const KyArticleId &articleId, const KyPriceClass &priceClass,
                                                  const QList<KyPriceClass> &allowed = QList<KyPriceClass>()) const;
    // The twin of the product in that class: the product itself when its
    // class matches, else the first product of its family that does. Null
    // for a product without family or a family without such a twin.
    const KyProductAbstract *mostEquivalentProduct(const KyProductAbstract *product,
                                                   const KyArticleClass &articleClass) const;
    bool productIsExpressable(const KyArticleId &articleId) const;
    // Every product whose class shares a bit with the given class.
    KyProductList productsForArticleClass(const KyArticleClass &articleClass) const;

    const KyProductAbstract *expressFeeProduct(const KyExpressKey &expressKey) const;
    KyProductList expressFeeProducts(const KyShippingGroupId &shippingGroup) const;
    const KyProductAbstract *shipmentMethodFeeProduct(int shipmentMethodId) const;
    // The shipping cost of the group; null when the group costs nothing.
    const KyProductAbstract *transferProduct(const KyShippingGroupId &shippingGroup) const;

protected:
    KyAPMDataBase();
    ~KyAPMDataBase();

private:
    template <typename Predicate>
    KyProductList select(Predicate predicate) const;
    template <typename Predicate>
    const KyProductAbstract *first(Predicate predicate) const;

    std::vector<std::unique_ptr<KyProductAbstract>> m_products;
    QHash<int, KyProductAbstract *> m_byArticleId;
    QList<KyAPMPriceKey> m_priceKeys;
    unsigned m_defaultSellingPages = 0;
};
