#include "KyAbstractAddOnList.h"

#include "KyArticle.h"

#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <limits>

namespace {
const QString addOnsKey = QStringLiteral("addons");

// Frames are sold under two classes; one of them has no keyword.
KyArticleClass frameClasses()
{
    return KyArticleClass(KyArticleClassEnum(KyArticleClassFrameAddOn | KyArticleClassAddOnBit30));
}
} // namespace

KyAbstractAddOnList KyAbstractAddOnList::createFromString(const QString &text)
{
    KyAbstractAddOnList list;
    for (const QString &entry : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const KyAbstractAddOn addOn(entry);
        if (addOn.isValid())
            list.append(addOn);
    }
    list.removeDuplicates();
    return list;
}

KyAbstractAddOnList KyAbstractAddOnList::createFromStartScreenJson(const QJsonObject &object)
{
    return createFromString(object.value(addOnsKey).toString());
}

KyAbstractAddOnList KyAbstractAddOnList::createFromStartScreenUrl(const QUrlQuery &query)
{
    return createFromString(query.queryItemValue(addOnsKey, QUrl::PrettyDecoded));
}

KyPriceClassSet KyAbstractAddOnList::priceClasses() const
{
    KyPriceClassSet classes;
    for (const KyAbstractAddOn &addOn : *this)
        classes.insert(addOn.priceClass());
    return classes;
}

void KyAbstractAddOnList::removeDuplicates()
{
    QSet<KyAbstractAddOn> seen;
    erase(std::remove_if(begin(), end(),
                         [&seen](const KyAbstractAddOn &addOn) {
                             if (seen.contains(addOn))
                                 return true;
                             seen.insert(addOn);
                             return false;
                         }),
          end());
}

KyAbstractAddOn KyAbstractAddOnList::frameAddOn(const KyArticle &product) const
{
    return findAddOnByArticleClass(product, frameClasses());
}

KyAbstractAddOn KyAbstractAddOnList::videoAddOn(const KyArticle &product) const
{
    return findAddOnByArticleClass(product, KyArticleClass(KyArticleClassVideoAddOn));
}

KyArticle KyAbstractAddOnList::findDependendFrame(const KyArticle &product) const
{
    const KyAbstractAddOn frame = frameAddOn(product);
    return frame.isValid() ? product.findDependentArticle(frame.priceClass()) : KyArticle();
}

KyAbstractAddOn KyAbstractAddOnList::findAddOnByArticleClass(const KyArticle &product,
                                                             const KyArticleClass &articleClass) const
{
    KyAbstractAddOn found;
    KyMoney bestPrice(std::numeric_limits<qint32>::min());
    for (const KyAbstractAddOn &addOn : *this) {
        const KyArticle dependent = product.findDependentArticle(addOn.priceClass());
        if (!dependent.hasArticleClass(articleClass))
            continue;
        if (addOn.variants().isValid() && !dependent.hasVariant(addOn.variants()))
            continue;
        // An add-on the current price list does not price still counts, as
        // a free one.
        const KyMoney price = dependent.price().orZero();
        // ">=": among equally priced add-ons the last one wins.
        if (price >= bestPrice) {
            found = addOn;
            bestPrice = price;
        }
    }
    return found;
}
