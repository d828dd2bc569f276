#include "KyAbstractPriceCalculator.h"

#include "KyAPMGlobalStatus.h"
#include "KyAPMStatus.h"
#include "KyArticleList.h"
#include "KyConfiguredArticleVariant.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyExpressType.h"
#include "KyKeyAccount.h"
#include "KyOrderingDetails.h"

#include <QDebug>

KyAbstractPriceCalculator::~KyAbstractPriceCalculator() = default;

KyAPMPriceKey KyAbstractPriceCalculator::defaultPriceKey() const
{
    return KyAPMGlobalStatus::instance()->priceKey();
}

QMap<KyPriceClass, int> KyAbstractPriceCalculator::correctedAdditionalContent() const
{
    const QMap<KyPriceClass, int> content = boughtAdditionalContent();
    const KyPriceClassSet calendarFrames = KyPriceClassSet::calendarFrameClasses();
    QMap<KyPriceClass, int> corrected;
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        int count = it.value();
        if (it.key().toString().startsWith(QLatin1Char('1')))
            count /= 3;
        if (calendarFrames.contains(it.key()))
            count = 1;
        corrected.insert(it.key(), count);
    }
    return corrected;
}

KyArticle KyAbstractPriceCalculator::findAddOn(const KyPriceClass &priceClass) const
{
    const KyArticle main = article();
    const KyArticle own = main.findDependentArticle(priceClass);
    if (own.isValid())
        return own;
    const KyArticle amongContent = main.findDependentArticle(priceClass, boughtAdditionalContent().keys());
    return amongContent.isValid() ? amongContent : own;
}

KyArticle KyAbstractPriceCalculator::findVideoAddOn() const
{
    const KyPriceClass chosen = videoAddOn();
    if (chosen.isEmpty())
        return article().findDependentArticles(KyArticleClass(KyArticleClassVideoAddOn)).cheapest();
    return findAddOn(chosen);
}

KyOrderStatistic KyAbstractPriceCalculator::boughtTemplates() const
{
    KyOrderStatistic statistic;
    const QMap<KyPriceClass, int> content = correctedAdditionalContent();
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        statistic.add(findAddOn(it.key()), it.value());
    return statistic;
}

KyOrderStatistic KyAbstractPriceCalculator::boughtDesignStyleSupplements() const
{
    KyOrderStatistic statistic;
    const KyPriceClassSet styles = designStyleAddOns();
    for (const KyPriceClass &priceClass : styles)
        statistic.add(findAddOn(priceClass), 1);
    return statistic;
}

KyOrderStatistic KyAbstractPriceCalculator::boughtMapAreas() const
{
    KyOrderStatistic statistic;
    const int areas = countGeoMapAreas();
    if (areas > 0) {
        const KyPriceClassSet maps = KyPriceClassSet::maps();
        for (const KyPriceClass &priceClass : maps)
            statistic.add(findAddOn(priceClass), areas);
    }
    return statistic;
}

KyOrderStatistic KyAbstractPriceCalculator::boughtPagePackages() const
{
    KyOrderStatistic statistic;
    const int packages = countPagePackages();
    if (packages > 0)
        statistic.add(article().findPagePackage(), packages);
    return statistic;
}

KyOrderStatistic KyAbstractPriceCalculator::boughtSpotColor() const
{
    KyOrderStatistic statistic;
    const KyPriceClass chosen = spotColorAddOn();
    if (!chosen.isEmpty())
        statistic.add(article().spotColorAddOn(KyPriceClassSet(chosen)), 1);
    return statistic;
}

KyOrderStatistic KyAbstractPriceCalculator::boughtVideoAreas() const
{
    KyOrderStatistic statistic;
    const int areas = countVideoAreas();
    if (areas > 0)
        statistic.add(findVideoAddOn(), areas);
    return statistic;
}

int KyAbstractPriceCalculator::countPagePackages() const
{
    return article().pageCountOrganization().countPackages(countPages());
}

int KyAbstractPriceCalculator::countAdditionalContents() const
{
    int total = 0;
    const QMap<KyPriceClass, int> content = correctedAdditionalContent();
    for (int count : content)
        total += count;
    return total;
}

KyMoney KyAbstractPriceCalculator::priceOfProduct(const KyAPMPriceKey &priceKey) const
{
    return article().price(priceKey);
}

KyMoney KyAbstractPriceCalculator::priceOfProduct() const
{
    return priceOfProduct(defaultPriceKey());
}

KyMoney KyAbstractPriceCalculator::priceOfPagePackages(const KyAPMPriceKey &priceKey) const
{
    return boughtPagePackages().totalPrice(priceKey);
}

KyMoney KyAbstractPriceCalculator::priceOfPagePackages() const
{
    return priceOfPagePackages(defaultPriceKey());
}

KyMoney KyAbstractPriceCalculator::priceOfContents(const KyAPMPriceKey &priceKey) const
{
    return boughtTemplates().totalPrice(priceKey);
}

KyMoney KyAbstractPriceCalculator::priceOfContents() const
{
    return priceOfContents(defaultPriceKey());
}

KyMoney KyAbstractPriceCalculator::priceOfGeoMapAreas(const KyAPMPriceKey &priceKey) const
{
    return boughtMapAreas().totalPrice(priceKey);
}

KyMoney KyAbstractPriceCalculator::priceOfGeoMapAreas() const
{
    return priceOfGeoMapAreas(defaultPriceKey());
}

KyMoney KyAbstractPriceCalculator::priceOfVideoAreas(const KyAPMPriceKey &priceKey) const
{
    return boughtVideoAreas().totalPrice(priceKey);
}

KyMoney KyAbstractPriceCalculator::priceOfVideoAreas() const
{
    return priceOfVideoAreas(defaultPriceKey());
}

KyMoney KyAbstractPriceCalculator::priceOfSpotColor(const KyAPMPriceKey &priceKey) const
{
    return boughtSpotColor().totalPrice(priceKey);
}

KyMoney KyAbstractPriceCalculator::priceOfSpotColor() const
{
    return priceOfSpotColor(defaultPriceKey());
}

KyMoney KyAbstractPriceCalculator::priceOfSpotColor(const KySpotColor &spotColor,
                                                    const KyAPMPriceKey &priceKey) const
{
    KyOrderStatistic statistic;
    statistic.add(article().spotColorAddOn(spotColor), 1);
    return statistic.totalPrice(priceKey);
}

KyMoney KyAbstractPriceCalculator::priceOfSpotColor(const KySpotColor &spotColor) const
{
    return priceOfSpotColor(spotColor, defaultPriceKey());
}

KyMoney KyAbstractPriceCalculator::priceOfDesignStyle(const KyAPMPriceKey &priceKey) const
{
    KyMoney total;
    const KyArticle main = article();
    const KyPriceClassSet styles = designStyleAddOns();
    for (const KyPriceClass &priceClass : styles) {
        const KyArticle style = main.findDependentArticle(priceClass);
        if (style.isValid())
            total += style.price(priceKey).orZero();
    }
    return total;
}

KyMoney KyAbstractPriceCalculator::priceOfFlyLeaf(const KyAPMPriceKey &priceKey) const
{
    const KyPriceClass chosen = flyLeafAddOn();
    const KyArticle flyLeaf = article().findDependentArticle(chosen);
    if (!chosen.isValid() || !flyLeaf.isValid())
        return KyMoney();
    const KyConfiguredArticleVariant variant = flyLeaf.possibleVariants(KyPriceClass()).variant(flyLeafVariant());
    if (variant.isNotAccountable())
        return KyMoney();
    return flyLeaf.price(priceKey).orZero();
}

KyMoney KyAbstractPriceCalculator::unitPrice(const KyAPMPriceKey &priceKey) const
{
    KyMoney total = priceOfSpotColor(priceKey);
    total += priceOfVideoAreas(priceKey);
    total += priceOfGeoMapAreas(priceKey);
    total += priceOfContents(priceKey);
    total += priceOfProduct(priceKey).orZero();
    total += priceOfPagePackages(priceKey);
    total += priceOfFlyLeaf(priceKey);
    total += priceOfDesignStyle(priceKey);
    return total;
}

KyMoney KyAbstractPriceCalculator::unitPrice() const
{
    return unitPrice(findOrderablePriceKey());
}

bool KyAbstractPriceCalculator::isOrderable(const KyAPMPriceKey &priceKey) const
{
    const KyArticle main = article();
    if (!main.isValid())
        return false;
    KyAPMStatus status;
    status.setPriceKey(priceKey);

    // Design styles and the fly leaf are not part of this test.
    KyOrderStatistic statistic;
    statistic.add(main, 1);
    statistic.add(boughtMapAreas(), 1);
    statistic.add(boughtPagePackages(), 1);
    statistic.add(boughtTemplates(), 1);
    statistic.add(boughtVideoAreas(), 1);
    statistic.add(boughtSpotColor(), 1);
    return statistic.createBill(main.shippingGroupId(), status, KyExpressTypeStandard).isValid();
}

KyAPMPriceKey KyAbstractPriceCalculator::findOrderablePriceKey() const
{
    if (isOrderable(defaultPriceKey()))
        return defaultPriceKey();
    const QList<KyAPMPriceKey> keys = KyOrderingDetails::instance()->availablePriceKeys();
    for (const KyAPMPriceKey &key : keys) {
        if (isOrderable(key))
            return key;
    }
    qWarning().noquote() << QStringLiteral("Es wurde kein Bestellweg gefunden über den das Produkt bestellt werden kann.")
                         << QStringLiteral("Name: ") + article().visibleName()
                                + QStringLiteral("; Keyaccount ") + KyKeyAccount::instance()->keyAccountId();
    return KyAPMPriceKey();
}

QString KyAbstractPriceCalculator::priceLine(const QString &label, const KyMoney &money, int count, bool bold)
{
    if (!money.hasPrice() || money.isNull())
        return QString();
    const QString countText = count > 1 ? QStringLiteral("%1x ").arg(count) : QString();
    const QString open = bold ? QStringLiteral("<b>") : QString();
    const QString close = bold ? QStringLiteral("</b>") : QString();
    // One pass over the template: a label holding "%4" or "%5" stays as it is.
    return QStringLiteral("<tr><td align=left>%1%3%2:</td><td align=right>%1%4%5*%2</td></tr>")
        .arg(open, close, label.toHtmlEscaped(), countText, money.fullText(true, true, false))
        .simplified();
}

QString KyAbstractPriceCalculator::priceLinesForContent(const KyAPMPriceKey &priceKey) const
{
    QString rows;
    const KyOrderStatistic templates = boughtTemplates();
    const KyOrderStatistic::Items items = templates.items();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        rows += priceLine(it.key().visibleName(), it.key().price(priceKey), it.value(), false);
    return rows;
}

QString KyAbstractPriceCalculator::createBillText(const QString &pagePackageLabel) const
{
    const KyPriceClass spotColor = spotColorAddOn();
    const QString spotColorLabel = spotColor.isValid() && KyPriceClassSet::spotColorSilverInk().contains(spotColor)
        ? tr("Metallic Effekt")
        : tr("Veredelung");

    const KyAPMPriceKey key = findOrderablePriceKey();
    if (!key.isValid())
        return tr("Dieses Produkt ist nicht bestellbar.");

    QString bill = QStringLiteral("<html><table width=\"100%\">");
    bill += priceLine(tr("Grundpreis"), priceOfProduct(key), 1, false);
    bill += priceLine(tr("%1 %2").arg(QString::number(countPagePackages()), pagePackageLabel),
                      priceOfPagePackages(key), 1, false);
    bill += priceLine(findAddOn(flyLeafAddOn()).editorName(), priceOfFlyLeaf(key), 1, false);
    bill += priceLinesForContent(key);
    bill += priceLine(tr("%1 Landkarten").arg(countGeoMapAreas()), priceOfGeoMapAreas(key), 1, false);
    bill += priceLine(tr("%1 Videos").arg(countVideoAreas()), priceOfVideoAreas(key), 1, false);
    bill += priceLine(spotColorLabel, priceOfSpotColor(key), 1, false);
    bill += priceLine(tr("Premium Buchvorlage"), priceOfDesignStyle(key), 1, false);
    bill += QStringLiteral("<tr><td colspan=\"2\"><hr></td></tr>");
    bill += priceLine(tr("Gesamt"), unitPrice(key), 1, false);
    bill += QStringLiteral("</table></html>");
    return bill;
}
