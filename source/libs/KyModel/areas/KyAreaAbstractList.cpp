#include "KyAreaAbstractList.h"

#include "KyAreaAbstract.h"
#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyJigKey.h"
#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyPageList.h"

#include <algorithm>
#include <functional>

KyAreaAbstractList::KyAreaAbstractList(KyAreaAbstract *area)
{
    if (area)
        append(area);
}

KyAreaAbstractList::KyAreaAbstractList(const QList<KyAreaAbstract *> &areas)
    : QList<KyAreaAbstract *>(areas)
{
}

KyAreaAbstractList KyAreaAbstractList::filter(const KyAreaType &type, bool keep) const
{
    KyAreaAbstractList result;
    for (KyAreaAbstract *area : *this) {
        if (area && area->isType(type) == keep)
            result.append(area);
    }
    return result;
}

KyAreaAbstractList KyAreaAbstractList::filter(KyAreaContentFilterStatus status, bool keep) const
{
    KyAreaAbstractList result;
    for (KyAreaAbstract *area : *this) {
        if (area && area->hasContentFilterStatus(status) == keep)
            result.append(area);
    }
    return result;
}

KyAreaAbstractList KyAreaAbstractList::filter(const KyAreaType &type, KyAreaContentFilterStatus status,
                                              bool keep) const
{
    return filter(type, keep).filter(status, keep);
}

KyAreaAbstractList KyAreaAbstractList::filterByNormalizedPage(KyPage *page) const
{
    KyAreaAbstractList result;
    for (KyAreaAbstract *area : *this) {
        if (area && area->position().normalized().page() == page)
            result.append(area);
    }
    return result;
}

KyAreaAbstractList KyAreaAbstractList::backgroundAreasRemoved() const
{
    KyAreaAbstractList result;
    for (KyAreaAbstract *area : *this) {
        if (area && !area->isBackgroundContent())
            result.append(area);
    }
    return result;
}

KyAreaAbstractList KyAreaAbstractList::sortedByZLayer() const
{
    KyAreaAbstractList result;
    for (KyAreaAbstract *area : *this) {
        if (area)
            result.append(area);
    }
    std::sort(result.begin(), result.end(), [](const KyAreaAbstract *a, const KyAreaAbstract *b) {
        const int za = a->zPosition();
        const int zb = b->zPosition();
        if (za != zb)
            return za < zb;
        return std::less<const KyAreaAbstract *>()(a, b);
    });
    return result;
}

bool KyAreaAbstractList::allAreasAreEmpty() const
{
    return std::all_of(begin(), end(), [](KyAreaAbstract *area) { return !area || area->isEmpty(); });
}

bool KyAreaAbstractList::containsAnyFilledArea() const
{
    return !allAreasAreEmpty();
}

KyAreaAbstractList KyAreaAbstractList::emptyAreas() const
{
    return filter(KyAreaContentFilterStatusEmpty, true);
}

int KyAreaAbstractList::countEmptyAreas(const KyAreaType &type) const
{
    return filter(type, true).emptyAreas().size();
}

bool KyAreaAbstractList::someHaveTheType(const KyAreaType &type) const
{
    return std::any_of(begin(), end(), [&type](KyAreaAbstract *area) { return area && area->isType(type); });
}

bool KyAreaAbstractList::containsVisibleSpotColor() const
{
    return std::any_of(begin(), end(),
                       [](KyAreaAbstract *area) { return area && area->containsVisibleSpotColor(); });
}

int KyAreaAbstractList::nextAvailableZPosition(const KyAreaType &type) const
{
    const KyAreaType group = type.expandedToZPositionGroup();
    // An empty selection starts from 0, so the group's minimum decides.
    int highest = 0;
    for (KyAreaAbstract *area : *this) {
        if (area && area->isType(group))
            highest = qMax(highest, area->zPosition());
    }
    return qMax(highest + 1, type.zPositionMinimum());
}

KyFotoList KyAreaAbstractList::fotos() const
{
    KyFotoList result;
    for (KyAreaAbstract *area : *this) {
        if (!area)
            continue;
        const KyFotoList used = area->usedFotos();
        for (const KyFoto &foto : used) {
            if (foto.isValid())
                result.append(foto);
        }
    }
    return result;
}

bool KyAreaAbstractList::isHere(const KyFotoList &wanted) const
{
    const KyFotoList present = fotos();
    return std::any_of(wanted.begin(), wanted.end(),
                       [&present](const KyFoto &foto) { return foto.isValid() && present.contains(foto); });
}

QSet<KyJigKey> KyAreaAbstractList::collectAllJigs() const
{
    QSet<KyJigKey> result;
    for (KyAreaAbstract *area : *this) {
        if (area)
            result.unite(area->collectAllJigs());
    }
    return result;
}

KyAreaAbstractList::KyAreaAbstractList(const KyPageList &pages)
    : KyAreaAbstractList(pages, KyAreaType(KyAreaTypeAllAreaTypes))
{
}

KyAreaAbstractList::KyAreaAbstractList(const KyPageList &pages, const KyAreaType &type)
{
    for (KyPage *page : pages) {
        if (page)
            append(page->areas(type));
    }
}

KyAreaAbstractList::KyAreaAbstractList(const KyPageList &pages, const KyAreaType &type, KyAreaIntersect mode)
{
    for (KyPage *page : pages) {
        if (page)
            append(page->intersectingAreas(int(mode), type));
    }
}
