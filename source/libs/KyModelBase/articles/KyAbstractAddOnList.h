#pragma once

#include "KyAbstractAddOn.h"
#include "KyArticleClass.h"
#include "KyPriceClassSet.h"
#include "kymodelbase_export.h"

#include <QList>
#include <QString>

class KyArticle;
class QJsonObject;
class QUrlQuery;

// The add-ons ordered with a product.
//
// Text form, as the start screen passes it: entries separated by "|", each
// a price-class code optionally followed by "," and one variant written as
// key:value or key+value, e.g. "RG01|FR01,frame:black". Empty entries and
// entries without a code are dropped, and so are repeated add-ons.
class KYMODELBASE_EXPORT KyAbstractAddOnList : public QList<KyAbstractAddOn>
{
public:
    KyAbstractAddOnList() = default;

    static KyAbstractAddOnList createFromString(const QString &text);
    // The string value "addons"; anything else gives an empty list.
    static KyAbstractAddOnList createFromStartScreenJson(const QJsonObject &object);
    static KyAbstractAddOnList createFromStartScreenUrl(const QUrlQuery &query);

    KyPriceClassSet priceClasses() const;
    // Keeps the first of equal add-ons, the rest in their order.
    void removeDuplicates();

    // The dearest add-on of the list that the product offers as a frame or a
    // video; an invalid add-on when there is none.
    KyAbstractAddOn frameAddOn(const KyArticle &product) const;
    KyAbstractAddOn videoAddOn(const KyArticle &product) const;
    // The product's frame article for frameAddOn; an invalid article when
    // the list holds no frame.
    KyArticle findDependendFrame(const KyArticle &product) const;

protected:
    KyAbstractAddOn findAddOnByArticleClass(const KyArticle &product, const KyArticleClass &articleClass) const;
};
