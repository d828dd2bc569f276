#pragma once

#include "KyArticle.h"
#include "KyArticleClass.h"
#include "KyCoverType.h"
#include "KyEmptyMeansAllSet.h"
#include "KyOrientation.h"
#include "KyPageBinding.h"
#include "KyProductRestriction.h"
#include "KySpaceMagnitude.h"
#include "kymodelbase_export.h"

#include <QSet>
#include <QString>

class QDomElement;

// Stands for every catalogue article that fits a restriction: article
// classes, orientations, cover types, page bindings and a minimum size class.
// A part that is empty restricts nothing.
class KYMODELBASE_EXPORT KyIndirectArticleDescription
{
public:
    KyIndirectArticleDescription();
    // The article's orientation and class, each taken whole.
    explicit KyIndirectArticleDescription(const KyArticle &article);
    // Each value split into its single bits; 0 restricts nothing.
    KyIndirectArticleDescription(const KyOrientation &orientations, const KyArticleClass &articleClasses);
    KyIndirectArticleDescription(const KyIndirectArticleDescription &other);
    KyIndirectArticleDescription(KyIndirectArticleDescription &&other) noexcept;
    KyIndirectArticleDescription &operator=(const KyIndirectArticleDescription &other);
    KyIndirectArticleDescription &operator=(KyIndirectArticleDescription &&other) noexcept;
    virtual ~KyIndirectArticleDescription();

    bool operator==(const KyIndirectArticleDescription &other) const;
    bool operator!=(const KyIndirectArticleDescription &other) const { return !operator==(other); }
    KyIndirectArticleDescription &operator+=(const KyIndirectArticleDescription &other);

    // The add and set operations return whether the description changed.
    bool addAllowedPageBinding(const KyPageBinding &binding);
    bool addArticleClass(const KyArticleClass &articleClass);
    bool addOrientations(const KyOrientation &orientations);
    bool setAllowedCoverTypes(const KyCoverType &coverTypes);
    bool setAllowedPageBinding(const KyEmptyMeansAllSet<KyPageBinding> &bindings);
    bool setMinimumSize(const KySpaceMagnitude &size, bool onlyIfLarger);

    KyEmptyMeansAllSet<KyArticleClass> articleClasses() const;
    KyEmptyMeansAllSet<KyPageBinding> pageBinding() const;
    KySpaceMagnitude minimumSize() const;
    KyOrientation effectiveOrientation() const;
    double defaultWidthHeightRatio() const;
    QString describe() const;
    uint hashValue() const;
    bool isEmpty() const;
    bool isValid() const;
    bool restrictsAnything() const;
    bool restrictsNothing() const;
    bool matches(const KyProductAbstract *product) const;
    void toTemplates2Format(QDomElement &element) const;

    // The catalogue articles the description stands for, looked up once per
    // restriction and process. Without article classes and cover types it
    // stands for none.
    KyEmptyMeansAllSet<KyArticle> effectiveArticles() const;

protected:
    static QSet<KyArticleClass> findArticleClasses(const KyArticleClass &articleClasses);
    static QSet<KyOrientation> findOrientations(const KyOrientation &orientations);

private:
    KyProductRestriction m_restriction;
};
