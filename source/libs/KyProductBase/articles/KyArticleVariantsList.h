#pragma once

#include "KyArticleVariants.h"
#include "kyproductbase_export.h"

#include <QList>

class KYPRODUCTBASE_EXPORT KyArticleVariantsList : public QList<KyArticleVariants>
{
public:
    KyArticleVariantsList() = default;
    KyArticleVariantsList(const KyArticleVariantsList &) = default;
    KyArticleVariantsList(KyArticleVariantsList &&) noexcept = default;
    KyArticleVariantsList &operator=(const KyArticleVariantsList &) = default;
    KyArticleVariantsList &operator=(KyArticleVariantsList &&) noexcept = default;
    virtual ~KyArticleVariantsList();

    // Some member holds every pair of the box style.
    bool containsBoxStyle(const KyArticleVariants &boxStyle) const;
};
