#include "KyArticleFactory.h"

#include "KyAPMDataBase.h"
#include "KyArticleList.h"
#include "KyPnPArticleManager.h"
#include "KyProductAbstract.h"

#include <QDomElement>

namespace {
// Filling the caches while a whole catalogue is turned into articles must
// not rehash.
constexpr int reservedCacheEntries = 100000;
} // namespace

KyArticleFactory::KyArticleFactory()
{
    m_byProductType.reserve(reservedCacheEntries);
    m_byArticleId.reserve(reservedCacheEntries);
    m_byOrderTxtName.reserve(reservedCacheEntries);
    // Direct: the caches must be empty before the sender's next statement
    // asks for an article again.
    connect(KyPnPArticleManager::instance(), &KyPnPArticleManager::reloaded, this, &KyArticleFactory::clearCaches,
            Qt::DirectConnection);
}

KyArticleFactory::~KyArticleFactory() = default;

KyArticle KyArticleFactory::createFromArticleId(const KyArticleId &articleId)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    return fromArticleId(articleId);
}

KyArticle KyArticleFactory::createFromProductType(const KyProductType &productType)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    return fromProductType(productType);
}

KyArticle KyArticleFactory::createFromOrderTxtName(const QString &name)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    return fromOrderTxtName(name);
}

KyArticle KyArticleFactory::createFromProductAbstract(const KyProductAbstract *product)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    return fromProductAbstract(product);
}

KyArticle KyArticleFactory::createFirstValidArticle()
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    return fromProductAbstract(KyAPMDataBase::instance()->firstValidProductAbstract());
}

KyArticle KyArticleFactory::createFromExpressKey(const KyExpressKey &expressKey)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    return fromProductAbstract(KyAPMDataBase::instance()->expressFeeProduct(expressKey));
}

KyArticle KyArticleFactory::createFromShipmentMethodId(int shipmentMethodId)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    return fromProductAbstract(KyAPMDataBase::instance()->shipmentMethodFeeProduct(shipmentMethodId));
}

KyArticle KyArticleFactory::createFromXML(const QDomElement &element)
{
    // A record of its own, not the shared null article.
    KyArticle article{KyArticle()};
    const KyArticleId articleId = KyArticleId::findId(element);
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    if (articleId.isValid())
        article = fromArticleId(articleId);
    if (!article.isDefined(KyProductCheckerTypes(7)))
        article = fromProductType(KyProductType::fromPbd(element));
    return article;
}

KyArticleList KyArticleFactory::createArticles(const KyEmptyMeansAllSet<const KyProductAbstract *> &products)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    KyArticleList articles;
    articles.reserve(products.size());
    for (const KyProductAbstract *product : products)
        articles.append(fromProductAbstract(product));
    return articles;
}

KyArticleList KyArticleFactory::createArticles(const KyEmptyMeansAllSet<KyProductType> &productTypes)
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    KyArticleList articles;
    articles.reserve(productTypes.size());
    for (const KyProductType &productType : productTypes)
        articles.append(fromProductType(productType));
    return articles;
}

void KyArticleFactory::clearCaches()
{
    const std::lock_guard<std::recursive_mutex> locker(m_mutex);
    m_byProductType = {};
    m_byArticleId = {};
    m_byOrderTxtName = {};
}

KyArticle KyArticleFactory::fromArticleId(const KyArticleId &articleId)
{
    const auto cached = m_byArticleId.constFind(articleId);
    if (cached != m_byArticleId.constEnd())
        return cached.value();
    const KyArticle article(articleId);
    rememberArticle(article);
    return article;
}

KyArticle KyArticleFactory::fromProductType(const KyProductType &productType)
{
    const auto cached = m_byProductType.constFind(productType);
    if (cached != m_byProductType.constEnd())
        return cached.value();
    const KyArticle article(productType);
    rememberArticle(article);
    return article;
}

KyArticle KyArticleFactory::fromOrderTxtName(const QString &name)
{
    // Stored under the article's own name, which the product type may have
    // normalised: a request under the other spelling misses every time.
    const auto cached = m_byOrderTxtName.constFind(name);
    if (cached != m_byOrderTxtName.constEnd())
        return cached.value();
    const KyArticle article{KyProductType(name)};
    rememberArticle(article);
    return article;
}

KyArticle KyArticleFactory::fromProductAbstract(const KyProductAbstract *product)
{
    if (!product)
        return KyArticle::null();
    return fromArticleId(product->articleId());
}

void KyArticleFactory::rememberArticle(const KyArticle &article)
{
    if (!article.isValid())
        return;
    m_byArticleId.insert(article.articleId(), article);
    // An id the catalogue lacks has the empty product type: stored under it
    // (and under "UNKNOWN"), that one id would be handed out for every
    // request that names no product type.
    if (article.productType().isUnknown())
        return;
    m_byProductType.insert(article.productType(), article);
    m_byOrderTxtName.insert(article.orderTxtName(), article);
}
