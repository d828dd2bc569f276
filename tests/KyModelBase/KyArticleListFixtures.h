#pragma once

#include "KyArticle.h"
#include "KyArticleList.h"

#include <QSet>
#include <QVector>

// Lists of catalogue articles named by their ids, and their ids back, so a
// test can state an expected list as plain numbers.
namespace KyArticleFixtures {

inline KyArticle byId(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

inline QVector<int> idsOf(const KyArticleList &list)
{
    QVector<int> ids;
    for (const KyArticle &article : list)
        ids.append(article.articleId().id());
    return ids;
}

inline QSet<int> idSetOf(const KyArticleList &list)
{
    const QVector<int> ids = idsOf(list);
    return QSet<int>(ids.cbegin(), ids.cend());
}

} // namespace KyArticleFixtures
