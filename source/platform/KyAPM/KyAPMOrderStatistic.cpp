#include "KyAPMOrderStatistic.h"

void KyAPMOrderStatistic::add(const KyArticleId &articleId, int quantity)
{
    if (quantity < 1)
        return;
    for (Entry &entry : m_entries) {
        if (entry.first == articleId) {
            entry.second += quantity;
            return;
        }
    }
    m_entries.append(qMakePair(articleId, quantity));
}

int KyAPMOrderStatistic::count(const KyArticleId &articleId) const
{
    for (const Entry &entry : m_entries) {
        if (entry.first == articleId)
            return entry.second;
    }
    return 0;
}
