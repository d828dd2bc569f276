#include "KyArticleList.h"

#include "KyAPMDataBase.h"
#include "KyArticleFactory.h"
#include "KyPageType.h"
#include "KyPriceBundle.h"
#include "KyProductAbstract.h"
#include "KyProductCheckerType.h"
#include "KyProductClassificationGroup.h"
#include "KyProductTypeConfigRegistry.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

// A standard mutex rather than QMutex, as in the article factory: it is
// built on pthreads, so ThreadSanitizer can check the cache.
struct RestrictionCache
{
    std::mutex mutex;
    QHash<KyProductRestriction, KyArticleList> lists;
};

RestrictionCache &restrictionCache()
{
    static RestrictionCache cache;
    return cache;
}

// Whether the catalogue holds a price for the article under the current
// price key. The zero that an article without one reports is a fallback,
// not a price.
bool hasPrice(const KyArticle &article)
{
    return article.minPrices(false).isValid();
}

template <typename Keep>
KyArticleList select(const KyArticleList &list, Keep keep)
{
    KyArticleList result;
    std::copy_if(list.cbegin(), list.cend(), std::back_inserter(result), keep);
    return result;
}

template <typename T, typename Value>
KyArticleList selectAllowed(const KyArticleList &list, const KyEmptyMeansAllSet<T> &allowed, Value value)
{
    if (allowed.isEmpty())
        return list;
    return select(list, [&](const KyArticle &article) { return allowed.contains(value(article)); });
}

} // namespace

KyArticleList::KyArticleList(const QList<KyArticle> &articles)
    : QList<KyArticle>(articles)
{
}

KyArticleList::KyArticleList(const KyArticle &article)
{
    append(article);
}

KyArticleList::KyArticleList(const QStringList &orderTxtNames)
{
    reserve(orderTxtNames.size());
    for (const QString &name : orderTxtNames)
        append(KyArticle::createFromOrderTxtName(name));
}

KyArticleList::KyArticleList(const KyProductTypeList &productTypes)
    : KyArticleList(KyArticleFactory::instance()->createArticles(
        KyEmptyMeansAllSet<KyProductType>(QSet<KyProductType>(productTypes.cbegin(), productTypes.cend()))))
{
}

KyArticleList::~KyArticleList() = default;

KyArticleList KyArticleList::buildFromCSVOrderTxtNames(const QString &text)
{
    return KyArticleList(split(text));
}

KyArticleList KyArticleList::buildFromArticleIdSet(const KyArticleIdSet &articleIds)
{
    KyArticleList list;
    list.reserve(articleIds.size());
    for (const KyArticleId &id : articleIds)
        list.append(KyArticle::createFromArticleId(id));
    return list;
}

KyArticleList KyArticleList::buildFromProductList(const KyProductList &products)
{
    KyArticleList list;
    list.reserve(products.size());
    for (const KyProductAbstract *product : products)
        list.append(KyArticle::createFromProductAbstract(product));
    return list;
}

KyArticleList KyArticleList::allArticlesInArticleClass(const KyArticleClass &articleClass)
{
    return buildFromProductList(KyAPMDataBase::instance()->productsForArticleClass(articleClass));
}

KyArticleList KyArticleList::orderableArticlesForClass(const KyArticleClass &articleClass)
{
    return allArticlesInArticleClass(articleClass).filterOrderable(true);
}

KyArticleList KyArticleList::findExpressFeeArticles(const KyShippingGroupId &shippingGroup)
{
    return buildFromProductList(KyAPMDataBase::instance()->expressFeeProducts(shippingGroup));
}

KyArticleList KyArticleList::findAllIn(const KyProductClassificationGroup &group)
{
    return KyArticleList(KyProductTypeConfigRegistry::instance()->findAllIn(group));
}

KyArticleList KyArticleList::findArticles(const KyProductRestriction &restriction)
{
    RestrictionCache &cache = restrictionCache();
    // Held while a missing entry is computed, so that two threads asking for
    // the same restriction compute it once.
    const std::lock_guard<std::mutex> locker(cache.mutex);
    const auto found = cache.lists.constFind(restriction);
    if (found != cache.lists.constEnd())
        return found.value();
    const KyArticleList list = createArticleListFor(restriction);
    cache.lists.insert(restriction, list);
    return list;
}

KyArticleList KyArticleList::createArticleListFor(const KyProductRestriction &restriction)
{
    const KyEmptyMeansAllSet<KyProductType> productTypes = KyProductTypeConfigRegistry::instance()->findProducts(
        restriction.articleClasses(), restriction.allowedCoverTypes());
    return KyArticleFactory::instance()
        ->createArticles(productTypes)
        .filter(restriction.orientations())
        .filterGreaterThanOrBiggest(restriction.minimumSize())
        .filter(restriction.pageBinding());
}

KyArticleList KyArticleList::parseArticleClassesOrProductTypes(const QString &text)
{
    return parseArticleClassesOrProductTypes(split(text));
}

KyArticleList KyArticleList::parseArticleClassesOrProductTypes(const QStringList &texts)
{
    KyArticleList list;
    for (const QString &text : texts) {
        const KyArticleClass articleClass(text);
        if (articleClass.isValid())
            list.append(orderableArticlesForClass(articleClass));
        else
            list.append(KyArticle::createFromOrderTxtName(text));
    }
    return list;
}

QStringList KyArticleList::split(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts, Qt::CaseSensitive);
}

void KyArticleList::addWithoutDoubles(const KyArticle &article)
{
    if (!contains(article))
        append(article);
}

void KyArticleList::addWithoutDoubles(const KyArticleList &articles)
{
    for (const KyArticle &article : articles)
        addWithoutDoubles(article);
}

int KyArticleList::removeAll(const KyArticleList &articles)
{
    int removed = 0;
    for (const KyArticle &article : articles)
        removed += QList<KyArticle>::removeAll(article);
    return removed;
}

void KyArticleList::sortBy(int criterion, Qt::SortOrder order)
{
    sortByCriterion(*this, criterion, order);
}

void KyArticleList::sortByCriterion(KyArticleList &list, int criterion, Qt::SortOrder order)
{
    using Comparator = bool (*)(const KyArticle &, const KyArticle &);
    struct Pair
    {
        Comparator less;
        Comparator more;
    };
    static const Pair pairs[] = {
        {spaceMagnitudeIsLess, spaceMagnitudeIsMore},
        {sizeIsLess, sizeIsMore},
        {layoutingIsLess, layoutingIsMore},
        {coverIsLess, coverIsMore},
        {paperIsLess, paperIsMore},
        {bindingIsLess, bindingIsMore},
        {pagesAreLess, pagesAreMore},
        {priceIsLess, priceIsMore},
        {nullptr, nullptr},
        {nameIsLess, nameIsMore},
        {articleClassIsLess, articleClassIsMore},
    };
    if (criterion < 0 || criterion >= int(std::size(pairs)) || !pairs[criterion].less)
        return;
    const Pair &pair = pairs[criterion];
    std::sort(list.begin(), list.end(), order == Qt::AscendingOrder ? pair.less : pair.more);
}

KyArticleList KyArticleList::filter(const KyArticleClass &articleClass, bool keep) const
{
    return select(*this, [&](const KyArticle &x) { return x.hasArticleClass(articleClass) == keep; });
}

KyArticleList KyArticleList::filter(const KyPriceClassSet &priceClasses, bool keep) const
{
    return select(*this, [&](const KyArticle &x) { return priceClasses.contains(x.priceClass()) == keep; });
}

KyArticleList KyArticleList::filter(const KySpaceMagnitude &spaceMagnitude) const
{
    return select(*this, [&](const KyArticle &x) { return x.spaceMagnitude() == spaceMagnitude; });
}

KyArticleList KyArticleList::filter(const KyEmptyMeansAllSet<KyCoverType> &coverTypes) const
{
    return selectAllowed(*this, coverTypes, [](const KyArticle &x) { return x.coverType(); });
}

KyArticleList KyArticleList::filter(const KyEmptyMeansAllSet<KyOrientation> &orientations) const
{
    return selectAllowed(*this, orientations, [](const KyArticle &x) { return x.orientation(); });
}

KyArticleList KyArticleList::filter(const KyEmptyMeansAllSet<KyPageBinding> &pageBindings) const
{
    return selectAllowed(*this, pageBindings, [](const KyArticle &x) { return x.pageBinding(); });
}

KyArticleList KyArticleList::filter(const KyEmptyMeansAllSet<KyPaperType> &paperTypes) const
{
    return selectAllowed(*this, paperTypes, [](const KyArticle &x) { return x.paperType(); });
}

KyArticleList KyArticleList::filterCompatible(const KyArticle &article,
                                              const KyProductComparationCriterion &criterion) const
{
    return select(*this, [&](const KyArticle &x) { return x.isCompatible(article, criterion); });
}

KyArticleList KyArticleList::filterConvertable() const
{
    return select(*this, [](const KyArticle &x) { return x.isConvertable(); });
}

KyArticleList KyArticleList::filterMinAvailablePageCount(unsigned pageCount) const
{
    return select(*this, [&](const KyArticle &x) { return x.maxPages() >= pageCount; });
}

KyArticleList KyArticleList::filterOrderable(bool orderable) const
{
    return select(*this, [&](const KyArticle &x) { return x.isOrderable() == orderable; });
}

KyArticleList KyArticleList::filterWithPrice(bool withPrice) const
{
    return select(*this, [&](const KyArticle &x) { return hasPrice(x) == withPrice; });
}

KyArticleList KyArticleList::filterWithVariant(const QString &key, bool with) const
{
    return select(*this, [&](const KyArticle &x) { return x.hasVariantWithKey(key) == with; });
}

KyArticleList KyArticleList::filterGreaterThanOrBiggest(const KySpaceMagnitude &minimum) const
{
    KyArticleList result;
    KyArticleList biggest;
    KySpaceMagnitude biggestClass;
    for (const KyArticle &x : *this) {
        const KySpaceMagnitude s = x.spaceMagnitude();
        if (minimum.isNull() || minimum <= s) {
            result.append(x);
            continue;
        }
        if (!biggest.isEmpty() && biggestClass != s) {
            if (biggestClass < s)
                biggest.clear();
            else
                continue;
        }
        biggest.append(x);
        biggestClass = s;
    }
    return result.isEmpty() ? biggest : result;
}

bool KyArticleList::allHaveArticleClass(const KyArticleClass &articleClass) const
{
    return std::all_of(cbegin(), cend(), [&](const KyArticle &x) { return x.hasArticleClass(articleClass); });
}

bool KyArticleList::containsClass(const KyArticleClass &articleClass) const
{
    return std::any_of(cbegin(), cend(), [&](const KyArticle &x) { return x.hasArticleClass(articleClass); });
}

bool KyArticleList::containsArticleId(const KyArticleId &articleId) const
{
    return std::any_of(cbegin(), cend(), [&](const KyArticle &x) { return x.articleId() == articleId; });
}

bool KyArticleList::articleClassVaries() const
{
    if (isEmpty())
        return false;
    const KyArticleClass first = constFirst().articleClass();
    return !allHaveArticleClass(first);
}

KyArticleClass KyArticleList::articleClasses() const
{
    KyArticleClass classes;
    for (const KyArticle &x : *this)
        classes |= x.articleClass();
    return classes;
}

QList<KyArticleClass> KyArticleList::containedArticleClasses() const
{
    QSet<KyArticleClass> classes;
    for (const KyArticle &x : *this)
        classes.insert(x.articleClass());
    return classes.values();
}

QSet<KyOrientation> KyArticleList::containedOrientations() const
{
    QSet<KyOrientation> orientations;
    for (const KyArticle &x : *this)
        orientations.insert(x.orientation());
    return orientations;
}

QSet<KyCropType> KyArticleList::supportedCropTypes() const
{
    QSet<KyCropType> cropTypes;
    for (const KyArticle &x : *this)
        cropTypes.unite(x.articleDefinition().supportedCropTypes());
    return cropTypes;
}

KyCropType KyArticleList::defaultCropType() const
{
    return isEmpty() ? KyCropType() : constFirst().articleDefinition().defaultCropType();
}

bool KyArticleList::anyCanHaveBorderColor() const
{
    return std::any_of(cbegin(), cend(), [](const KyArticle &x) { return x.canHaveBorderColor(); });
}

bool KyArticleList::anyItemIsEspressable() const
{
    return std::any_of(cbegin(), cend(), [](const KyArticle &x) { return x.isExpressable(); });
}

bool KyArticleList::everyItemIsEspressable(KyDeliveryType deliveryType, KyExpressType expressType) const
{
    return std::all_of(cbegin(), cend(),
                       [&](const KyArticle &x) { return x.isExpressable(deliveryType, expressType); });
}

bool KyArticleList::areAddOnsPossible(const KyArticleClass &articleClass) const
{
    return std::any_of(cbegin(), cend(),
                       [&](const KyArticle &x) { return x.existsDependentArticle(articleClass); });
}

KyArticle KyArticleList::anyWithPriceClass(const KyPriceClass &priceClass) const
{
    const auto found = std::find_if(cbegin(), cend(), [&](const KyArticle &x) { return x.priceClass() == priceClass; });
    return found == cend() ? KyArticle::null() : *found;
}

KyArticle KyArticleList::cheapest() const
{
    KyMoney best = KyMoney::incrediblyMuch();
    KyArticle result = KyArticle::null();
    for (const KyArticle &x : *this) {
        const KyPriceBundle prices = x.minPrices(true);
        if (!prices.isValid())
            continue;
        if (best > prices.price()) {
            best = prices.price();
            result = x;
        }
    }
    return result;
}

KyMoney KyArticleList::cheapestPrice() const
{
    return cheapest().minPrice(true);
}

KyArticle KyArticleList::firstFullyDefinedArticle() const
{
    const KyProductCheckerTypes allKinds(7);
    const auto found = std::find_if(cbegin(), cend(), [&](const KyArticle &x) { return x.isDefined(allKinds); });
    return found == cend() ? KyArticle::null() : *found;
}

KyConfiguredArticleVariantList KyArticleList::possibleVariants() const
{
    KyConfiguredArticleVariantList variants;
    bool first = true;
    for (const KyArticle &x : *this) {
        variants.intersect(x.possibleVariants(KyPriceClass()), first);
        first = false;
    }
    return variants;
}

QStringList KyArticleList::orderTxtNames() const
{
    QStringList names;
    names.reserve(size());
    for (const KyArticle &x : *this)
        names.append(x.orderTxtName());
    return names;
}

QStringList KyArticleList::toStringList() const
{
    QStringList names;
    for (const KyArticle &x : *this) {
        if (x.isValid())
            names.append(x.orderTxtName());
    }
    return names;
}

QStringList KyArticleList::visibleArticleNames() const
{
    QStringList names;
    names.reserve(size());
    for (const KyArticle &x : *this)
        names.append(x.visibleName());
    return names;
}

bool KyArticleList::spaceMagnitudeIsLess(const KyArticle &a, const KyArticle &b)
{
    // Decoded from the display name on purpose: a display name that is no
    // keyword reads as the default class, and such articles fall back to
    // their ids.
    const KySpaceMagnitude first(a.humanReadableSpaceMagnitude());
    const KySpaceMagnitude second(b.humanReadableSpaceMagnitude());
    if (first == second)
        return a.articleId() < b.articleId();
    return first < second;
}

bool KyArticleList::spaceMagnitudeIsMore(const KyArticle &a, const KyArticle &b)
{
    return spaceMagnitudeIsLess(b, a);
}

bool KyArticleList::sizeIsLess(const KyArticle &a, const KyArticle &b)
{
    const QSize first = a.usableSize();
    const QSize second = b.usableSize();
    if (first.height() != second.height())
        return first.height() < second.height();
    if (first.width() != second.width())
        return first.width() < second.width();
    return a.articleId() < b.articleId();
}

bool KyArticleList::sizeIsMore(const KyArticle &a, const KyArticle &b)
{
    return sizeIsLess(b, a);
}

bool KyArticleList::layoutingIsLess(const KyArticle &a, const KyArticle &b)
{
    // The layouting size is the visible size in the user's unit system; one
    // unit scales both areas alike, so the model units give the same order.
    const KyPageType normalPage(KyPageTypeNormalPage);
    return square(QSizeF(a.visibleSizeInPixel(normalPage))) < square(QSizeF(b.visibleSizeInPixel(normalPage)));
}

bool KyArticleList::layoutingIsMore(const KyArticle &a, const KyArticle &b)
{
    return layoutingIsLess(b, a);
}

bool KyArticleList::coverIsLess(const KyArticle &a, const KyArticle &b)
{
    const int order = QString::compare(a.humanReadableCover(), b.humanReadableCover(), Qt::CaseSensitive);
    return order == 0 ? a.articleId() < b.articleId() : order < 0;
}

bool KyArticleList::coverIsMore(const KyArticle &a, const KyArticle &b)
{
    return coverIsLess(b, a);
}

bool KyArticleList::paperIsLess(const KyArticle &a, const KyArticle &b)
{
    const int order = QString::compare(a.humanReadablePaperType(), b.humanReadablePaperType(), Qt::CaseSensitive);
    return order == 0 ? a.articleId() < b.articleId() : order < 0;
}

bool KyArticleList::paperIsMore(const KyArticle &a, const KyArticle &b)
{
    return paperIsLess(b, a);
}

bool KyArticleList::bindingIsLess(const KyArticle &a, const KyArticle &b)
{
    return a.humanReadableBinding() < b.humanReadableBinding();
}

bool KyArticleList::bindingIsMore(const KyArticle &a, const KyArticle &b)
{
    return bindingIsLess(b, a);
}

bool KyArticleList::pagesAreLess(const KyArticle &a, const KyArticle &b)
{
    return a.maxPages() < b.maxPages();
}

bool KyArticleList::pagesAreMore(const KyArticle &a, const KyArticle &b)
{
    return pagesAreLess(b, a);
}

bool KyArticleList::priceIsLess(const KyArticle &a, const KyArticle &b)
{
    return a.minPrice(true) < b.minPrice(true);
}

bool KyArticleList::priceIsMore(const KyArticle &a, const KyArticle &b)
{
    return priceIsLess(b, a);
}

bool KyArticleList::nameIsLess(const KyArticle &a, const KyArticle &b)
{
    return a.nameAwareLessThan(b);
}

bool KyArticleList::nameIsMore(const KyArticle &a, const KyArticle &b)
{
    return nameIsLess(b, a);
}

bool KyArticleList::articleClassIsLess(const KyArticle &a, const KyArticle &b)
{
    return KyArticleClass::lessThanShopCart(a.articleClass().value(), b.articleClass().value());
}

bool KyArticleList::articleClassIsMore(const KyArticle &a, const KyArticle &b)
{
    return articleClassIsLess(b, a);
}

bool KyArticleList::expressIsLess(const KyArticle &a, const KyArticle &b)
{
    return !a.isExpressable() && b.isExpressable();
}

bool KyArticleList::expressIsMore(const KyArticle &a, const KyArticle &b)
{
    return expressIsLess(b, a);
}

double KyArticleList::square(const QSizeF &size)
{
    return size.width() * size.height();
}

QDebug operator<<(QDebug debug, const KyArticleList &list)
{
    for (const KyArticle &article : list)
        debug << article;
    return debug;
}
