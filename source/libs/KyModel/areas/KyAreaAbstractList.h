#pragma once

#include "KyAreaContentFilterStatus.h"
#include "KyAreaIntersect.h"
#include "KyAreaType.h"
#include "kymodel_export.h"

#include <QList>
#include <QSet>

class KyAreaAbstract;
class KyFotoList;
class KyJigKey;
class KyPage;
class KyPageList;

// Areas handed around the editor, in a meaningful order (page order, or the
// order in which they were picked). Owns none of them. Queries and filters
// skip null entries, which a caller may leave in the list.
class KYMODEL_EXPORT KyAreaAbstractList : public QList<KyAreaAbstract *>
{
public:
    KyAreaAbstractList() = default;
    // A list of that one area; a null area gives an empty list.
    explicit KyAreaAbstractList(KyAreaAbstract *area);
    KyAreaAbstractList(const QList<KyAreaAbstract *> &areas);
    // Each page's answer in turn, in the page's own order: its areas of
    // every kind, of the kinds t, or those of t meeting it under mode.
    explicit KyAreaAbstractList(const KyPageList &pages);
    KyAreaAbstractList(const KyPageList &pages, const KyAreaType &type);
    KyAreaAbstractList(const KyPageList &pages, const KyAreaType &type, KyAreaIntersect mode);

    // Filters keep the list order.
    // The areas whose kind shares a bit with type exactly when keep is true.
    KyAreaAbstractList filter(const KyAreaType &type, bool keep) const;
    // The areas whose own content state (empty, filled) lies in the mask
    // exactly when keep is true.
    KyAreaAbstractList filter(KyAreaContentFilterStatus status, bool keep) const;
    // By kind with keep, then that result by status with the same keep: with
    // keep false the areas neither of the kinds nor of the status remain.
    KyAreaAbstractList filter(const KyAreaType &type, KyAreaContentFilterStatus status, bool keep) const;
    // The areas whose position, normalized to the page it lies on, is on page.
    KyAreaAbstractList filterByNormalizedPage(KyPage *page) const;

    // The areas that are not background content of a layout.
    KyAreaAbstractList backgroundAreasRemoved() const;
    // Ascending z position; equal positions in a fixed order (by address),
    // so the same areas always come out the same way.
    KyAreaAbstractList sortedByZLayer() const;

    bool allAreasAreEmpty() const;
    bool containsAnyFilledArea() const;
    KyAreaAbstractList emptyAreas() const;
    int countEmptyAreas(const KyAreaType &type) const;
    bool someHaveTheType(const KyAreaType &type) const;
    bool containsVisibleSpotColor() const;
    // The next free stacking position for an area of the kind: one above the
    // highest among the list's areas of the kind's stacking group, never
    // below the group's lowest position.
    int nextAvailableZPosition(const KyAreaType &type) const;
    KyFotoList fotos() const;
    bool isHere(const KyFotoList &fotos) const;
    QSet<KyJigKey> collectAllJigs() const;
};
