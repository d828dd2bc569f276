#pragma once

#include "kyapm_export.h"
#include "KyAPMArticleDefinition.h"
#include "KyAPMDeliveryTime.h"
#include "KyAPMPriceKey.h"
#include "KyArticleClass.h"
#include "KyArticleId.h"
#include "KyArticleIdSet.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyDeliveryType.h"
#include "KyDiscountLimit.h"
#include "KyDiscountModel.h"
#include "KyExpressKey.h"
#include "KyExpressType.h"
#include "KyMoney.h"
#include "KyOrderSource.h"
#include "KyPriceBundle.h"
#include "KyPriceClass.h"
#include "KyProductType.h"
#include "KyShippingGroupId.h"
#include "KyTransferModel.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

class QDomElement;

// One article of the catalogue. The catalogue owns its products; callers hold
// plain pointers that stay valid until the catalogue is loaded again.
//
// The price operations are virtual so that a test can put a product with
// prices of its own into a bill.
class KYAPM_EXPORT KyProductAbstract
{
public:
    // Reads one "article" element of the catalogue format described in
    // KyAPMDataBase.h. Returns null and sets *error when the element breaks
    // that format.
    static std::unique_ptr<KyProductAbstract> fromXml(const QDomElement &article, QString *error);

    virtual ~KyProductAbstract();
    KyProductAbstract(const KyProductAbstract &) = delete;
    KyProductAbstract &operator=(const KyProductAbstract &) = delete;

    KyArticleId articleId() const { return m_articleId; }
    KyProductType productType() const { return m_productType; }
    KyArticleClass articleClass() const { return m_articleClass; }
    QString name() const { return m_name; }
    // The name the editor shows; the name when the catalogue gives none.
    QString editorName() const { return m_editorName.isEmpty() ? m_name : m_editorName; }
    QString orderTxtHead() const { return m_orderTxtHead; }
    bool isOrderable() const { return m_orderable; }
    bool isOrderableViaPOS() const { return m_orderableViaPOS; }
    bool isExpressable() const { return m_expressable; }
    KyShippingGroupId shippingGroupId() const { return m_shippingGroupId; }
    // Products of one family are twins: the same article in another binding,
    // cover or class (KyAPMDataBase::mostEquivalentProduct).
    QString family() const { return m_family; }
    // The main articles this product is an add-on of.
    KyArticleIdSet dependsOn() const { return m_dependsOn; }
    // The express key this express-fee product stands for.
    KyExpressKey expressKey() const { return m_expressKey; }
    // The shipment method this fee product stands for; 0 for none.
    int shipmentMethodId() const { return m_shipmentMethodId; }
    KyAPMArticleDefinition articleDefinition() const { return m_definition; }
    // The variants the catalogue offers for this product ("forms").
    KyConfiguredArticleVariantList variants() const { return m_variants; }

    // True when this product may be added to the article: it is an add-on
    // of it (dependsOn) or the catalogue lists the article under
    // "compatibleWith".
    bool isCompatibleWithArticleId(const KyArticleId &articleId) const;

    // The unit price in the price list of priceKey when quantity pieces are
    // ordered: the bundle with the largest minimum count not above quantity,
    // else the list's plain price. Invalid when the list has no price for
    // this article.
    virtual KyMoney price(const KyAPMPriceKey &priceKey, int quantity = 1) const;
    // The price of one piece under the current global price key.
    virtual KyMoney defaultPrice() const;
    // The cheapest unit price under the current global price key: the last
    // bundle when bundles count, else the plain price (minimum count 1). An
    // invalid bundle when that list has no price.
    virtual KyPriceBundle minPrices(bool withBundles) const;
    virtual KyPriceClass priceClass() const;
    // The number of pieces from which the cheapest unit price of the current
    // key applies; 1 without bundles.
    int bestPriceCount() const;
    // The bundles of priceKey, by ascending minimum count.
    QVector<KyPriceBundle> priceBundles(const KyAPMPriceKey &priceKey) const;

    // An offer: the key's price has a "regular" price above it.
    bool isOfferPriceValid(const KyAPMPriceKey &priceKey) const;
    // The regular price of an offer, else the plain price; invalid when the
    // list has no price for this article.
    KyMoney nonOfferPrice(const KyAPMPriceKey &priceKey) const;
    // The minimum counts of the key's bundles.
    KyDiscountLimitSet discountLimits(const KyAPMPriceKey &priceKey) const;
    // The unit price when the limit's count of pieces is ordered (one piece
    // for an invalid limit).
    KyMoney priceAtBound(const KyAPMPriceKey &priceKey, const KyDiscountLimit &limit) const;
    bool hasDiscountModel(KyOrderSource source, KyDiscountModel model) const;
    // How many photos the base package of that source holds; invalid when
    // the source offers none.
    KyDiscountLimit fotoBasePackageLimit(KyOrderSource source) const;

    bool isOrderableThisWay(KyOrderSource source) const;
    // A delivery of that type and speed exists; an express one also needs
    // the article to be expressable.
    bool isExpressable(KyDeliveryType deliveryType, KyExpressType expressType) const;
    // Invalid for a delivery the catalogue does not name.
    KyAPMDeliveryTime shippingTime(KyDeliveryType deliveryType, KyExpressType expressType) const;

    KyTransferModel transferModel() const { return KyTransferModelPerOrder; }
    // The price of the shipping group's transfer product; zero for a group
    // that ships for free.
    KyMoney baseTransferPrice(const KyAPMPriceKey &priceKey) const;
    // Shipping is charged per order, so a further piece adds nothing.
    KyMoney unitTransferPrice(const KyAPMPriceKey &priceKey) const;

protected:
    KyProductAbstract() = default;

private:
    KyArticleId m_articleId;
    KyProductType m_productType;
    KyArticleClass m_articleClass;
    QString m_name;
    QString m_editorName;
    QString m_orderTxtHead;
    bool m_orderable = false;
    bool m_orderableViaPOS = false;
    bool m_expressable = false;
    KyShippingGroupId m_shippingGroupId;
    QString m_family;
    KyArticleIdSet m_dependsOn;
    KyArticleIdSet m_compatibleWith;
    KyExpressKey m_expressKey;
    int m_shipmentMethodId = 0;
    KyPriceClass m_priceClass;
    KyAPMArticleDefinition m_definition;
    KyConfiguredArticleVariantList m_variants;
    QHash<QString, KyMoney> m_prices;
    QHash<QString, QVector<KyPriceBundle>> m_bundles;
    QHash<QString, KyMoney> m_regularPrices;

    struct Delivery
    {
        KyDeliveryType type;
        KyExpressType expressType;
        KyAPMDeliveryTime time;
    };
    QVector<Delivery> m_deliveries;

    struct Discount
    {
        KyOrderSource source;
        KyDiscountModel model;
        KyDiscountLimit limit;
    };
    QVector<Discount> m_discounts;
};
