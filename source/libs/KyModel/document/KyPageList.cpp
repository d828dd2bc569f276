#include "KyPageList.h"

#include "KyPage.h"
#include "KyScene.h"

#include <QSet>

KyPageList::KyPageList(const QList<KyPage *> &pages)
    : QList<KyPage *>(pages)
{
}

KyPageList::KyPageList(KyPage *page)
{
    appendIfNotNull(page);
}

KyPageList::~KyPageList() = default;

void KyPageList::appendIfNotNull(KyPage *page)
{
    if (page)
        append(page);
}

KyPage *KyPageList::firstPageWithType(const KyPageType &type) const
{
    for (KyPage *page : *this) {
        if (page->isType(type))
            return page;
    }
    return nullptr;
}

bool KyPageList::hasPageWithType(const KyPageType &type) const
{
    return firstPageWithType(type) != nullptr;
}

bool KyPageList::containsPageType(const KyPageType &type) const
{
    return hasPageWithType(type);
}

int KyPageList::indexOfLastPageOfType(const KyPageType &type) const
{
    for (int i = size() - 1; i >= 0; --i) {
        if (at(i)->isType(type))
            return i;
    }
    return -1;
}

KyPage *KyPageList::lastPageOfType(const KyPageType &type) const
{
    const int index = indexOfLastPageOfType(type);
    return index < 0 ? nullptr : at(index);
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

bool KyPageList::hasOnlyPagesWithPageType(const KyPageType &type) const
{
    for (KyPage *page : *this) {
        if (!page->isType(type))
            return false;
    }
    return true;
}

bool KyPageList::containsSceneFully(KyScene *scene) const
{
    if (!scene)
        return false;
    const KyPageList scenePages = scene->pages();
    for (KyPage *page : scenePages) {
        if (!contains(page))
            return false;
    }
    return true;
}

int KyPageList::visiblePageNumber(const KyPage *page) const
{
    if (!page || !page->isType(KyPageTypeNormalPage))
        return 0;
    int number = 0;
    for (KyPage *candidate : *this) {
        if (!candidate || !candidate->isType(KyPageTypeNormalPage))
            continue;
        ++number;
        if (candidate == page)
            return number;
    }
    return 0;
}

QList<KyScene *> KyPageList::scenes() const
{
    QSet<KyScene *> seen;
    for (KyPage *page : *this) {
        if (page && page->scene())
            seen.insert(page->scene());
    }
    return seen.values();
}
