#include "KyConfiguredArticle.h"

KyConfiguredArticle::KyConfiguredArticle(const KyArticle &article, const QSize &customSize)
    : KyArticle(article)
    , m_customSize(customSize)
{
}

KyConfiguredArticle::KyConfiguredArticle(const KyConfiguredArticle &other) = default;
KyConfiguredArticle::KyConfiguredArticle(KyConfiguredArticle &&other) noexcept = default;
KyConfiguredArticle &KyConfiguredArticle::operator=(const KyConfiguredArticle &other) = default;
KyConfiguredArticle &KyConfiguredArticle::operator=(KyConfiguredArticle &&other) noexcept = default;
KyConfiguredArticle::~KyConfiguredArticle() = default;

QSize KyConfiguredArticle::articleCustomSize() const
{
    if (m_customSize.isValid() && m_customSize.width() < m_customSize.height())
        return m_customSize.transposed();
    return m_customSize;
}

QSize KyConfiguredArticle::usablePrintSize(const KyPageType &pageType, int index) const
{
    if (m_customSize.isValid())
        return articleCustomSize();
    return KyArticle::usablePrintSize(pageType, index);
}
