#pragma once

#include "KyArticle.h"
#include "KyEmptyMeansAllSet.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

#include <QHash>
#include <QObject>

#include <mutex>

class KyArticleList;
class QDomElement;

// Makes every article, and keeps each valid one so that later requests for
// the same article share its record. Any thread may ask.
class KYMODELBASE_EXPORT KyArticleFactory : public QObject, public KySingleton<KyArticleFactory>
{
    Q_OBJECT
    friend class KySingleton<KyArticleFactory>;

public:
    KyArticle createFromArticleId(const KyArticleId &articleId);
    KyArticle createFromProductType(const KyProductType &productType);
    KyArticle createFromOrderTxtName(const QString &name);
    // The null article for a missing product.
    KyArticle createFromProductAbstract(const KyProductAbstract *product);
    KyArticle createFirstValidArticle();
    KyArticle createFromExpressKey(const KyExpressKey &expressKey);
    KyArticle createFromShipmentMethodId(int shipmentMethodId);
    // The article of a project's root element: "art_id" (or the older "id")
    // when the product checkers know it, else the "productname".
    KyArticle createFromXML(const QDomElement &element);
    // One article per element, in the set's order; a missing product gives
    // the null article.
    KyArticleList createArticles(const KyEmptyMeansAllSet<const KyProductAbstract *> &products);
    KyArticleList createArticles(const KyEmptyMeansAllSet<KyProductType> &productTypes);

protected Q_SLOTS:
    // Articles already handed out keep their records.
    void clearCaches();

protected:
    KyArticleFactory();
    ~KyArticleFactory() override;

    // The caller holds m_mutex.
    KyArticle fromArticleId(const KyArticleId &articleId);
    KyArticle fromProductType(const KyProductType &productType);
    KyArticle fromOrderTxtName(const QString &name);
    KyArticle fromProductAbstract(const KyProductAbstract *product);
    void rememberArticle(const KyArticle &article);

private:
    // Recursive, so that a public operation may be entered again from code
    // that already holds it. A standard mutex rather than QRecursiveMutex:
    // it is built on pthreads, so ThreadSanitizer can check the caches.
    std::recursive_mutex m_mutex;
    QHash<KyProductType, KyArticle> m_byProductType;
    QHash<KyArticleId, KyArticle> m_byArticleId;
    QHash<QString, KyArticle> m_byOrderTxtName;
};
