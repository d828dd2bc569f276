#pragma once

#include "KyArticle.h"
#include "KyArticleClass.h"
#include "KyCoverType.h"
#include "KyEmptyMeansAllSet.h"
#include "KyIndirectArticleDescription.h"
#include "KyOrientation.h"
#include "KyPageBinding.h"
#include "KySharedRecord.h"
#include "KySpaceMagnitude.h"
#include "kymodelbase_export.h"

#include <QDebug>
#include <QString>

class KyArticleList;
class KyArticlesGroupImpl;
class QDomElement;

// The articles a design element is made for: articles named one by one and
// an indirect description standing for every catalogue article that fits
// it. The effective articles, the union of both, are computed when the
// group changes, so that the questions asked of it are set lookups.
//
// A group that names nothing allows every article; a group with explicit
// articles and an empty description allows exactly those.
class KYMODELBASE_EXPORT KyArticlesGroup
{
public:
    KyArticlesGroup();
    // The article is the only effective one until something recomputes the
    // effective articles.
    explicit KyArticlesGroup(const KyArticle &article);
    KyArticlesGroup(const KyArticleList &articles, const KyOrientation &orientations,
                    const KyArticleClass &articleClasses);
    KyArticlesGroup(const KyArticlesGroup &other);
    KyArticlesGroup(KyArticlesGroup &&other) noexcept;
    KyArticlesGroup &operator=(const KyArticlesGroup &other);
    KyArticlesGroup &operator=(KyArticlesGroup &&other) noexcept;
    virtual ~KyArticlesGroup();
    void swap(KyArticlesGroup &other) noexcept { d.swap(other.d); }

    void addArticle(const KyArticle &article);
    void addArticles(const KyArticleList &articles);
    void addOrientation(const KyOrientation &orientation);
    void addProductClass(const KyArticleClass &articleClass);
    void setAllowedCoverTypes(const KyCoverType &coverTypes);
    void setMinimumSize(const KySpaceMagnitude &size, bool onlyIfLarger);
    void setIndirectArticleDescription(const KyIndirectArticleDescription &description);
    // Page bindings narrow the description only: the effective articles
    // follow at the next change that recomputes them.
    void addAllowedPageBinding(const KyPageBinding &binding);
    void setAllowedPageBinding(const KyEmptyMeansAllSet<KyPageBinding> &bindings);
    void setVisibeInList(bool visible);
    bool isVisibleInList() const;
    // Adds the articles that share design elements with the explicit ones.
    void expandProductsToCompatibles();

    KyEmptyMeansAllSet<KyPageBinding> allowedPageBinding() const;
    KyIndirectArticleDescription indirectArticlesDescription() const;
    KyEmptyMeansAllSet<KyArticle> effectiveArticles() const;
    // Sorted by article id.
    KyArticleList explicitArticles() const;
    bool hasExplicitArticle() const;

    // An invalid article counts as contained whenever there are effective
    // articles.
    bool containsArticle(const KyArticle &article) const;
    bool intersects(const KyArticlesGroup &other) const;
    bool intersectsExplicitly(const KyArticlesGroup &other) const;
    bool canHandleSpotColor() const;
    bool containsEasyAndVarioSets() const;
    // The effective article with the lowest id; the null article for none.
    KyArticle defaultArticle() const;
    double defaultWidthHeightRatio() const;

    // Whether the group differs from a default one.
    bool isValid() const;
    // The effective articles are not compared.
    bool operator==(const KyArticlesGroup &other) const;
    bool operator!=(const KyArticlesGroup &other) const { return !operator==(other); }
    uint hashValue() const;

    QString describe() const;
    QString describeDifference(const KyArticlesGroup &other) const;
    QString dump() const;
    // The explicit articles, one per compatibility group, as "product"
    // children, then the description's elements. Effective articles and
    // visibility are not written.
    void toTemplates2Format(QDomElement &element) const;

private:
    KySharedRecord<KyArticlesGroupImpl> d;
};

Q_DECLARE_SHARED(KyArticlesGroup)

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyArticlesGroup &group);
