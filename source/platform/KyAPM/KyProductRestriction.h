#pragma once

#include "kyapm_export.h"
#include "KyArticleClass.h"
#include "KyCoverType.h"
#include "KyEmptyMeansAllSet.h"
#include "KyOrientation.h"
#include "KyPageBinding.h"
#include "KySharedRecord.h"
#include "KySpaceMagnitude.h"

#include <QString>

class KyProductAbstract;
class KyProductRestrictionImpl;
class QDomElement;

// Which articles a template or a list may be used with: allowed article
// classes, orientations, cover types and page bindings, and a minimum size
// class. An empty part (a null minimum size) restricts nothing.
//
// Article classes are kept whole (the combined "calendar" stays one entry);
// orientations, cover types and page bindings are kept as single bits. A
// value matches a set part when it shares a bit with one entry.
//
// The template form, as template filters read it, is one child element per
// entry: "type" (article-class keyword), "orientation", "pageBinding"; one
// "binding" with the comma-separated cover-type keywords; one
// "minimum_size" with the size-class keyword.
class KYAPM_EXPORT KyProductRestriction
{
public:
    KyProductRestriction();
    KyProductRestriction(const KyProductRestriction &other);
    KyProductRestriction(KyProductRestriction &&other) noexcept;
    KyProductRestriction &operator=(const KyProductRestriction &other);
    KyProductRestriction &operator=(KyProductRestriction &&other) noexcept;
    ~KyProductRestriction();
    void swap(KyProductRestriction &other) noexcept { d.swap(other.d); }

    // Reads the children of element as a template filter does; children
    // with other names or an empty text are passed over.
    static KyProductRestriction fromTemplates2Format(const QDomElement &element);
    // Appends the template form to element.
    void toTemplates2Format(QDomElement &element) const;

    KyEmptyMeansAllSet<KyArticleClass> articleClasses() const;
    KyEmptyMeansAllSet<KyOrientation> orientations() const;
    KyEmptyMeansAllSet<KyCoverType> allowedCoverTypes() const;
    KyEmptyMeansAllSet<KyPageBinding> pageBinding() const;
    KySpaceMagnitude minimumSize() const;

    // Each returns whether the restriction changed. Null values add nothing.
    bool addArticleClass(const KyArticleClass &articleClass);
    bool addOrientations(const KyOrientation &orientations);
    // Replaces the allowed cover types by the bits of coverTypes.
    bool setAllowedCoverTypes(const KyCoverType &coverTypes);
    bool addAllowedPageBinding(const KyPageBinding &binding);
    bool setAllowedPageBinding(const KyEmptyMeansAllSet<KyPageBinding> &bindings);
    // With onlyIfLarger a set minimum is only ever raised, so a template's
    // stricter size need survives a milder one read later.
    bool setMinimumSize(const KySpaceMagnitude &size, bool onlyIfLarger);

    bool matches(const KyArticleClass &articleClass, const KyOrientation &orientation, const KyCoverType &coverType,
                 const KyPageBinding &binding, const KySpaceMagnitude &size) const;
    // The product's class and its definition's orientation (from the print
    // size), cover type, page binding and size class. False for null.
    bool matches(const KyProductAbstract *product) const;

    bool restrictsAnything() const;
    bool restrictsNothing() const { return !restrictsAnything(); }
    bool isEmpty() const { return restrictsNothing(); }
    // False when a part holds a null value, which no article can match.
    bool isValid() const;

    // All allowed orientations or-ed; every orientation when unrestricted.
    KyOrientation effectiveOrientation() const;
    // Width over height of a page of the one allowed orientation: 3:4
    // portrait, 4:3 landscape, 1:2 and 2:1 slim, 1 square; 1 when more than
    // one orientation is allowed.
    double defaultWidthHeightRatio() const;

    // The template form's keywords, "type: book; orientation: portrait"; empty
    // when nothing is restricted.
    QString describe() const;
    uint hashValue() const;

    KyProductRestriction &operator+=(const KyProductRestriction &other);
    bool operator==(const KyProductRestriction &other) const;
    bool operator!=(const KyProductRestriction &other) const { return !operator==(other); }

private:
    KySharedRecord<KyProductRestrictionImpl> d;
};

Q_DECLARE_SHARED(KyProductRestriction)

inline uint qHash(const KyProductRestriction &restriction, uint seed = 0) noexcept
{
    return restriction.hashValue() ^ seed;
}
