#pragma once

#include "KyArticle.h"
#include "kymodelbase_export.h"

// Finds the article that replaces a product no longer sold.
class KYMODELBASE_EXPORT KyLegacyProductContext
{
public:
    // Holds the null article.
    KyLegacyProductContext();
    KyLegacyProductContext(const KyLegacyProductContext &);
    KyLegacyProductContext(KyLegacyProductContext &&) noexcept;
    KyLegacyProductContext &operator=(const KyLegacyProductContext &);
    KyLegacyProductContext &operator=(KyLegacyProductContext &&) noexcept;
    virtual ~KyLegacyProductContext();

    // When the product has no replacement, whatever the article factory
    // makes of the product type the legacy table answers.
    KyArticle replacedByArticle() const;
    static KyArticle findReplacementArticle(const KyArticle &article);

protected:
    explicit KyLegacyProductContext(const KyArticle &article);

private:
    KyArticle m_article;
};
