#pragma once

#include "kyapm_export.h"
#include "KyArticleId.h"

#include <QPair>
#include <QVector>

// How many pieces of which article an order holds, in the order the
// articles were first added.
class KYAPM_EXPORT KyAPMOrderStatistic
{
public:
    using Entry = QPair<KyArticleId, int>;

    // Adds to the article's count; counts below 1 add nothing.
    void add(const KyArticleId &articleId, int quantity);

    int count(const KyArticleId &articleId) const;
    QVector<Entry> entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QVector<Entry> m_entries;
};
