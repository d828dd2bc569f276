#include "KyPageList.h"

#include "KyPage.h"

KyPageList::KyPageList(KyPage *page)
{
    append(page);
}

KyPageList::KyPageList(const QList<KyPage *> &pages)
    : QList<KyPage *>(pages)
{
}

KyPageList KyPageList::filter(const KyPageType &type, bool keep) const
{
    if (type == KyPageTypeAll)
        return keep ? *this : KyPageList();
    KyPageList result;
    for (KyPage *page : *this) {
        if (page && page->isType(type) == keep)
            result.append(page);
    }
    return result;
}
