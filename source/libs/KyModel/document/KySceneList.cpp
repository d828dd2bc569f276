#include "KySceneList.h"

#include "KyFotoList.h"
#include "KyJigKey.h"
#include "KyMementoPage.h"
#include "KyMementoPageListModel.h"
#include "KyPage.h"
#include "KyScene.h"

#include <QtDebug>

namespace {

// Spine spreads are sized by the page count.
const KyPageType sceneListSpineTypes(
    KyPageTypeEnum(KyPageTypeSpine | KyPageTypeSlipcaseSpine | KyPageTypeSlipcaseEmptySpine));

} // namespace

KySceneList::KySceneList(bool horizontalPages, bool duplex)
    : m_horizontalPages(horizontalPages)
    , m_duplex(duplex)
{
}

KySceneList::~KySceneList()
{
    m_scenes.clear();
    m_pages.clear();
    const QList<KyScene *> created = m_createdScenes;
    m_createdScenes.clear();
    qDeleteAll(created);
}

bool KySceneList::operator==(const KySceneList &other) const
{
    return m_horizontalPages == other.m_horizontalPages && m_duplex == other.m_duplex && m_scenes == other.m_scenes;
}

void KySceneList::configure(bool horizontalPages, bool duplex)
{
    m_horizontalPages = horizontalPages;
    m_duplex = duplex;
    rearrangeAllScenes();
}

void KySceneList::appendPages(const KyPageList &pages)
{
    for (KyPage *page : pages)
        appendPage(page);
    rearrangeSpineScene();
}

void KySceneList::appendPage(KyPage *page)
{
    if (!page || m_pages.contains(page)) {
        qWarning() << "trying to append a page which is allready in the List...";
        return;
    }
    m_pages.append(page);
    appendPageToLastScene(page);
}

void KySceneList::appendPageToLastScene(KyPage *page)
{
    if (!page)
        return;
    if (KyScene *known = page->scene()) {
        if (m_scenes.contains(known))
            return;
        // A spread that left the order (page removal, restore) comes back
        // with the first of its pages that returns.
        m_scenes.append(known);
        known->addPages(KyPageList(page));
        return;
    }
    if (m_scenes.isEmpty()) {
        createScene(page);
        return;
    }
    if (page->isType(KyPageTypeCover)) {
        m_scenes.first()->addPages(KyPageList(page));
        return;
    }
    if (m_duplex && m_scenes.last()->countPages() <= 1) {
        m_scenes.last()->addPages(KyPageList(page));
        return;
    }
    createScene(page);
}

KyScene *KySceneList::createScene(KyPage *page)
{
    auto *scene = new KyScene(m_horizontalPages);
    scene->addPages(KyPageList(page));
    m_scenes.append(scene);
    m_createdScenes.append(scene);
    return scene;
}

void KySceneList::removePages(int count)
{
    for (int i = 0; i < count; ++i)
        removeLastPage();
    rearrangeSpineScene();
}

void KySceneList::removeLastPage()
{
    if (m_pages.isEmpty())
        return;
    // The last page of the last spread is not always the last of the page
    // list: a cover appended late stands last in the list but in the first
    // spread. Dropping the list's last entry would then keep the removed
    // page listed without a spread and unlist the cover its spread still
    // shows; the list loses the page that actually left.
    KyPage *removed = removeLastPageFromScene();
    if (!removed || !m_pages.removeOne(removed))
        m_pages.removeLast();
}

KyPage *KySceneList::removeLastPageFromScene()
{
    if (m_scenes.isEmpty())
        return nullptr;
    KyScene *scene = m_scenes.last();
    KyPage *page = scene->removeLastPage();
    if (page)
        page->setScene(nullptr);
    // The emptied spread stays alive among the created ones: an undo step may
    // hand its pages back.
    if (scene->isEmpty())
        m_scenes.removeLast();
    return page;
}

void KySceneList::moveScene(KyScene *scene, KyScene *target)
{
    const int from = m_scenes.indexOf(scene);
    const int to = m_scenes.indexOf(target);
    if (from < 0 || to < 0) {
        qWarning() << "Die beiden Bundles sind nicht in der gleichen Liste";
        return;
    }
    m_scenes.move(from, to);
    m_pages = rebuildPageList();
    for (int i = qMin(from, to); i <= qMax(from, to); ++i)
        m_scenes.at(i)->rearrangeGraphicsScene();
}

KyPageList KySceneList::rebuildPageList() const
{
    KyPageList pages;
    for (KyScene *scene : m_scenes)
        pages.append(scene->pages());
    return pages;
}

bool KySceneList::moveEmptyScenesToBack()
{
    // Every move takes an empty spread behind a filled one, so the filled
    // spreads ahead of the index only grow: the loop ends after at most
    // count squared steps, also when every spread is empty.
    int index = 0;
    while (index < m_scenes.size()) {
        KyScene *scene = m_scenes.at(index);
        if (!scene->hasOnlyEmptyPages()) {
            ++index;
            continue;
        }
        // Behind the last spread there is nothing to search, and the search
        // would only warn about its bounds.
        KyScene *filled = index + 1 < m_scenes.size() ? findNextNotEmptyScene(index + 1) : nullptr;
        if (!filled)
            break;
        moveScene(scene, filled);
    }
    return true;
}

KyScene *KySceneList::findNextNotEmptyScene(int startIndex) const
{
    if (startIndex < 0 || startIndex >= m_scenes.size()) {
        qWarning() << "out of bounds";
        return nullptr;
    }
    for (int i = startIndex; i < m_scenes.size(); ++i) {
        if (!m_scenes.at(i)->hasOnlyEmptyPages())
            return m_scenes.at(i);
    }
    return nullptr;
}

KyScene *KySceneList::findNextEmptyScene(KyScene *scene) const
{
    // nextScene walks forward from a listed spread and starts at the first
    // for any other, so the walk meets each spread once.
    for (KyScene *candidate = nextScene(scene); candidate; candidate = nextScene(candidate)) {
        if (candidate->isEmptyOfUserData() && candidate->containsOnlyNormalPages())
            return candidate;
    }
    return nullptr;
}

KyScene *KySceneList::nextScene(KyScene *scene) const
{
    const int index = m_scenes.indexOf(scene);
    if (index < 0)
        return m_scenes.isEmpty() ? nullptr : m_scenes.first();
    return sceneAt(index + 1);
}

int KySceneList::indexOfScene(KyScene *scene) const
{
    return m_scenes.indexOf(scene);
}

KyScene *KySceneList::sceneAt(int index) const
{
    return index >= 0 && index < m_scenes.size() ? m_scenes.at(index) : nullptr;
}

KyPage *KySceneList::pageAtIndex(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

int KySceneList::countScenes() const
{
    return m_scenes.size();
}

QList<KyScene *> KySceneList::allScenes() const
{
    return m_scenes;
}

KyPageList KySceneList::pages() const
{
    return m_pages;
}

bool KySceneList::containsPage(KyPage *page) const
{
    return page && page->scene() && m_scenes.contains(page->scene());
}

QSet<KyJigKey> KySceneList::collectAllJigs() const
{
    QSet<KyJigKey> jigs;
    for (KyScene *scene : m_scenes)
        jigs.unite(scene->collectAllJigs());
    return jigs;
}

bool KySceneList::isHere(const KyFotoList &fotos) const
{
    return m_pages.isHere(fotos);
}

int KySceneList::countFotoUsagesHere(const KyFotoList &fotos, bool flag) const
{
    return m_pages.countFotoUsagesHere(fotos, flag);
}

void KySceneList::rearrangeAllScenes()
{
    for (KyScene *scene : m_scenes)
        scene->rearrangeGraphicsScene();
}

void KySceneList::rearrangeSpineScene()
{
    for (KyPage *page : m_pages.filter(sceneListSpineTypes, true)) {
        if (KyScene *scene = page->scene())
            scene->rearrangeGraphicsScene();
    }
}

void KySceneList::prepareForEditorRendering()
{
    for (KyScene *scene : m_scenes)
        scene->prepareForEditorRendering();
}

void KySceneList::prepareForPdfRendering()
{
    for (KyScene *scene : m_scenes)
        scene->prepareForPdfRendering();
}

KyMementoPageListModel *KySceneList::createMemento() const
{
    KyMementoList mementos;
    for (KyPage *page : m_pages)
        mementos.append(page->createMemento());
    return new KyMementoPageListModel(const_cast<KySceneList *>(this), mementos);
}

void KySceneList::setMemento(KyMementoPageListModel *memento)
{
    if (!memento)
        return;
    // Pages of another document would end up in two documents' spreads and
    // be deleted twice.
    if (memento->sceneList() != this) {
        qWarning() << "KySceneList::setMemento: the snapshot belongs to another scene list";
        return;
    }
    QList<KyMementoPage *> pageMementos;
    QSet<KyPage *> restored;
    for (KyMemento *entry : memento->content()) {
        if (!entry || !entry->isPage())
            continue;
        auto *pageMemento = static_cast<KyMementoPage *>(entry);
        pageMementos.append(pageMemento);
        restored.insert(pageMemento->page());
    }

    m_pages.clear();
    m_scenes.clear();
    // A spread that took pages after the snapshot would otherwise keep
    // them: shown, and deleted with the spread, though the document no longer
    // lists them. They leave it as removed pages do, alive.
    for (KyScene *scene : m_createdScenes)
        keepOnlyPagesOf(scene, restored);

    for (KyMementoPage *pageMemento : pageMementos) {
        KyPage *page = pageMemento->page();
        appendPage(page);
        if (page)
            page->setMemento(pageMemento);
    }
    rearrangeAllScenes();
}

void KySceneList::keepOnlyPagesOf(KyScene *scene, const QSet<KyPage *> &kept)
{
    const KyPageList held = scene->pages();
    bool surplus = false;
    for (KyPage *page : held)
        surplus = surplus || !kept.contains(page);
    if (!surplus)
        return;
    while (!scene->isEmpty())
        scene->removeLastPage();
    KyPageList remaining;
    for (KyPage *page : held) {
        if (kept.contains(page))
            remaining.append(page);
        else if (page->scene() == scene)
            page->setScene(nullptr);
    }
    if (!remaining.isEmpty())
        scene->addPages(remaining);
}
