#pragma once

#include "KyAreaContentFilterStatus.h"
#include "KyAreaIntersect.h"
#include "KyAreaType.h"
#include "KyPageAlignment.h"
#include "KyPageType.h"
#include "KyTemplateInsertionStrategy.h"
#include "kymodel_export.h"

#include <QList>

class KyAreaAbstract;
class KyAreaAbstractList;
class KyFotoList;
class KyIntRange;
class KyPage;
class KyScene;

// Any other value leaves a list unsorted.
enum KyPageListSortingCriterium {
    KyPageListSortByPageNumber = 1,
    KyPageListSortByOrderPageNumber = 2,
};

// Pages passed around the editor: a whole document, one spread or a subset.
// The list owns none of its pages; it is valid only while they live. Unless
// an operation says it skips null entries, entries must not be null.
class KYMODEL_EXPORT KyPageList : public QList<KyPage *>
{
public:
    KyPageList() = default;
    KyPageList(const QList<KyPage *> &pages);
    // Empty for a null page, so that a missing page never becomes an entry.
    explicit KyPageList(KyPage *page);
    virtual ~KyPageList();

    KyPageList(const KyPageList &) = default;
    KyPageList(KyPageList &&) noexcept = default;
    KyPageList &operator=(const KyPageList &) = default;
    KyPageList &operator=(KyPageList &&) noexcept = default;

    void appendIfNotNull(KyPage *page);
    // Keeps the first page of every production page number, in order.
    void makeUnique();

    // Single pages; null when nothing matches.
    KyPage *firstPageWithType(const KyPageType &type) const;
    bool hasPageWithType(const KyPageType &type) const;
    bool containsPageType(const KyPageType &type) const;
    KyPage *frontCoverPage(const KyPageType &filter) const;
    KyPage *backCoverPage(const KyPageType &filter) const;
    // The filter is reduced to the spine kinds first.
    KyPage *spinePage(const KyPageType &filter) const;
    int indexOfLastPageOfType(const KyPageType &type) const;
    KyPage *lastPageOfType(const KyPageType &type) const;
    // The right (or bottom) page of a spread: a cover spread of four pages
    // keeps its spine last, behind the front cover. Null for an empty list.
    KyPage *lastIgnoreSpine() const;

    // Filters; each keeps the order of this list.
    // The type "all" keeps every page or none, whatever bits a page carries,
    // so that card sides and other special pages are not lost.
    KyPageList filter(const KyPageType &type, bool keep) const;
    KyPageList filter(const KyPageAlignment &alignment) const;
    // A null range keeps every page.
    KyPageList filterPageNumbers(const KyIntRange &visibleNumbers) const;
    KyPageList filterAwayHalfScenes() const;
    // The pages a template insertion with the strategy, started on the
    // page, goes to. An unknown strategy falls back to the page alone.
    KyPageList relevantPages(KyTemplateInsertionStrategy strategy, KyPage *page, int n) const;
    // The distinct pages the areas lie on, in order of first appearance.
    static KyPageList intersectingPages(const KyAreaAbstractList &areas);
    KyPageList sortedByPageIndex() const;

    void sort(KyPageListSortingCriterium criterium);
    // Strict orderings for sorting.
    static bool hasLowerPageNumber(KyPage *a, KyPage *b);
    static bool hasLowerOrderPageNumber(KyPage *a, KyPage *b);
    static bool fallbackLessThan(KyPage *a, KyPage *b);
    static bool comparePageIndex(KyPage *a, KyPage *b);

    // Areas on the pages. The unions come from hash sets: no defined order.
    KyAreaAbstractList areas(const KyAreaType &type) const;
    // In order of first appearance.
    KyAreaAbstractList intersectingAreas(KyAreaIntersect mask) const;
    // From the page onwards; spreads that start on a left page contribute
    // their areas as a whole. Not deduplicated.
    KyAreaAbstractList findAreas(KyPage *page, const KyAreaType &type, KyAreaContentFilterStatus status) const;
    // The matching areas from the start area onwards, stopping once max is
    // reached at a page boundary (so the result may exceed max).
    int countAreas(KyAreaAbstract *start, const KyAreaType &type, KyAreaContentFilterStatus status, int max) const;
    KyAreaAbstract *firstEmptyArea(const KyAreaType &type) const;

    // Questions about every page answer true on an empty list, questions
    // about any page false.
    bool hasOnlyEmptyPages() const;
    bool hasOnlyPagesWithPageType(const KyPageType &type) const;
    bool hasContentOfType(const KyAreaType &type) const;
    bool hasImageBackground() const;
    bool hasUnMovablePages() const;
    bool isHere(const KyFotoList &fotos) const;
    // True for a spread without pages.
    bool containsSceneFully(KyScene *scene) const;
    bool containsPageWithProductionPageNumber(int number) const;

    // 1-based among the "normal" pages of this list; 0 for any other page
    // and for a page not in the list.
    int visiblePageNumber(const KyPage *page) const;
    int countUsedPagesFromFront() const;
    int countEmptyPagesFromEnd() const;
    int countFotoUsagesHere(const KyFotoList &fotos, bool flag) const;
    int maxHeight() const;

    // No defined order.
    QList<KyScene *> scenes() const;
    // A photo used on two pages occurs twice.
    KyFotoList usedFotos() const;

    void updateBackgroundAreas();
    void updateSurroundings();

private:
    static KyAreaAbstractList areasOnPage(KyPage *page, KyAreaContentFilterStatus status, const KyAreaType &type);
};
