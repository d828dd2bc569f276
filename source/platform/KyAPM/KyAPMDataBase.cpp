#include "KyAPMDataBase.h"

#include "KyDirectoryConfig.h"
#include "KyProductAbstract.h"
#include "KyXMLLoader.h"

#include <QDomDocument>

KyAPMDataBase::KyAPMDataBase() = default;

KyAPMDataBase::~KyAPMDataBase() = default;

bool KyAPMDataBase::load(const QString &path)
{
    const QDomDocument document = KyXMLLoader::loadDocument(QFileInfo(path));
    if (document.isNull())
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("catalogue")) {
        qWarning("Article catalogue %s: root element is \"%s\", expected catalogue", qPrintable(path),
                 qPrintable(root.tagName()));
        return false;
    }

    unsigned defaultSellingPages = 0;
    if (root.hasAttribute(QStringLiteral("defaultSellingPages"))) {
        bool ok = false;
        const QString text = root.attribute(QStringLiteral("defaultSellingPages"));
        defaultSellingPages = text.toUInt(&ok);
        // No product has anywhere near that many pages; a larger figure is a
        // broken file, not a wish.
        if (!ok || defaultSellingPages > 100000) {
            qWarning("Article catalogue %s: defaultSellingPages \"%s\" is not a page count", qPrintable(path),
                     qPrintable(text));
            return false;
        }
    }

    // Built aside and swapped in at the end, so a fault anywhere in the file
    // keeps the catalogue that was loaded before.
    std::vector<std::unique_ptr<KyProductAbstract>> products;
    QHash<int, KyProductAbstract *> byArticleId;
    for (QDomElement article = root.firstChildElement(QStringLiteral("article")); !article.isNull();
         article = article.nextSiblingElement(QStringLiteral("article"))) {
        QString error;
        std::unique_ptr<KyProductAbstract> product = KyProductAbstract::fromXml(article, &error);
        if (!product) {
            qWarning("Article catalogue %s: %s", qPrintable(path), qPrintable(error));
            return false;
        }
        const int id = product->articleId().id();
        if (byArticleId.contains(id)) {
            qWarning("Article catalogue %s: line %d: article id %d appears twice", qPrintable(path),
                     article.lineNumber(), id);
            return false;
        }
        byArticleId.insert(id, product.get());
        products.push_back(std::move(product));
    }
    QList<KyAPMPriceKey> priceKeys;
    for (QDomElement key = root.firstChildElement(QStringLiteral("priceKey")); !key.isNull();
         key = key.nextSiblingElement(QStringLiteral("priceKey"))) {
        const KyAPMPriceKey priceKey(key.attribute(QStringLiteral("name")));
        if (!priceKey.isValid() || priceKeys.contains(priceKey)) {
            qWarning("Article catalogue %s: line %d: price key \"%s\" is empty or appears twice", qPrintable(path),
                     key.lineNumber(), qPrintable(priceKey.name()));
            return false;
        }
        priceKeys.append(priceKey);
    }

    m_products.swap(products);
    m_byArticleId.swap(byArticleId);
    m_priceKeys.swap(priceKeys);
    m_defaultSellingPages = defaultSellingPages;
    return true;
}

bool KyAPMDataBase::loadAllProducts()
{
    return load(KyDirectoryConfig::instance()->resource(QStringLiteral("apm/catalogue.xml")));
}

QList<KyAPMPriceKey> KyAPMDataBase::priceKeys() const
{
    return m_priceKeys;
}

unsigned KyAPMDataBase::defaultSellingPages() const
{
    return m_defaultSellingPages;
}

template <typename Predicate>
KyProductList KyAPMDataBase::select(Predicate predicate) const
{
    KyProductList list;
    for (const std::unique_ptr<KyProductAbstract> &product : m_products) {
        if (predicate(*product))
            list.append(product.get());
    }
    return list;
}

template <typename Predicate>
const KyProductAbstract *KyAPMDataBase::first(Predicate predicate) const
{
    for (const std::unique_ptr<KyProductAbstract> &product : m_products) {
        if (predicate(*product))
            return product.get();
    }
    return nullptr;
}

const KyProductAbstract *KyAPMDataBase::productAbstract(const KyArticleId &articleId) const
{
    return m_byArticleId.value(articleId.id(), nullptr);
}

const KyProductAbstract *KyAPMDataBase::productAbstract(const KyProductType &productType) const
{
    if (!productType.isValid())
        return nullptr;
    return first([&](const KyProductAbstract &p) { return p.productType() == productType; });
}

const KyProductAbstract *KyAPMDataBase::firstValidProductAbstract() const
{
    return first([](const KyProductAbstract &p) {
        return p.isOrderable() && p.articleClass().matches(KyArticleClassArticle);
    });
}

static auto dependsOnWithClass(const KyArticleId &articleId, const KyArticleClass &mask)
{
    return [&articleId, &mask](const KyProductAbstract &p) {
        return p.dependsOn().contains(articleId) && p.articleClass().matches(mask);
    };
}

KyProductList KyAPMDataBase::findDependentProducts(const KyArticleId &articleId, const KyArticleClass &mask) const
{
    return select(dependsOnWithClass(articleId, mask));
}

bool KyAPMDataBase::existsDependentProduct(const KyArticleId &articleId, const KyArticleClass &mask) const
{
    return first(dependsOnWithClass(articleId, mask)) != nullptr;
}

const KyProductAbstract *KyAPMDataBase::findDependentProduct(const KyArticleId &articleId,
                                                             const KyPriceClass &priceClass,
                                                             const QList<KyPriceClass> &allowed) const
{
    if (priceClass.isEmpty() || (!allowed.isEmpty() && !allowed.contains(priceClass)))
        return nullptr;
    return first([&](const KyProductAbstract &p) {
        return p.dependsOn().contains(articleId) && p.priceClass() == priceClass;
    });
}

const KyProductAbstract *KyAPMDataBase::mostEquivalentProduct(const KyProductAbstract *product,
                                                              const KyArticleClass &articleClass) const
{
    if (!product)
        return nullptr;
    if (product->articleClass().matches(articleClass))
        return product;
    if (product->family().isEmpty())
        return nullptr;
    return first([&](const KyProductAbstract &p) {
        return p.family() == product->family() && p.articleClass().matches(articleClass);
    });
}

bool KyAPMDataBase::productIsExpressable(const KyArticleId &articleId) const
{
    const KyProductAbstract *product = productAbstract(articleId);
    return product && product->isExpressable();
}

KyProductList KyAPMDataBase::productsForArticleClass(const KyArticleClass &articleClass) const
{
    return select([&](const KyProductAbstract &p) { return p.articleClass().matches(articleClass); });
}

const KyProductAbstract *KyAPMDataBase::expressFeeProduct(const KyExpressKey &expressKey) const
{
    if (expressKey.isEmpty())
        return nullptr;
    return first([&](const KyProductAbstract &p) {
        return p.articleClass().matches(KyArticleClassExpressFee) && p.expressKey() == expressKey;
    });
}

KyProductList KyAPMDataBase::expressFeeProducts(const KyShippingGroupId &shippingGroup) const
{
    return select([&](const KyProductAbstract &p) {
        return p.articleClass().matches(KyArticleClassExpressFee) && p.shippingGroupId() == shippingGroup;
    });
}

const KyProductAbstract *KyAPMDataBase::shipmentMethodFeeProduct(int shipmentMethodId) const
{
    if (shipmentMethodId <= 0)
        return nullptr;
    return first([&](const KyProductAbstract &p) {
        return p.articleClass().matches(KyArticleClassShipmentMethodFee) && p.shipmentMethodId() == shipmentMethodId;
    });
}

const KyProductAbstract *KyAPMDataBase::transferProduct(const KyShippingGroupId &shippingGroup) const
{
    if (!shippingGroup.isValid())
        return nullptr;
    return first([&](const KyProductAbstract &p) {
        return p.articleClass().matches(KyArticleClassTransferFee) && p.shippingGroupId() == shippingGroup;
    });
}
