#include "KyPageList.h"

#include "KyPage.h"
#include "KyScene.h"

#include "KyAreaAbstract.h"
#include "KyAreaAbstractList.h"
#include "KyFotoList.h"
#include "KyIntRange.h"
#include "KyModel.h"

#include <QDebug>
#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <functional>

namespace {

constexpr KyPageTypeEnum kyPageListSpineKinds =
    KyPageTypeEnum(KyPageTypeSpine | KyPageTypeSlipcaseSpine | KyPageTypeSlipcaseEmptySpine);

// The page's own answer once pages judge theme content (templates); until
// then what the user placed: filled content areas or an image background.
bool kyPageListHasUserContent(const KyPage *page)
{
    return page->hasImageBackground()
        || !page->intersectingAreas(KyAreaIntersectCenterInside | KyAreaIntersectCompletelyInside
                                        | KyAreaIntersectMostly,
                                    KyAreaType(KyAreaTypeContentAreas))
                .allAreasAreEmpty();
}

// How many of the page's photo areas show one of the photos. Links of QR
// codes to videos, the only usages the flag asks for, need QR-code areas,
// which no page holds yet.
int kyPageListFotoUsages(const KyPage *page, const KyFotoList &fotos, bool qrCodesOnly)
{
    if (qrCodesOnly)
        return 0;
    int count = 0;
    const KyAreaAbstractList areas = page->areas();
    for (KyAreaAbstract *area : areas) {
        if (area && area->isType(KyAreaType(KyAreaTypeAbstractImageArea)) && area->isFotoArea()
            && area->foto().isValid() && fotos.contains(area->foto()))
            ++count;
    }
    return count;
}

} // namespace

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

void KyPageList::makeUnique()
{
    QSet<int> seen;
    KyPageList kept;
    kept.reserve(size());
    for (KyPage *page : qAsConst(*this)) {
        const int number = page->orderPageNumber();
        if (seen.contains(number))
            continue;
        seen.insert(number);
        kept.append(page);
    }
    *this = kept;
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

KyPage *KyPageList::frontCoverPage(const KyPageType &filter) const
{
    for (KyPage *page : *this) {
        if (page->isFrontCover(filter))
            return page;
    }
    return nullptr;
}

KyPage *KyPageList::backCoverPage(const KyPageType &filter) const
{
    for (KyPage *page : *this) {
        if (page->isBackCover(filter))
            return page;
    }
    return nullptr;
}

KyPage *KyPageList::spinePage(const KyPageType &filter) const
{
    const KyPageType spineKinds(filter.reducedTo(kyPageListSpineKinds));
    return spineKinds.isNull() ? nullptr : firstPageWithType(spineKinds);
}

KyPage *KyPageList::lastIgnoreSpine() const
{
    if (isEmpty())
        return nullptr;
    // A cover spread of back cover, front cover, spine is three pages; with a
    // fourth page the spine comes last and the front cover stands before it.
    if (size() == 4 && last()->isSpine(KyPageType(KyPageTypeCover)))
        return at(2);
    return last();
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

KyPageList KyPageList::filter(const KyPageAlignment &alignment) const
{
    KyPageList result;
    for (KyPage *page : *this) {
        if (page && page->hasPageAlignment(alignment))
            result.append(page);
    }
    return result;
}

KyPageList KyPageList::filterPageNumbers(const KyIntRange &visibleNumbers) const
{
    if (visibleNumbers.isNull())
        return *this;
    KyPageList result;
    for (KyPage *page : *this) {
        if (page && visibleNumbers.contains(page->visiblePageNumber()))
            result.append(page);
    }
    return result;
}

KyPageList KyPageList::filterAwayHalfScenes() const
{
    KyPageList result;
    for (KyPage *page : *this) {
        if (page && page->scene() && containsSceneFully(page->scene()))
            result.append(page);
    }
    return result;
}

KyPageList KyPageList::relevantPages(KyTemplateInsertionStrategy strategy, KyPage *page, int n) const
{
    if (!page)
        return {};
    switch (strategy) {
    case 1:
        return KyPageList(page);
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        KyPageList result;
        for (KyPage *candidate : *this) {
            if (candidate && candidate->isRelevantPage(strategy, n))
                result.append(candidate);
        }
        return result;
    }
    case 8:
        // The whole spread, also where this list holds only part of it.
        return page->scene() ? page->scene()->pages() : KyPageList(page);
    case 10: {
        const int offset = page->offsetInVarioProduct();
        KyPageList result;
        for (KyPage *candidate : *this) {
            if (candidate && candidate->isRelevantPage(strategy, offset))
                result.append(candidate);
        }
        return result;
    }
    default:
        qWarning().noquote()
            << QStringLiteral("hat nicht implementierete InsertionStrategy entdeckt, benutze 'nur auf dieser Seite'!");
        return KyPageList(page);
    }
}

KyPageList KyPageList::sortedByPageIndex() const
{
    KyPageList sorted = *this;
    // Null entries compare equal to every page, which std::sort may not be
    // given; a merge sort stays within the list whatever the ordering.
    std::stable_sort(sorted.begin(), sorted.end(), &KyPageList::comparePageIndex);
    return sorted;
}

void KyPageList::sort(KyPageListSortingCriterium criterium)
{
    // The page-number orderings fall back to the spread order only for some
    // pairs, so a malformed document can make them cyclic; std::sort may then
    // run past the list, a merge sort cannot.
    switch (criterium) {
    case KyPageListSortByPageNumber:
        std::stable_sort(begin(), end(), &KyPageList::hasLowerPageNumber);
        break;
    case KyPageListSortByOrderPageNumber:
        std::stable_sort(begin(), end(), &KyPageList::hasLowerOrderPageNumber);
        break;
    }
}

bool KyPageList::hasLowerPageNumber(KyPage *a, KyPage *b)
{
    if (!a || !b)
        return fallbackLessThan(a, b);
    const int numberA = a->visiblePageNumber();
    const int numberB = b->visiblePageNumber();
    if (numberA != numberB && numberA != 0 && numberB != 0)
        return numberA < numberB;
    return fallbackLessThan(a, b);
}

bool KyPageList::hasLowerOrderPageNumber(KyPage *a, KyPage *b)
{
    if (!a || !b)
        return fallbackLessThan(a, b);
    const int numberA = a->orderPageNumber();
    const int numberB = b->orderPageNumber();
    if (numberA != numberB && numberA != 0 && numberB != 0)
        return numberA < numberB;
    return fallbackLessThan(a, b);
}

bool KyPageList::fallbackLessThan(KyPage *a, KyPage *b)
{
    // Null entries go last.
    if (!a || !b)
        return a && !b;
    KyScene *sceneA = a->scene();
    KyScene *sceneB = b->scene();
    if (sceneA && sceneA == sceneB)
        return sceneA->indexInScene(a) < sceneA->indexInScene(b);
    if (a->model() != b->model())
        return std::less<KyModel *>()(a->model(), b->model());
    if (!a->model())
        return false;
    return a->model()->sceneNumber(sceneA) < a->model()->sceneNumber(sceneB);
}

bool KyPageList::comparePageIndex(KyPage *a, KyPage *b)
{
    return a && b && a->pageIndex() < b->pageIndex();
}

bool KyPageList::hasUnMovablePages() const
{
    for (KyPage *page : *this) {
        if (page->isUnMovable())
            return true;
    }
    return false;
}

bool KyPageList::containsPageWithProductionPageNumber(int number) const
{
    for (KyPage *page : *this) {
        if (page->orderPageNumber() == number)
            return true;
    }
    return false;
}

int KyPageList::maxHeight() const
{
    int height = 0;
    for (KyPage *page : *this) {
        if (page)
            height = qMax(height, page->pageSizeSpec().usableSize().height());
    }
    return height;
}

void KyPageList::updateBackgroundAreas()
{
    for (KyPage *page : qAsConst(*this)) {
        if (page)
            page->updateBackgroundArea();
    }
}

void KyPageList::updateSurroundings()
{
    for (KyPage *page : qAsConst(*this)) {
        if (page)
            page->updateSurrounding();
    }
}

KyPageList KyPageList::intersectingPages(const KyAreaAbstractList &areas)
{
    KyPageList pages;
    for (KyAreaAbstract *area : areas) {
        KyPage *page = area ? area->normalizedPage() : nullptr;
        if (page && !pages.contains(page))
            pages.append(page);
    }
    return pages;
}

KyAreaAbstractList KyPageList::areas(const KyAreaType &type) const
{
    // Page and area order, each area once: callers list photos and videos
    // from it, and a hash order would change from run to run.
    QSet<KyAreaAbstract *> seen;
    KyAreaAbstractList found;
    for (KyPage *page : *this) {
        if (!page)
            continue;
        const KyAreaAbstractList onPage = page->areas(type);
        for (KyAreaAbstract *area : onPage) {
            if (!seen.contains(area)) {
                seen.insert(area);
                found.append(area);
            }
        }
    }
    return found;
}

KyAreaAbstractList KyPageList::intersectingAreas(KyAreaIntersect mask) const
{
    KyAreaAbstractList found;
    for (KyPage *page : *this) {
        if (!page)
            continue;
        const KyAreaAbstractList onPage = page->intersectingAreas(mask);
        for (KyAreaAbstract *area : onPage) {
            if (!found.contains(area))
                found.append(area);
        }
    }
    return found;
}

KyAreaAbstractList KyPageList::areasOnPage(KyPage *page, KyAreaContentFilterStatus status, const KyAreaType &type)
{
    return page->intersectingAreas(KyAreaIntersectCenterInside | KyAreaIntersectCompletelyInside, type)
        .filter(status, true);
}

KyAreaAbstractList KyPageList::findAreas(KyPage *page, const KyAreaType &type, KyAreaContentFilterStatus status) const
{
    int i = page ? indexOf(page) : -1;
    if (i < 0)
        return {};
    KyAreaAbstractList found;
    bool startsSpread = page->hasPageAlignment(KyPageAlignment(KyPageAlignmentLeft));
    while (i < size()) {
        KyPage *current = at(i);
        KyScene *spread = current->scene();
        // A page outside any spread stands for a spread of its own; counting
        // it as none would step backwards and never end.
        const int spreadPages = spread ? qMax(1, spread->countPages()) : 1;
        if (startsSpread && spread && i < size() - spreadPages + 1) {
            found.append(spread->areas().filter(type, status, true));
            i += spreadPages - 1;
        } else {
            found.append(areasOnPage(current, status, type));
            if (i + 1 < size())
                startsSpread = at(i + 1)->hasPageAlignment(KyPageAlignment(KyPageAlignmentLeft));
        }
        ++i;
    }
    return found;
}

int KyPageList::countAreas(KyAreaAbstract *start, const KyAreaType &type, KyAreaContentFilterStatus status,
                           int max) const
{
    if (!start)
        return 0;
    KyPage *startPage = start->normalizedPage();
    int total = 0;
    bool counting = false;
    for (KyPage *page : *this) {
        if (total >= max)
            break;
        if (counting) {
            total += areasOnPage(page, status, type).size();
        } else if (page == startPage) {
            // A start area that does not match type and status is not among
            // them; it then counts as one more besides every matching area
            // of its page, as the one the caller starts from.
            const KyAreaAbstractList onPage = areasOnPage(page, status, type);
            total = onPage.size() - onPage.indexOf(start);
            counting = true;
        }
    }
    return total;
}

KyAreaAbstract *KyPageList::firstEmptyArea(const KyAreaType &type) const
{
    for (KyPage *page : *this) {
        if (KyAreaAbstract *area = page->firstArea(type, KyAreaContentFilterStatusEmpty))
            return area;
    }
    return nullptr;
}

bool KyPageList::hasContentOfType(const KyAreaType &type) const
{
    for (KyPage *page : *this) {
        if (page->hasContentOfType(type))
            return true;
    }
    return false;
}

bool KyPageList::hasImageBackground() const
{
    for (KyPage *page : *this) {
        if (page->hasImageBackground())
            return true;
    }
    return false;
}

bool KyPageList::isHere(const KyFotoList &fotos) const
{
    for (KyPage *page : *this) {
        if (page->areas().isHere(fotos))
            return true;
    }
    return false;
}

KyFotoList KyPageList::usedFotos() const
{
    KyFotoList fotos;
    for (KyPage *page : *this)
        fotos.append(page->usedFotos());
    return fotos;
}

bool KyPageList::hasOnlyEmptyPages() const
{
    for (KyPage *page : *this) {
        if (kyPageListHasUserContent(page))
            return false;
    }
    return true;
}

int KyPageList::countUsedPagesFromFront() const
{
    for (int i = size() - 1; i >= 0; --i) {
        if (kyPageListHasUserContent(at(i)))
            return i + 1;
    }
    return 0;
}

int KyPageList::countEmptyPagesFromEnd() const
{
    int count = 0;
    for (int i = size() - 1; i >= 0 && !kyPageListHasUserContent(at(i)); --i)
        ++count;
    return count;
}

int KyPageList::countFotoUsagesHere(const KyFotoList &fotos, bool flag) const
{
    int count = 0;
    for (KyPage *page : *this)
        count += kyPageListFotoUsages(page, fotos, flag);
    return count;
}
