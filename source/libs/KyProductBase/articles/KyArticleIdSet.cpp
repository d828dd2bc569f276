#include "KyArticleIdSet.h"

KyArticleIdSet::KyArticleIdSet(const QSet<KyArticleId> &ids)
    : QSet<KyArticleId>(ids)
{
}

KyArticleIdSet::~KyArticleIdSet() = default;

bool KyArticleIdSet::extends(const KyArticleIdSet &other) const
{
    return size() >= other.size() && contains(other);
}
