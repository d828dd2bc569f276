#include "KyProductAbstract.h"

#include <QDomElement>

#include <algorithm>

namespace {

QString at(const QDomElement &element, const QString &message)
{
    return QStringLiteral("line %1: %2").arg(element.lineNumber()).arg(message);
}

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
    *error = at(element, QStringLiteral("attribute %1 is \"%2\", expected true or false").arg(name, text));
    return false;
}

// Price elements must carry an amount: unlike order replies, the catalogue
// has no default to fall back on.
bool readMoney(const QDomElement &element, KyMoney *money, QString *error)
{
    if (element.text().trimmed().isEmpty()) {
        *error = at(element, QStringLiteral("%1 without amount").arg(element.tagName()));
        return false;
    }
    *money = KyMoney::fromXmlTag(element);
    if (!money->isValid()) {
        *error = at(element, QStringLiteral("malformed amount \"%1\"").arg(element.text()));
        return false;
    }
    return true;
}

bool readKey(const QDomElement &element, QString *key, QString *error)
{
    *key = element.attribute(QStringLiteral("key"));
    if (key->isEmpty()) {
        *error = at(element, QStringLiteral("%1 without key").arg(element.tagName()));
        return false;
    }
    return true;
}

} // namespace

KyProductAbstract::~KyProductAbstract() = default;

std::unique_ptr<KyProductAbstract> KyProductAbstract::fromXml(const QDomElement &article, QString *error)
{
    std::unique_ptr<KyProductAbstract> product(new KyProductAbstract);

    bool ok = false;
    product->m_articleId = article.attribute(QStringLiteral("id")).toInt(&ok);
    if (!ok || product->m_articleId <= 0) {
        *error = at(article, QStringLiteral("article id \"%1\" is not a positive number")
                                 .arg(article.attribute(QStringLiteral("id"))));
        return nullptr;
    }
    product->m_name = article.attribute(QStringLiteral("name"));
    product->m_productType = article.attribute(QStringLiteral("productType"));
    product->m_orderTxtHead = article.attribute(QStringLiteral("orderTxtHead"));
    if (!readFlag(article, QStringLiteral("orderable"), &product->m_orderable, error)
        || !readFlag(article, QStringLiteral("expressable"), &product->m_expressable, error))
        return nullptr;

    for (QDomElement price = article.firstChildElement(QStringLiteral("price")); !price.isNull();
         price = price.nextSiblingElement(QStringLiteral("price"))) {
        QString key;
        KyMoney money;
        if (!readKey(price, &key, error) || !readMoney(price, &money, error))
            return nullptr;
        if (product->m_prices.contains(key)) {
            *error = at(price, QStringLiteral("second price for key %1").arg(key));
            return nullptr;
        }
        product->m_prices.insert(key, money);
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
            *error = at(bundle, QStringLiteral("bundle minCount \"%1\" is not a number above 1")
                                    .arg(bundle.attribute(QStringLiteral("minCount"))));
            return nullptr;
        }
        const auto plain = product->m_prices.constFind(key);
        if (plain == product->m_prices.constEnd()) {
            *error = at(bundle, QStringLiteral("bundle for key %1 without a price for that key").arg(key));
            return nullptr;
        }
        if (money.currency() != plain->currency()) {
            *error = at(bundle, QStringLiteral("bundle in \"%1\" for a price in \"%2\"")
                                    .arg(money.currency(), plain->currency()));
            return nullptr;
        }
        QVector<KyPriceBundle> &bundles = product->m_bundles[key];
        const auto sameCount = [minimumCount](const KyPriceBundle &b) { return b.minimumCount() == minimumCount; };
        if (std::any_of(bundles.cbegin(), bundles.cend(), sameCount)) {
            *error = at(bundle, QStringLiteral("second bundle of %1 for key %2").arg(minimumCount).arg(key));
            return nullptr;
        }
        bundles.append(KyPriceBundle(product->m_articleId, minimumCount, money));
    }
    for (QVector<KyPriceBundle> &bundles : product->m_bundles) {
        std::sort(bundles.begin(), bundles.end(), [](const KyPriceBundle &a, const KyPriceBundle &b) {
            return a.minimumCount() < b.minimumCount();
        });
    }
    return product;
}

KyMoney KyProductAbstract::price(const QString &priceKey, int quantity) const
{
    const auto plain = m_prices.constFind(priceKey);
    if (plain == m_prices.constEnd())
        return KyMoney::invalid();
    const QVector<KyPriceBundle> bundles = m_bundles.value(priceKey);
    for (auto it = bundles.crbegin(); it != bundles.crend(); ++it) {
        if (it->minimumCount() <= quantity)
            return it->price();
    }
    return *plain;
}

QVector<KyPriceBundle> KyProductAbstract::priceBundles(const QString &priceKey) const
{
    return m_bundles.value(priceKey);
}
