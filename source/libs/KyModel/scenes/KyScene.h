#pragma once

#include "KyAngle.h"
#include "KyPageList.h"
#include "KyRevision.h"
#include "KySceneGroupType.h"
#include "KySceneRenderingRule.h"
#include "kymodel_export.h"

#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QRecursiveMutex>
#include <QSet>
#include <QSize>

class KyAreaAbstract;
class KyAreaAbstractList;
class KyAreaType;
class KyArticle;
class KyGraphicsGroup;
class KyJigKey;
class KyModel;
class KyPage;

// The graphics scene of one spread: its pages side by side (horizontal
// spread) or one above the other, their geometry in spread coordinates, the
// layers the items of their areas are stacked in, and the spread's revision.
// The scene owns the pages it holds and its layers; the items in the layers
// belong to the areas that show them.
class KYMODEL_EXPORT KyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit KyScene(bool horizontalPages, QObject *parent = nullptr);
    ~KyScene() override;

    // Pages, in order: the first is the left or top page.
    bool isHorizontal() const { return m_horizontal; }
    bool isEmpty() const { return m_pages.isEmpty(); }
    int countPages() const { return m_pages.size(); }
    KyPageList pages() const { return m_pages; }
    KyPage *leftPage() const;
    KyPage *topPage() const { return leftPage(); }
    // The last page that is not a spine.
    KyPage *rightPage() const;
    KyPage *bottomPage() const { return rightPage(); }
    // The second of exactly three pages.
    KyPage *middlePage() const;
    KyPage *lastPage() const;
    // -1 when the page is not in the spread.
    int indexInScene(const KyPage *page) const;

    // Appends each page not held yet and makes this its scene, then lays the
    // spread out again. A page still held by another spread leaves it.
    void addPages(const KyPageList &pages);
    // Hands the last page back to the caller (null when there is none). The
    // page's own scene pointer stays as it is.
    KyPage *removeLastPage();

    // What the spread holds.
    bool containsOnlyNormalPages() const;
    // True for a spread without pages.
    bool hasOnlyEmptyPages() const;
    // No filled photo, text, clipart or map area and no image background.
    bool isEmptyOfUserData() const;
    // A page of the spread is a spine.
    bool hasSpine() const;
    // The spread holds cover pages.
    bool isCover() const;
    bool hasLockedPages() const;
    // Linen and leather covers show nothing but the spot colour.
    bool isSpotColorOnly() const;

    // The document of the spread's pages; null without pages or model.
    KyModel *merrowinModel() const;
    KyArticle article() const;

    // Geometry in spread coordinates, model units.
    // Where the page's origin lies; (0, 0) for a page of another spread.
    QPoint offsetOf(const KyPage *page) const;
    // Added to a point in a's coordinates it gives the point in b's.
    QPoint offsetBetween(const KyPage *a, const KyPage *b) const;
    // Along the spread's axis the pages' sizes add up; across it the largest
    // counts.
    QSize usableSize() const;
    QSize totalSize() const;
    QSize totalSizeWithBleedBorders() const;
    QPoint usableCenter() const;
    // Empty for a page of another spread or of a kind without a usable
    // rectangle (spines, empty pages).
    QRectF usablePageRect(const KyPage *page) const;
    QList<QRectF> findUsableRects() const;
    QRect safeInRect() const;
    QRect safeOutRect() const;
    // The spine page's rectangle in spread coordinates on a spread of three
    // pages with a spine; empty otherwise.
    QRect spineRect() const;
    QPoint bleedMarginOffsetTopLeft() const;
    QPoint bleedMarginOffsetBottomRight() const;

    // Picture boxes keep the box itself (the spread of page 0) upright; a
    // spread without pages has nothing to turn.
    bool canToggleTilt() const;
    // The first page tilt that is not null; null where tilting is not allowed.
    KyAngle tilt() const;
    // Tells the views the spread's tilt; pages call it when they lay
    // themselves out again.
    void updateRotation();

    // Raised on every change of the spread; caches compare it.
    KyRevision revision() const { return m_revision; }
    void incrementRevision();

    // The areas of the spread's pages, page by page.
    KyAreaAbstractList areas() const;
    KyAreaAbstractList areas(const KyAreaType &type) const;
    QSet<KyJigKey> collectAllJigs() const;

    // Lets every page lay itself out again and fits the scene rectangle to
    // the pages.
    void rearrangeGraphicsScene();
    void prepareForEditorRendering();
    void prepareForPdfRendering();

    // Renders the spread into a new ARGB32-premultiplied image of the size,
    // turned by the angle about its centre. The excluded area is not drawn
    // (null excludes nothing). Transparent unless the rules ask for white.
    QImage renderIntoImage(const QSize &size, const KyAngle &angle, const KySceneRenderingRules &rules,
                           KyAreaAbstract *excluded);
    QImage renderIntoImage(const QSize &size);
    // True for the area excluded by the rendering that is running.
    bool isRenderingSuppressed(const KyAreaAbstract *area) const;

    // The layers the items of the areas go into.
    KyGraphicsGroup *imageAreasGroup() const { return group(KySceneGroupTypeImageAreas); }
    KyGraphicsGroup *backgroundAreasGroup() const { return group(KySceneGroupTypeBackgroundAreas); }
    KyGraphicsGroup *textAreasGroup() const { return group(KySceneGroupTypeTextAreas); }
    KyGraphicsGroup *calendariumAreasGroup() const { return group(KySceneGroupTypeCalendariumAreas); }
    KyGraphicsGroup *qrCodeGroup() const { return group(KySceneGroupTypeQrCodes); }
    // One layer per template layer (its value), stacked by that value inside
    // the content layer; created on first use.
    KyGraphicsGroup *contentGroup(int templateLayer);
    KyGraphicsGroup *surroundingGroup(bool paintOnTop) const;
    KyGraphicsGroup *group(KySceneGroupType type) const;

signals:
    void rotationChanged(const KyAngle &rotation);

public slots:
    // Lets every page redraw its surrounding, e.g. after the view changed size.
    void updateSurroundings();

private:
    QSize sizeAlongAxis(QSize (*sizeOfPage)(const KyPage *)) const;

    bool m_horizontal;
    KyPageList m_pages;
    KyRevision m_revision;
    QMap<KySceneGroupType, KyGraphicsGroup *> m_groups;
    QMap<int, KyGraphicsGroup *> m_contentGroups;
    mutable QRecursiveMutex m_renderLock;
    const KyAreaAbstract *m_suppressed = nullptr;
};
