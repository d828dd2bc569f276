#pragma once

#include "kyapm_export.h"
#include "KyMoney.h"
#include "KyPriceBundle.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>

class QDomElement;

// One article of the catalogue. The catalogue owns its products; callers hold
// plain pointers that stay valid until the catalogue is loaded again.
class KYAPM_EXPORT KyProductAbstract
{
public:
    // Reads one "article" element of the catalogue format described in
    // KyAPMDataBase.h. Returns null and sets *error when the element breaks
    // that format.
    static std::unique_ptr<KyProductAbstract> fromXml(const QDomElement &article, QString *error);

    ~KyProductAbstract();
    KyProductAbstract(const KyProductAbstract &) = delete;
    KyProductAbstract &operator=(const KyProductAbstract &) = delete;

    int articleId() const { return m_articleId; }
    QString name() const { return m_name; }
    QString productType() const { return m_productType; }
    bool isOrderable() const { return m_orderable; }
    bool isExpressable() const { return m_expressable; }
    QString orderTxtHead() const { return m_orderTxtHead; }

    // The unit price in the price list of priceKey when quantity pieces are
    // ordered: the bundle with the largest minimum count not above quantity,
    // else the list's plain price. Invalid when the list has no price for
    // this article.
    KyMoney price(const QString &priceKey, int quantity = 1) const;
    // The bundles of priceKey, by ascending minimum count.
    QVector<KyPriceBundle> priceBundles(const QString &priceKey) const;

private:
    KyProductAbstract() = default;

    int m_articleId = 0;
    QString m_name;
    QString m_productType;
    QString m_orderTxtHead;
    bool m_orderable = false;
    bool m_expressable = false;
    QHash<QString, KyMoney> m_prices;
    QHash<QString, QVector<KyPriceBundle>> m_bundles;
};
