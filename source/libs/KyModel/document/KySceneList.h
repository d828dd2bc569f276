#pragma once

#include "KyPageList.h"
#include "kymodel_export.h"

#include <QList>
#include <QSet>

class KyFotoList;
class KyJigKey;
class KyMementoPageListModel;
class KyPage;
class KyScene;

// The spreads of one document and the flat list of all its pages.
//
// The list owns every scene it ever created, also one that has left the
// order (emptied by page removal, or cleared by a restore), so that an undo
// step can hand pages back to the very scene objects they came from. It never
// deletes a page itself; a scene deletes the pages it holds when it goes.
//
// The page list and the scenes hold the same pages, but in the same order
// only after moveScene: a cover appended late joins the first spread while
// it stands last in the page list.
//
// Not a QObject: the document announces the changes it makes through it.
class KYMODEL_EXPORT KySceneList
{
public:
    KySceneList(bool horizontalPages, bool duplex);
    virtual ~KySceneList();

    KySceneList(const KySceneList &) = delete;
    KySceneList &operator=(const KySceneList &) = delete;

    // Same flags and the same scene objects in the same order; the page list
    // and the scenes that left the order are not compared.
    bool operator==(const KySceneList &other) const;
    bool operator!=(const KySceneList &other) const { return !(*this == other); }

    // Pages already placed keep their spreads; every spread is laid out
    // again.
    void configure(bool horizontalPages, bool duplex);

    void appendPages(const KyPageList &pages);
    // Places the page in a spread; the page list is not touched.
    void appendPageToLastScene(KyPage *page);

    // Takes count pages off the end; they are not destroyed.
    void removePages(int count);
    // Takes the last page off the last spread and returns it (null without
    // spreads); a spread left without pages leaves the order. The page list
    // is not touched.
    KyPage *removeLastPageFromScene();

    // Moves scene to the target's index and rebuilds the page list in spread
    // order. Nothing moves when either is not in the list.
    void moveScene(KyScene *scene, KyScene *target);
    // Spreads with only empty pages go behind all others; the others keep
    // their order. Always true.
    bool moveEmptyScenesToBack();

    // The first spread after the given one that is empty of user data and
    // holds only normal pages; starts at the first spread for a scene that is
    // not in the list.
    KyScene *findNextEmptyScene(KyScene *scene) const;
    // Null behind the last spread; the first spread for a scene that is not
    // in the list.
    KyScene *nextScene(KyScene *scene) const;
    int indexOfScene(KyScene *scene) const;
    KyScene *sceneAt(int index) const;
    KyPage *pageAtIndex(int index) const;
    int countScenes() const;
    QList<KyScene *> allScenes() const;
    KyPageList pages() const;
    // The page's scene decides, not the page list.
    bool containsPage(KyPage *page) const;

    QSet<KyJigKey> collectAllJigs() const;
    virtual bool isHere(const KyFotoList &fotos) const;
    virtual int countFotoUsagesHere(const KyFotoList &fotos, bool flag) const;

    void rearrangeAllScenes();
    // Spine spreads depend on the page count, so they are laid out again
    // after pages come or go.
    void rearrangeSpineScene();
    void prepareForEditorRendering();
    void prepareForPdfRendering();

    // The caller owns the result.
    KyMementoPageListModel *createMemento() const;
    virtual void setMemento(KyMementoPageListModel *memento);

protected:
    bool hasHorizontalPages() const { return m_horizontalPages; }
    bool isDuplex() const { return m_duplex; }

    // Refuses a null page and one the list already holds.
    void appendPage(KyPage *page);
    KyScene *createScene(KyPage *page);
    void removeLastPage();
    // Null (with a warning) for a start outside the list.
    KyScene *findNextNotEmptyScene(int startIndex) const;

private:
    KyPageList rebuildPageList() const;
    void keepOnlyPagesOf(KyScene *scene, const QSet<KyPage *> &kept);

    bool m_horizontalPages;
    bool m_duplex;
    KyPageList m_pages;
    QList<KyScene *> m_scenes;
    QList<KyScene *> m_createdScenes;
};
