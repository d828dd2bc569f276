#pragma once

#include "KyArticleClass.h"
#include "kyproductbase_export.h"

#include <QList>
#include <QString>

class KYPRODUCTBASE_EXPORT KyArticleClassList : public QList<KyArticleClass>
{
public:
    KyArticleClassList() = default;
    KyArticleClassList(const KyArticleClassList &) = default;
    KyArticleClassList(KyArticleClassList &&) noexcept = default;
    KyArticleClassList &operator=(const KyArticleClassList &) = default;
    KyArticleClassList &operator=(KyArticleClassList &&) noexcept = default;
    ~KyArticleClassList() = default;

    // The members sharing at least one bit with the class, in list order.
    KyArticleClassList filter(const KyArticleClass &articleClass) const;

    // Comma-separated keywords; unknown keywords and empty parts are dropped,
    // duplicates kept.
    static KyArticleClassList parseArticleClasses(const QString &text);
};
