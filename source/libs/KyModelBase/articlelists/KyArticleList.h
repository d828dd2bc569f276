#pragma once

#include "KyArticle.h"
#include "KyArticleClass.h"
#include "KyArticleId.h"
#include "KyArticleIdSet.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyCoverType.h"
#include "KyCropType.h"
#include "KyDeliveryType.h"
#include "KyEmptyMeansAllSet.h"
#include "KyExpressType.h"
#include "KyMoney.h"
#include "KyOrientation.h"
#include "KyPageBinding.h"
#include "KyPaperType.h"
#include "KyPriceClass.h"
#include "KyPriceClassSet.h"
#include "KyProductComparationCriterion.h"
#include "KyProductList.h"
#include "KyProductRestriction.h"
#include "KyProductTypeList.h"
#include "KyShippingGroupId.h"
#include "KySpaceMagnitude.h"
#include "kymodelbase_export.h"

#include <QDebug>
#include <QList>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

class KyProductClassificationGroup;

// A list of orderable articles. Order matters: builders append in the order
// of their source and filters keep the order of the list they filter.
// Builders never drop a member: whatever article the creating call returns,
// valid or not, goes into the list.
class KYMODELBASE_EXPORT KyArticleList : public QList<KyArticle>
{
public:
    // The key of sortBy; ARTICLE_SORT_UNSORTED and values outside the
    // enumeration leave the list as it is.
    enum KyArticleSortCriterion : int {
        ARTICLE_SORT_SPACE_MAGNITUDE = 0,
        ARTICLE_SORT_SIZE = 1,
        ARTICLE_SORT_LAYOUTING = 2,
        ARTICLE_SORT_COVER = 3,
        ARTICLE_SORT_PAPER = 4,
        ARTICLE_SORT_BINDING = 5,
        ARTICLE_SORT_PAGES = 6,
        ARTICLE_SORT_PRICE = 7,
        ARTICLE_SORT_UNSORTED = 8,
        ARTICLE_SORT_NAME = 9,
        ARTICLE_SORT_ARTICLE_CLASS = 10,
    };

    KyArticleList() = default;
    KyArticleList(const QList<KyArticle> &articles);
    explicit KyArticleList(const KyArticle &article);
    // One article per order-text name, in order.
    explicit KyArticleList(const QStringList &orderTxtNames);
    // Duplicates fall away; the order is that of the factory's set, not the
    // order of the given list.
    explicit KyArticleList(const KyProductTypeList &productTypes);
    KyArticleList(const KyArticleList &) = default;
    KyArticleList(KyArticleList &&) noexcept = default;
    KyArticleList &operator=(const KyArticleList &) = default;
    KyArticleList &operator=(KyArticleList &&) noexcept = default;
    virtual ~KyArticleList();

    static KyArticleList buildFromCSVOrderTxtNames(const QString &text);
    static KyArticleList buildFromArticleIdSet(const KyArticleIdSet &articleIds);
    static KyArticleList buildFromProductList(const KyProductList &products);
    static KyArticleList allArticlesInArticleClass(const KyArticleClass &articleClass);
    static KyArticleList orderableArticlesForClass(const KyArticleClass &articleClass);
    static KyArticleList findExpressFeeArticles(const KyShippingGroupId &shippingGroup);
    static KyArticleList findAllIn(const KyProductClassificationGroup &group);
    // Cached for the life of the process: articles the catalogue adds later
    // are not seen for a restriction asked before. A restriction naming
    // neither article classes nor cover types gives an empty list.
    static KyArticleList findArticles(const KyProductRestriction &restriction);
    // Each text is an article-class keyword (all orderable articles of the
    // class) or else an order-text name (its article, known or not).
    static KyArticleList parseArticleClassesOrProductTypes(const QString &text);
    static KyArticleList parseArticleClassesOrProductTypes(const QStringList &texts);

    void addWithoutDoubles(const KyArticle &article);
    void addWithoutDoubles(const KyArticleList &articles);
    // Removes every member equal to one of the given articles; returns how
    // many were removed.
    int removeAll(const KyArticleList &articles);
    using QList<KyArticle>::removeAll;

    void sortBy(int criterion, Qt::SortOrder order);
    static void sortByCriterion(KyArticleList &list, int criterion, Qt::SortOrder order);

    KyArticleList filter(const KyArticleClass &articleClass, bool keep) const;
    KyArticleList filter(const KyPriceClassSet &priceClasses, bool keep) const;
    KyArticleList filter(const KySpaceMagnitude &spaceMagnitude) const;
    KyArticleList filter(const KyEmptyMeansAllSet<KyCoverType> &coverTypes) const;
    KyArticleList filter(const KyEmptyMeansAllSet<KyOrientation> &orientations) const;
    KyArticleList filter(const KyEmptyMeansAllSet<KyPageBinding> &pageBindings) const;
    KyArticleList filter(const KyEmptyMeansAllSet<KyPaperType> &paperTypes) const;
    KyArticleList filterCompatible(const KyArticle &article, const KyProductComparationCriterion &criterion) const;
    KyArticleList filterConvertable() const;
    KyArticleList filterMinAvailablePageCount(unsigned pageCount) const;
    KyArticleList filterOrderable(bool orderable) const;
    KyArticleList filterWithPrice(bool withPrice) const;
    KyArticleList filterWithVariant(const QString &key, bool with) const;
    // The members of at least the given size class; when there are none,
    // all members of the biggest size class present.
    KyArticleList filterGreaterThanOrBiggest(const KySpaceMagnitude &minimum) const;

    bool allHaveArticleClass(const KyArticleClass &articleClass) const;
    bool containsClass(const KyArticleClass &articleClass) const;
    bool containsArticleId(const KyArticleId &articleId) const;
    bool articleClassVaries() const;
    KyArticleClass articleClasses() const;
    QList<KyArticleClass> containedArticleClasses() const;
    QSet<KyOrientation> containedOrientations() const;
    QSet<KyCropType> supportedCropTypes() const;
    KyCropType defaultCropType() const;
    bool anyCanHaveBorderColor() const;
    bool anyItemIsEspressable() const;
    // Whether the catalogue offers that delivery for every member; true for
    // an empty list.
    bool everyItemIsEspressable(KyDeliveryType deliveryType, KyExpressType expressType) const;
    bool areAddOnsPossible(const KyArticleClass &articleClass) const;
    KyArticle anyWithPriceClass(const KyPriceClass &priceClass) const;
    // The member with the lowest minimum price, the earliest on a tie.
    // Members without a price are never chosen: an unpriced add-on is not a
    // cheap one.
    KyArticle cheapest() const;
    KyMoney cheapestPrice() const;
    KyArticle firstFullyDefinedArticle() const;
    // The first member's variants that every other member offers too.
    KyConfiguredArticleVariantList possibleVariants() const;
    QStringList orderTxtNames() const;
    // Invalid members are left out.
    QStringList toStringList() const;
    QStringList visibleArticleNames() const;

    static bool spaceMagnitudeIsLess(const KyArticle &a, const KyArticle &b);
    static bool spaceMagnitudeIsMore(const KyArticle &a, const KyArticle &b);
    static bool sizeIsLess(const KyArticle &a, const KyArticle &b);
    static bool sizeIsMore(const KyArticle &a, const KyArticle &b);
    static bool layoutingIsLess(const KyArticle &a, const KyArticle &b);
    static bool layoutingIsMore(const KyArticle &a, const KyArticle &b);
    static bool coverIsLess(const KyArticle &a, const KyArticle &b);
    static bool coverIsMore(const KyArticle &a, const KyArticle &b);
    static bool paperIsLess(const KyArticle &a, const KyArticle &b);
    static bool paperIsMore(const KyArticle &a, const KyArticle &b);
    static bool bindingIsLess(const KyArticle &a, const KyArticle &b);
    static bool bindingIsMore(const KyArticle &a, const KyArticle &b);
    static bool pagesAreLess(const KyArticle &a, const KyArticle &b);
    static bool pagesAreMore(const KyArticle &a, const KyArticle &b);
    static bool priceIsLess(const KyArticle &a, const KyArticle &b);
    static bool priceIsMore(const KyArticle &a, const KyArticle &b);
    static bool nameIsLess(const KyArticle &a, const KyArticle &b);
    static bool nameIsMore(const KyArticle &a, const KyArticle &b);
    static bool articleClassIsLess(const KyArticle &a, const KyArticle &b);
    static bool articleClassIsMore(const KyArticle &a, const KyArticle &b);
    static bool expressIsLess(const KyArticle &a, const KyArticle &b);
    static bool expressIsMore(const KyArticle &a, const KyArticle &b);

protected:
    // Splits at "," and skips empty parts; parts are not trimmed.
    static QStringList split(const QString &text);
    // The uncached lookup behind findArticles. It runs under the cache lock,
    // so nothing it reaches may call findArticles.
    static KyArticleList createArticleListFor(const KyProductRestriction &restriction);
    static double square(const QSizeF &size);
};

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyArticleList &list);
