#pragma once

#include "KyArticleId.h"
#include "kyproductbase_export.h"

#include <QSet>

class KYPRODUCTBASE_EXPORT KyArticleIdSet : public QSet<KyArticleId>
{
public:
    KyArticleIdSet() = default;
    KyArticleIdSet(const KyArticleIdSet &) = default;
    KyArticleIdSet(KyArticleIdSet &&) noexcept = default;
    KyArticleIdSet(const QSet<KyArticleId> &ids);
    KyArticleIdSet &operator=(const KyArticleIdSet &) = default;
    KyArticleIdSet &operator=(KyArticleIdSet &&) noexcept = default;
    virtual ~KyArticleIdSet();

    // Holds every id of the other set; every set extends the empty set.
    bool extends(const KyArticleIdSet &other) const;
};
