#pragma once

#include "KyArticle.h"
#include "kymodelbase_export.h"

#include <QSize>

// An article made to measure: the article and the format the user chose
// for it. Without a custom format it behaves as the plain article.
class KYMODELBASE_EXPORT KyConfiguredArticle : public KyArticle
{
public:
    explicit KyConfiguredArticle(const KyArticle &article = KyArticle::null(), const QSize &customSize = QSize());
    KyConfiguredArticle(const KyConfiguredArticle &other);
    KyConfiguredArticle(KyConfiguredArticle &&other) noexcept;
    KyConfiguredArticle &operator=(const KyConfiguredArticle &other);
    KyConfiguredArticle &operator=(KyConfiguredArticle &&other) noexcept;
    ~KyConfiguredArticle() override;

    KyArticle article() const { return *this; }
    bool hasCustomSize() const { return m_customSize.isValid(); }
    // Never taller than wide: the orientation is the article's business.
    QSize articleCustomSize() const;
    // The custom format on every page, else the article's own size.
    QSize usablePrintSize(const KyPageType &pageType, int index) const override;

private:
    QSize m_customSize;
};
