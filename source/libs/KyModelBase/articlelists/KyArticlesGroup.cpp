#include "KyArticlesGroup.h"

#include "KyArticleList.h"
#include "KyTemplateCompatibilityManager.h"
#include "KyXMLBuilder.h"

#include <QDomElement>
#include <QSharedData>
#include <QStringList>

#include <algorithm>

class KyArticlesGroupImpl : public QSharedData
{
public:
    virtual ~KyArticlesGroupImpl() = default;

    // Called after every change of the explicit articles or of the parts of
    // the description that decide which catalogue articles it stands for.
    void updateEffectiveProducts()
    {
        KyEmptyMeansAllSet<KyArticle> effective = explicitArticles;
        effective.unite(description.effectiveArticles());
        effectiveArticles = effective;
    }

    KyEmptyMeansAllSet<KyArticle> explicitArticles;
    KyIndirectArticleDescription description;
    KyEmptyMeansAllSet<KyArticle> effectiveArticles;
    bool visibleInList = true;
};

namespace {
QString joinedOrderTxtNames(const QSet<KyArticle> &articles)
{
    QStringList names;
    for (const KyArticle &article : articles)
        names.append(article.orderTxtName());
    return names.join(QStringLiteral(", "));
}

QString joinedItems(const QSet<KyArticle> &articles)
{
    QStringList items;
    for (const KyArticle &article : articles)
        items.append(article.orderTxtType() + QLatin1Char('-') + article.articleClass().encode());
    return items.join(QStringLiteral(", "));
}
} // namespace

KyArticlesGroup::KyArticlesGroup()
    : d(new KyArticlesGroupImpl)
{
}

KyArticlesGroup::KyArticlesGroup(const KyArticle &article)
    : d(new KyArticlesGroupImpl)
{
    d->explicitArticles.insert(article);
    d->effectiveArticles.insert(article);
}

KyArticlesGroup::KyArticlesGroup(const KyArticleList &articles, const KyOrientation &orientations,
                                 const KyArticleClass &articleClasses)
    : d(new KyArticlesGroupImpl)
{
    for (const KyArticle &article : articles)
        d->explicitArticles.insert(article);
    d->description = KyIndirectArticleDescription(orientations, articleClasses);
    d->updateEffectiveProducts();
}

KyArticlesGroup::KyArticlesGroup(const KyArticlesGroup &other) = default;
KyArticlesGroup::KyArticlesGroup(KyArticlesGroup &&other) noexcept = default;
KyArticlesGroup &KyArticlesGroup::operator=(const KyArticlesGroup &other) = default;
KyArticlesGroup &KyArticlesGroup::operator=(KyArticlesGroup &&other) noexcept = default;
KyArticlesGroup::~KyArticlesGroup() = default;

void KyArticlesGroup::addArticle(const KyArticle &article)
{
    d->explicitArticles.insert(article);
    d->updateEffectiveProducts();
}

void KyArticlesGroup::addArticles(const KyArticleList &articles)
{
    if (articles.isEmpty())
        return;
    const int before = d->explicitArticles.size();
    for (const KyArticle &article : articles)
        d->explicitArticles.insert(article);
    if (d->explicitArticles.size() != before)
        d->updateEffectiveProducts();
}

void KyArticlesGroup::addOrientation(const KyOrientation &orientation)
{
    d->description.addOrientations(orientation);
    d->updateEffectiveProducts();
}

void KyArticlesGroup::addProductClass(const KyArticleClass &articleClass)
{
    if (d->description.addArticleClass(articleClass))
        d->updateEffectiveProducts();
}

void KyArticlesGroup::setAllowedCoverTypes(const KyCoverType &coverTypes)
{
    d->description.setAllowedCoverTypes(coverTypes);
    d->updateEffectiveProducts();
}

void KyArticlesGroup::setMinimumSize(const KySpaceMagnitude &size, bool onlyIfLarger)
{
    if (d->description.setMinimumSize(size, onlyIfLarger))
        d->updateEffectiveProducts();
}

void KyArticlesGroup::setIndirectArticleDescription(const KyIndirectArticleDescription &description)
{
    if (d->description == description)
        return;
    d->description = description;
    d->updateEffectiveProducts();
}

void KyArticlesGroup::addAllowedPageBinding(const KyPageBinding &binding)
{
    d->description.addAllowedPageBinding(binding);
}

void KyArticlesGroup::setAllowedPageBinding(const KyEmptyMeansAllSet<KyPageBinding> &bindings)
{
    d->description.setAllowedPageBinding(bindings);
}

void KyArticlesGroup::setVisibeInList(bool visible)
{
    d->visibleInList = visible;
}

bool KyArticlesGroup::isVisibleInList() const
{
    return d->visibleInList;
}

void KyArticlesGroup::expandProductsToCompatibles()
{
    d->explicitArticles = KyTemplateCompatibilityManager::instance()->expandToCompatible(d->explicitArticles);
    d->updateEffectiveProducts();
}

KyEmptyMeansAllSet<KyPageBinding> KyArticlesGroup::allowedPageBinding() const
{
    return d->description.pageBinding();
}

KyIndirectArticleDescription KyArticlesGroup::indirectArticlesDescription() const
{
    return d->description;
}

KyEmptyMeansAllSet<KyArticle> KyArticlesGroup::effectiveArticles() const
{
    return d->effectiveArticles;
}

KyArticleList KyArticlesGroup::explicitArticles() const
{
    KyArticleList articles(d->explicitArticles.values());
    std::sort(articles.begin(), articles.end());
    return articles;
}

bool KyArticlesGroup::hasExplicitArticle() const
{
    return !d->explicitArticles.isEmpty();
}

bool KyArticlesGroup::containsArticle(const KyArticle &article) const
{
    if (d->effectiveArticles.isEmpty())
        return d->description.restrictsNothing();
    if (!article.isValid())
        return true;
    return d->effectiveArticles.contains(article);
}

bool KyArticlesGroup::intersects(const KyArticlesGroup &other) const
{
    if (d->effectiveArticles.isEmpty())
        return d->description.restrictsNothing();
    if (other.d->effectiveArticles.isEmpty())
        return true;
    return d->effectiveArticles.intersects(other.d->effectiveArticles);
}

bool KyArticlesGroup::intersectsExplicitly(const KyArticlesGroup &other) const
{
    if (d->explicitArticles.isEmpty())
        return false;
    return d->explicitArticles.intersects(other.d->explicitArticles);
}

bool KyArticlesGroup::canHandleSpotColor() const
{
    return std::any_of(d->effectiveArticles.cbegin(), d->effectiveArticles.cend(),
                       [](const KyArticle &article) { return article.spotColorFeatureAvailable(); });
}

bool KyArticlesGroup::containsEasyAndVarioSets() const
{
    const auto &articles = d->effectiveArticles;
    return std::any_of(articles.cbegin(), articles.cend(), [](const KyArticle &a) { return a.isEasyCard(); })
        && std::any_of(articles.cbegin(), articles.cend(), [](const KyArticle &a) { return a.isVarioCard(); });
}

KyArticle KyArticlesGroup::defaultArticle() const
{
    const auto &articles = d->effectiveArticles;
    if (articles.isEmpty())
        return KyArticle::null();
    return *std::min_element(articles.cbegin(), articles.cend());
}

double KyArticlesGroup::defaultWidthHeightRatio() const
{
    // An article without page size reports 0, which is no ratio to lay out by.
    const KyArticle article = defaultArticle();
    const double ratio = article.isValid() ? article.widthByHeight() : 0.0;
    return ratio > 0.0 ? ratio : d->description.defaultWidthHeightRatio();
}

bool KyArticlesGroup::isValid() const
{
    return !d->explicitArticles.isEmpty() || d->description != KyIndirectArticleDescription() || !d->visibleInList;
}

bool KyArticlesGroup::operator==(const KyArticlesGroup &other) const
{
    return d == other.d
        || (d->explicitArticles == other.d->explicitArticles && d->description == other.d->description
            && d->visibleInList == other.d->visibleInList);
}

uint KyArticlesGroup::hashValue() const
{
    return uint(d->explicitArticles.size()) + 100u * d->description.hashValue();
}

QString KyArticlesGroup::describe() const
{
    return QStringLiteral("Explicit: {%1}, Indirect {%2}, Effective {%3}")
        .arg(joinedOrderTxtNames(d->explicitArticles), d->description.describe(),
             joinedOrderTxtNames(d->effectiveArticles));
}

QString KyArticlesGroup::describeDifference(const KyArticlesGroup &other) const
{
    return QStringLiteral("explicit intersect {%1}, Implicit intersect {%2}")
        .arg(intersectsExplicitly(other) ? 1 : 0)
        .arg(intersects(other) ? 1 : 0);
}

QString KyArticlesGroup::dump() const
{
    const QStringList parts = {
        QStringLiteral("explicitArticles: (") + joinedItems(d->explicitArticles) + QLatin1Char(')'),
        QStringLiteral("indirectArticles: (") + joinedItems(d->description.effectiveArticles()) + QLatin1Char(')'),
        QStringLiteral("effectivArticles: (") + joinedItems(d->effectiveArticles) + QLatin1Char(')'),
        d->visibleInList ? QStringLiteral("is visible") : QStringLiteral("is invisible"),
    };
    return parts.join(QStringLiteral("; "));
}

void KyArticlesGroup::toTemplates2Format(QDomElement &element) const
{
    const KyArticleList products = KyTemplateCompatibilityManager::instance()->compressCompatible(explicitArticles());
    for (const KyArticle &article : products)
        KyXMLBuilder::buildDomElement(element, QStringLiteral("product"), article.orderTxtName());
    d->description.toTemplates2Format(element);
}

QDebug operator<<(QDebug debug, const KyArticlesGroup &group)
{
    const QDebugStateSaver saver(debug);
    debug.noquote() << group.dump();
    return debug;
}
