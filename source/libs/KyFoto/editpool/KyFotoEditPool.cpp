#include "KyFotoEditPool.h"

#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFotoAccess.h"
#include "KyFotoSourceNodeRegistry.h"
#include "KyLogger.h"

KyFotoEditPool::KyFotoEditPool(EditStrategy strategy, const QList<KyFotoEditPoolItem> &items, int currentIndex)
    : m_strategy(strategy)
    , m_items(items)
    , m_currentIndex(currentIndex)
{
    prefetch(m_currentIndex - 1);
    prefetch(m_currentIndex);
    prefetch(m_currentIndex + 1);
}

KyFotoEditPool::~KyFotoEditPool() = default;

KyFotoEditPool KyFotoEditPool::createEmptyPool()
{
    return KyFotoEditPool(EDIT_STRATEGY_INSERT, {}, -1);
}

KyFotoEditPool KyFotoEditPool::createForEditor(const QList<KyFotoEditPoolItem> &items, int currentIndex)
{
    return KyFotoEditPool(EDIT_STRATEGY_REPLACE, items, currentIndex);
}

KyFotoEditPool KyFotoEditPool::createForExplorer(const KyFotoSourceNode &node, const KyFotoList &selection,
                                                 const KyFoto &current, KyFotoSortOption sortOption, bool ascending)
{
    // A click on one photo selects it, so a selection of just the clicked
    // photo means "step through the whole folder".
    const bool wholeNode =
        node.isValid() && (selection.isEmpty() || (selection.size() == 1 && selection.first() == current));
    const KyFotoList chosen = wholeNode ? KyFotoSourceNodeRegistry::instance()->containedPhotos(node) : selection;
    const KyFotoList sorted = chosen.sorted(sortOption, ascending);
    QList<KyFotoEditPoolItem> items;
    items.reserve(sorted.size());
    int currentIndex = 0;
    for (const KyFoto &foto : sorted) {
        if (foto == current)
            currentIndex = items.size();
        items << KyFotoEditPoolItem(foto, node.url());
    }
    return KyFotoEditPool(EDIT_STRATEGY_INSERT, items, currentIndex);
}

KyFotoEditPoolItem KyFotoEditPool::currentItem() const
{
    return m_items.value(m_currentIndex);
}

KyFoto KyFotoEditPool::currentFoto() const
{
    return currentItem().foto();
}

KyFotoList KyFotoEditPool::allFotos() const
{
    KyFotoList fotos;
    for (const KyFotoEditPoolItem &item : m_items)
        fotos << item.foto();
    return fotos;
}

bool KyFotoEditPool::contains(const KyFoto &foto) const
{
    for (const KyFotoEditPoolItem &item : m_items) {
        if (item.foto() == foto)
            return true;
    }
    return false;
}

bool KyFotoEditPool::canGotoNext() const
{
    return m_currentIndex < count() - 1;
}

bool KyFotoEditPool::canGotoPrevious() const
{
    return m_currentIndex > 0;
}

void KyFotoEditPool::gotoPosition(KyPositionChange change)
{
    const int from = m_currentIndex;
    switch (change) {
    case POSITION_CHANGE_FIRST:
        m_currentIndex = 0;
        prefetch(1);
        break;
    case POSITION_CHANGE_PREVIOUS:
        if (m_currentIndex > 0) {
            --m_currentIndex;
            prefetch(m_currentIndex - 1);
        }
        break;
    case POSITION_CHANGE_NEXT:
        if (m_currentIndex < count() - 1) {
            ++m_currentIndex;
            prefetch(m_currentIndex + 1);
        }
        break;
    case POSITION_CHANGE_LAST:
        m_currentIndex = count() - 1;
        prefetch(m_currentIndex - 1);
        break;
    }
    KyLogger::instance()->legacyLog(QStringLiteral("FOTOEDITOR  ACTION:navigate TARGET:%1 FROM:%2 TO:%3")
                                        .arg(int(change))
                                        .arg(from)
                                        .arg(m_currentIndex));
}

void KyFotoEditPool::fotoEdited(const KyFoto &edited)
{
    const KyFotoEditPoolItem modified = currentItem().createModifiedVersion(edited);
    if (m_strategy == EDIT_STRATEGY_INSERT) {
        // Right after the current item; a pool moved past its end (to the
        // first item of an empty pool) takes it at its end instead of
        // inserting beyond it.
        const int position = qBound(0, m_currentIndex + 1, count());
        m_items.insert(position, modified);
        m_currentIndex = position;
        return;
    }
    if (m_currentIndex >= 0 && m_currentIndex < count())
        m_items[m_currentIndex] = modified;
}

void KyFotoEditPool::removeFoto(const KyFoto &foto)
{
    int last = -1;
    for (int i = count() - 1; i >= 0 && last < 0; --i) {
        if (m_items.at(i).foto() == foto)
            last = i;
    }
    if (last < 0)
        return;
    m_items.removeAll(KyFotoEditPoolItem(m_items.at(last)));
    if (m_currentIndex >= count())
        --m_currentIndex;
}

void KyFotoEditPool::removeUneditableFotos()
{
    const KyFotoEditPoolItem remembered = currentItem();
    KyFotoList uneditable;
    for (const KyFotoEditPoolItem &item : qAsConst(m_items)) {
        if (!item.isEditable())
            uneditable << item.foto();
    }
    for (const KyFoto &foto : qAsConst(uneditable))
        removeFoto(foto);
    m_currentIndex = qMax(0, m_items.indexOf(remembered));
}

KyFotoSourceNode KyFotoEditPool::sourceNodeForFoto(const KyFoto &foto) const
{
    for (const KyFotoEditPoolItem &item : m_items) {
        if (item.foto() == foto)
            return KyFotoSourceNode(item.sourceLocation());
    }
    return KyFotoSourceNode();
}

void KyFotoEditPool::prefetch(int index) const
{
    if (index < 0 || index >= count())
        return;
    KyFotoAccess::fullRes(m_items.at(index).foto(), BACKGROUND_JOB_PRIORITY_NORMAL,
                          KyCachingOption(CACHING_OPTION_COMMON));
}
