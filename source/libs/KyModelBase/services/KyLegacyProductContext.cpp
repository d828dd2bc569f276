#include "KyLegacyProductContext.h"

#include "KyLegacyProductTypeConfig.h"

KyLegacyProductContext::KyLegacyProductContext()
    : m_article(KyArticle::null())
{
}

KyLegacyProductContext::KyLegacyProductContext(const KyArticle &article)
    : m_article(article)
{
}

KyLegacyProductContext::KyLegacyProductContext(const KyLegacyProductContext &) = default;
KyLegacyProductContext::KyLegacyProductContext(KyLegacyProductContext &&) noexcept = default;
KyLegacyProductContext &KyLegacyProductContext::operator=(const KyLegacyProductContext &) = default;
KyLegacyProductContext &KyLegacyProductContext::operator=(KyLegacyProductContext &&) noexcept = default;
KyLegacyProductContext::~KyLegacyProductContext() = default;

KyArticle KyLegacyProductContext::replacedByArticle() const
{
    const KyProductType replacement =
        KyLegacyProductTypeConfig::instance()->replacedByProduct(m_article.productType());
    return KyArticle::createFromProductType(replacement);
}

KyArticle KyLegacyProductContext::findReplacementArticle(const KyArticle &article)
{
    return KyLegacyProductContext(article).replacedByArticle();
}
