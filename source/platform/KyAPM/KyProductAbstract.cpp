#include "KyProductAbstract.h"

#include "KyAPMCatalogueXml.h"
#include "KyAPMDataBase.h"
#include "KyAPMGlobalStatus.h"

#include <QDomElement>

#include <algorithm>

namespace {

// A flag is absent (false) or spelled exactly "true" or "false": a typo must
// not silently make an article unorderable.
bool readFlag(const QDomElement &element, const QString &name, bool *flag, QString *error)
{
    const QString text = element.attribute(name);
    if (text.isEmpty() || text == QLatin1String("false")) {
        *flag = false;
        return true;
    }
    if (text == QLatin1String("true")) {
        *flag = true;
        return true;
    }
    *error = KyAPMCatalogueXml::at(element, QStringLiteral("attribute %1 is \"%2\", expected true or false").arg(name, text));
    return false;
}

// Price elements must carry an amount: unlike order replies, the catalogue
// has no default to fall back on.
bool readMoney(const QDomElement &element, KyMoney *money, QString *error)
{
    if (element.text().trimmed().isEmpty()) {
        *error = KyAPMCatalogueXml::at(element, QStringLiteral("%1 without amount").arg(element.tagName()));
        return false;
    }
    *money = KyMoney::fromXmlTag(element);
    if (!money->isValid()) {
        *error = KyAPMCatalogueXml::at(element, QStringLiteral("malformed amount \"%1\"").arg(element.text()));
        return false;
    }
    // A price must stay below the start value of every minimum search, and a
    // negative amount would read as "no price" further on.
    if (money->currency().isEmpty() || money->amount() < 0 || money->amount() >= KyMoney::IncrediblyMuchAmount) {
        *error = KyAPMCatalogueXml::at(element, QStringLiteral("amount \"%1\" is no price with currency below %2")
                                                    .arg(element.text(), KyMoney::incrediblyMuch().toString()));
        return false;
    }
    return true;
}

bool readKey(const QDomElement &element, QString *key, QString *error)
{
    *key = element.attribute(QStringLiteral("key"));
    if (key->isEmpty()) {
        *error = KyAPMCatalogueXml::at(element, QStringLiteral("%1 without key").arg(element.tagName()));
        return false;
    }
    return true;
}

struct Keyword
{
    const char *text;
    int value;
};

// One of the keywords of the table; anything else is an error, as a
// misspelt delivery or discount must not vanish silently.
bool readKeyword(const QDomElement &element, const QString &name, std::initializer_list<Keyword> keywords,
                 int *value, QString *error)
{
    const QString text = element.attribute(name);
    for (const Keyword &keyword : keywords) {
        if (text == QLatin1String(keyword.text)) {
            *value = keyword.value;
            return true;
        }
    }
    *error = KyAPMCatalogueXml::at(element, QStringLiteral("%1 \"%2\" is no keyword").arg(name, text));
    return false;
}

bool readCount(const QDomElement &element, const QString &name, int minimum, int *count, QString *error)
{
    bool ok = false;
    *count = element.attribute(name).toInt(&ok);
    if (!ok || *count < minimum) {
        *error = KyAPMCatalogueXml::at(element, QStringLiteral("%1 \"%2\" is not a number of at least %3")
                                                    .arg(name, element.attribute(name))
                                                    .arg(minimum));
        return false;
    }
    return true;
}

const std::initializer_list<Keyword> OrderSources = {{"online", KyOrderSourceOnline}, {"pos", KyOrderSourcePOS}};

} // namespace

KyProductAbstract::~KyProductAbstract() = default;

std::unique_ptr<KyProductAbstract> KyProductAbstract::fromXml(const QDomElement &article, QString *error)
{
    std::unique_ptr<KyProductAbstract> product(new KyProductAbstract);

    bool ok = false;
    const int id = article.attribute(QStringLiteral("id")).toInt(&ok);
    if (!ok || id <= 0) {
        *error = KyAPMCatalogueXml::at(article, QStringLiteral("article id \"%1\" is not a positive number")
                                 .arg(article.attribute(QStringLiteral("id"))));
        return nullptr;
    }
    product->m_articleId = KyArticleId(id);
    product->m_name = article.attribute(QStringLiteral("name"));
    product->m_editorName = article.attribute(QStringLiteral("editorName"));
    product->m_productType = KyProductType(article.attribute(QStringLiteral("productType")));
    product->m_orderTxtHead = article.attribute(QStringLiteral("orderTxtHead"));
    if (!readFlag(article, QStringLiteral("orderable"), &product->m_orderable, error)
        || !readFlag(article, QStringLiteral("orderableViaPOS"), &product->m_orderableViaPOS, error)
        || !readFlag(article, QStringLiteral("expressable"), &product->m_expressable, error)
        || !KyAPMCatalogueXml::readIds(article, QStringLiteral("dependsOn"), &product->m_dependsOn, error)
        || !KyAPMCatalogueXml::readIds(article, QStringLiteral("compatibleWith"), &product->m_compatibleWith, error))
        return nullptr;
    const QString classText = article.attribute(QStringLiteral("class"));
    product->m_articleClass = KyArticleClass(classText);
    if (!classText.isEmpty() && product->m_articleClass.isNull()) {
        *error = KyAPMCatalogueXml::at(article, QStringLiteral("unknown article class \"%1\"").arg(classText));
        return nullptr;
    }
    const QString group = article.attribute(QStringLiteral("shippingGroup"));
    if (!group.isEmpty()) {
        const int groupId = group.toInt(&ok);
        if (!ok || groupId < 0) {
            *error = KyAPMCatalogueXml::at(article, QStringLiteral("shippingGroup \"%1\" is not a number").arg(group));
            return nullptr;
        }
        product->m_shippingGroupId = KyShippingGroupId(groupId);
    }
    product->m_shipmentMethodId = article.attribute(QStringLiteral("shipmentMethod")).toInt();
    product->m_family = article.attribute(QStringLiteral("family"));
    product->m_expressKey = KyExpressKey(article.attribute(QStringLiteral("expressKey")));
    product->m_priceClass = KyPriceClass::create(article.attribute(QStringLiteral("priceClass")));
    product->m_definition = KyAPMArticleDefinition::fromXml(product->m_articleId, product->m_articleClass,
                                                            product->m_priceClass,
                                                            article.firstChildElement(QStringLiteral("definition")),
                                                            error);
    if (!product->m_definition.isValid())
        return nullptr;
    product->m_variants = KyConfiguredArticleVariantList(article);

    for (QDomElement price = article.firstChildElement(QStringLiteral("price")); !price.isNull();
         price = price.nextSiblingElement(QStringLiteral("price"))) {
        QString key;
        KyMoney money;
        if (!readKey(price, &key, error) || !readMoney(price, &money, error))
            return nullptr;
        if (product->m_prices.contains(key)) {
            *error = KyAPMCatalogueXml::at(price, QStringLiteral("second price for key %1").arg(key));
            return nullptr;
        }
        product->m_prices.insert(key, money);
        if (price.hasAttribute(QStringLiteral("regular"))) {
            const KyMoney regular = KyMoney::fromXmlAttribute(price.attribute(QStringLiteral("regular")));
            if (!regular.isValid() || regular.currency() != money.currency() || !(regular > money)
                || regular.amount() >= KyMoney::IncrediblyMuchAmount) {
                *error = KyAPMCatalogueXml::at(price, QStringLiteral("regular price \"%1\" is no higher price in %2")
                                                          .arg(price.attribute(QStringLiteral("regular")),
                                                               money.currency()));
                return nullptr;
            }
            product->m_regularPrices.insert(key, regular);
        }
    }

    // Bundles are checked against the plain prices, so they are read after
    // all of them whatever the element order.
    for (QDomElement bundle = article.firstChildElement(QStringLiteral("bundle")); !bundle.isNull();
         bundle = bundle.nextSiblingElement(QStringLiteral("bundle"))) {
        QString key;
        KyMoney money;
        if (!readKey(bundle, &key, error) || !readMoney(bundle, &money, error))
            return nullptr;
        const int minimumCount = bundle.attribute(QStringLiteral("minCount")).toInt(&ok);
        if (!ok || minimumCount < 2) {
            *error = KyAPMCatalogueXml::at(bundle, QStringLiteral("bundle minCount \"%1\" is not a number above 1")
                                    .arg(bundle.attribute(QStringLiteral("minCount"))));
            return nullptr;
        }
        const auto plain = product->m_prices.constFind(key);
        if (plain == product->m_prices.constEnd()) {
            *error = KyAPMCatalogueXml::at(bundle, QStringLiteral("bundle for key %1 without a price for that key").arg(key));
            return nullptr;
        }
        if (money.currency() != plain->currency()) {
            *error = KyAPMCatalogueXml::at(bundle, QStringLiteral("bundle in \"%1\" for a price in \"%2\"")
                                    .arg(money.currency(), plain->currency()));
            return nullptr;
        }
        QVector<KyPriceBundle> &bundles = product->m_bundles[key];
        const auto sameCount = [minimumCount](const KyPriceBundle &b) { return b.minimumCount() == minimumCount; };
        if (std::any_of(bundles.cbegin(), bundles.cend(), sameCount)) {
            *error = KyAPMCatalogueXml::at(bundle, QStringLiteral("second bundle of %1 for key %2").arg(minimumCount).arg(key));
            return nullptr;
        }
        bundles.append(KyPriceBundle(id, minimumCount, money));
    }
    for (QDomElement delivery = article.firstChildElement(QStringLiteral("delivery")); !delivery.isNull();
         delivery = delivery.nextSiblingElement(QStringLiteral("delivery"))) {
        int type = 0;
        int express = 0;
        int minimumDays = 0;
        int maximumDays = 0;
        if (!readKeyword(delivery, QStringLiteral("type"),
                         {{"home", KyDeliveryTypeHome}, {"shop", KyDeliveryTypeShop}}, &type, error)
            || !readKeyword(delivery, QStringLiteral("express"),
                            {{"standard", KyExpressTypeStandard}, {"express", KyExpressTypeExpress}}, &express, error)
            || !readCount(delivery, QStringLiteral("minDays"), 0, &minimumDays, error)
            || !readCount(delivery, QStringLiteral("maxDays"), minimumDays, &maximumDays, error))
            return nullptr;
        const Delivery entry{KyDeliveryType(type), KyExpressType(express), KyAPMDeliveryTime(minimumDays, maximumDays)};
        if (product->shippingTime(entry.type, entry.expressType).isValid()) {
            *error = KyAPMCatalogueXml::at(delivery, QStringLiteral("second delivery of that type and speed"));
            return nullptr;
        }
        product->m_deliveries.append(entry);
    }

    for (QDomElement discount = article.firstChildElement(QStringLiteral("discount")); !discount.isNull();
         discount = discount.nextSiblingElement(QStringLiteral("discount"))) {
        int source = 0;
        int model = 0;
        int limit = 0;
        if (!readKeyword(discount, QStringLiteral("source"), OrderSources, &source, error)
            || !readKeyword(discount, QStringLiteral("model"),
                            {{"quantity", KyDiscountModelQuantity},
                             {"fotoBasePackage", KyDiscountModelFotoBasePackage}},
                            &model, error))
            return nullptr;
        // Only a package says how much it holds.
        if (model == KyDiscountModelFotoBasePackage && !readCount(discount, QStringLiteral("limit"), 1, &limit, error))
            return nullptr;
        if (product->hasDiscountModel(KyOrderSource(source), KyDiscountModel(model))) {
            *error = KyAPMCatalogueXml::at(discount, QStringLiteral("second discount of that source and model"));
            return nullptr;
        }
        product->m_discounts.append({KyOrderSource(source), KyDiscountModel(model), KyDiscountLimit(limit)});
    }

    for (QVector<KyPriceBundle> &bundles : product->m_bundles) {
        std::sort(bundles.begin(), bundles.end(), [](const KyPriceBundle &a, const KyPriceBundle &b) {
            return a.minimumCount() < b.minimumCount();
        });
    }
    return product;
}

bool KyProductAbstract::isCompatibleWithArticleId(const KyArticleId &articleId) const
{
    return m_dependsOn.contains(articleId) || m_compatibleWith.contains(articleId);
}

KyMoney KyProductAbstract::price(const KyAPMPriceKey &priceKey, int quantity) const
{
    const auto plain = m_prices.constFind(priceKey.name());
    if (plain == m_prices.constEnd())
        return KyMoney::invalid();
    const QVector<KyPriceBundle> bundles = m_bundles.value(priceKey.name());
    for (auto it = bundles.crbegin(); it != bundles.crend(); ++it) {
        if (it->minimumCount() <= quantity)
            return it->price();
    }
    return *plain;
}

KyMoney KyProductAbstract::defaultPrice() const
{
    return price(KyAPMGlobalStatus::instance()->priceKey());
}

KyPriceBundle KyProductAbstract::minPrices(bool withBundles) const
{
    const KyAPMPriceKey key = KyAPMGlobalStatus::instance()->priceKey();
    const auto plain = m_prices.constFind(key.name());
    if (plain == m_prices.constEnd())
        return KyPriceBundle();
    const QVector<KyPriceBundle> bundles = m_bundles.value(key.name());
    // Bundles exist to lower the price, so the largest one is the cheapest.
    if (withBundles && !bundles.isEmpty())
        return bundles.last();
    return KyPriceBundle(m_articleId.id(), 1, *plain);
}

KyPriceClass KyProductAbstract::priceClass() const
{
    return m_priceClass;
}

int KyProductAbstract::bestPriceCount() const
{
    const KyPriceBundle best = minPrices(true);
    return best.minimumCount() > 0 ? best.minimumCount() : 1;
}

QVector<KyPriceBundle> KyProductAbstract::priceBundles(const KyAPMPriceKey &priceKey) const
{
    return m_bundles.value(priceKey.name());
}

bool KyProductAbstract::isOfferPriceValid(const KyAPMPriceKey &priceKey) const
{
    return m_regularPrices.contains(priceKey.name());
}

KyMoney KyProductAbstract::nonOfferPrice(const KyAPMPriceKey &priceKey) const
{
    const auto regular = m_regularPrices.constFind(priceKey.name());
    return regular != m_regularPrices.constEnd() ? *regular : m_prices.value(priceKey.name(), KyMoney::invalid());
}

KyDiscountLimitSet KyProductAbstract::discountLimits(const KyAPMPriceKey &priceKey) const
{
    KyDiscountLimitSet limits;
    const QVector<KyPriceBundle> bundles = m_bundles.value(priceKey.name());
    for (const KyPriceBundle &bundle : bundles)
        limits.insert(KyDiscountLimit(bundle.minimumCount()));
    return limits;
}

KyMoney KyProductAbstract::priceAtBound(const KyAPMPriceKey &priceKey, const KyDiscountLimit &limit) const
{
    return price(priceKey, limit.isValid() ? limit.count() : 1);
}

bool KyProductAbstract::hasDiscountModel(KyOrderSource source, KyDiscountModel model) const
{
    return std::any_of(m_discounts.cbegin(), m_discounts.cend(), [&](const Discount &discount) {
        return discount.source == source && discount.model == model;
    });
}

KyDiscountLimit KyProductAbstract::fotoBasePackageLimit(KyOrderSource source) const
{
    for (const Discount &discount : m_discounts) {
        if (discount.source == source && discount.model == KyDiscountModelFotoBasePackage)
            return discount.limit;
    }
    return KyDiscountLimit();
}

bool KyProductAbstract::isOrderableThisWay(KyOrderSource source) const
{
    switch (source) {
    case KyOrderSourceOnline:
        return m_orderable;
    case KyOrderSourcePOS:
        return m_orderableViaPOS;
    case KyOrderSourceNone:
        break;
    }
    return false;
}

bool KyProductAbstract::isExpressable(KyDeliveryType deliveryType, KyExpressType expressType) const
{
    if (expressType == KyExpressTypeExpress && !m_expressable)
        return false;
    return shippingTime(deliveryType, expressType).isValid();
}

KyAPMDeliveryTime KyProductAbstract::shippingTime(KyDeliveryType deliveryType, KyExpressType expressType) const
{
    for (const Delivery &delivery : m_deliveries) {
        if (delivery.type == deliveryType && delivery.expressType == expressType)
            return delivery.time;
    }
    return KyAPMDeliveryTime();
}

KyMoney KyProductAbstract::baseTransferPrice(const KyAPMPriceKey &priceKey) const
{
    const KyProductAbstract *transfer = KyAPMDataBase::instance()->transferProduct(m_shippingGroupId);
    return transfer ? transfer->price(priceKey) : KyMoney();
}

KyMoney KyProductAbstract::unitTransferPrice(const KyAPMPriceKey &) const
{
    return KyMoney();
}
