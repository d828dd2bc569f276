#include "KyArticleClassList.h"

KyArticleClassList KyArticleClassList::filter(const KyArticleClass &articleClass) const
{
    KyArticleClassList result;
    for (const KyArticleClass &member : *this) {
        if (member.matches(articleClass))
            result.append(member);
    }
    return result;
}

KyArticleClassList KyArticleClassList::parseArticleClasses(const QString &text)
{
    KyArticleClassList result;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const KyArticleClass articleClass(part);
        if (!articleClass.isNull())
            result.append(articleClass);
    }
    return result;
}
