#pragma once

#include "KyFotoEditPoolItem.h"
#include "KyFotoList.h"
#include "KyFotoSortOption.h"
#include "KyFotoSourceNode.h"
#include "KyPositionChange.h"
#include "kyfoto_export.h"

#include <QList>

// The photos the editor steps through, with one current photo. The full
// pictures of the current photo and its neighbours are asked for ahead, so
// that stepping shows them at once. A value, kept by whoever opened the
// editor.
class KYFOTO_EXPORT KyFotoEditPool
{
public:
    enum EditStrategy : int {
        // An edited version goes in right after its photo.
        EDIT_STRATEGY_INSERT = 0,
        // An edited version takes its photo's place.
        EDIT_STRATEGY_REPLACE = 1,
    };

    static KyFotoEditPool createEmptyPool();
    static KyFotoEditPool createForEditor(const QList<KyFotoEditPoolItem> &items, int currentIndex);
    // The photo browser's pool: the whole node when nothing or only the
    // clicked photo is selected, else the selection; sorted, with the clicked
    // photo current.
    static KyFotoEditPool createForExplorer(const KyFotoSourceNode &node, const KyFotoList &selection,
                                            const KyFoto &current, KyFotoSortOption sortOption, bool ascending);

    KyFotoEditPool(const KyFotoEditPool &) = default;
    KyFotoEditPool(KyFotoEditPool &&) noexcept = default;
    KyFotoEditPool &operator=(const KyFotoEditPool &) = default;
    KyFotoEditPool &operator=(KyFotoEditPool &&) noexcept = default;
    virtual ~KyFotoEditPool();

    // A null item or photo when the index lies outside the pool.
    KyFotoEditPoolItem currentItem() const;
    KyFoto currentFoto() const;
    int currentIndex() const { return m_currentIndex; }
    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    KyFotoList allFotos() const;
    bool contains(const KyFoto &foto) const;
    bool canGotoNext() const;
    bool canGotoPrevious() const;

    // Moves and asks ahead for the photo beyond; every move, even one that
    // cannot go anywhere, is written to the usage log.
    void gotoPosition(KyPositionChange change);
    // The edited version of the current photo joins the pool as its
    // strategy says and becomes current.
    void fotoEdited(const KyFoto &edited);
    // Removes the items equal to the last item holding the photo.
    void removeFoto(const KyFoto &foto);
    // Removes videos and their frames; the current item stays current when
    // it is left.
    void removeUneditableFotos();
    // The source of the first item holding the photo; the null node when none does.
    KyFotoSourceNode sourceNodeForFoto(const KyFoto &foto) const;

protected:
    KyFotoEditPool(EditStrategy strategy, const QList<KyFotoEditPoolItem> &items, int currentIndex);

    // Asks the drawable cache to load the full picture of the photo at the
    // index in the background; nothing outside the pool.
    void prefetch(int index) const;

private:
    EditStrategy m_strategy;
    QList<KyFotoEditPoolItem> m_items;
    int m_currentIndex;
};
