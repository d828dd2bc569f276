#pragma once

#include "KyAngle.h"
#include "KyAreaAbility.h"
#include "KyAreaAbstractList.h"
#include "KyAreaType.h"
#include "KyCanvasEffect.h"
#include "KyMargins.h"
#include "KyPageAlignment.h"
#include "KyPageContext.h"
#include "KyPageNamingRole.h"
#include "KyPageSizeSpec.h"
#include "KyPageType.h"
#include "KyProductionRenderingRule.h"
#include "KyQualityScale.h"
#include "KyRevision.h"
#include "KyTemplateInsertionStrategy.h"
#include "kymodel_export.h"

#include <QDate>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include <memory>

class KyAreaAbstract;
class KyArticle;
class KyArticleClass;
class KyBarcodeDefinitionList;
class KyDateRange;
class KyDesignElementID;
class KyDesignStyleReferencePoint;
class KyFotoList;
class KyFotoSafeContainer;
class KyGraphicsGroup;
class KyGraphicsSpotColor;
class KyGraphicsSurrounding;
class KyImageFXs;
class KyMementoPage;
class KyModel;
class KyPageNamingStyle;
class KyPageNumberConfig;
class KyPageTiltRedirectList;
class KyScene;
class KySurroundingDescription;
class KySurroundingRenderer;
class KyRenderingRule;
class KyUsedDesignStyle;
class QMimeData;
class KySignalThrottler;

// One printed page of a document: a book page, a calendar sheet, a card
// side, a cover, the spine. It owns the areas printed on it and hands their
// graphics items to the scene of its spread; every change on it reaches the
// document through KyModel::changed(scene).
//
// The page kinds override the virtual operations. The base answers them as a
// page of no particular kind, so that a detached page (no document, a fixed
// size) can stand alone.
class KYMODEL_EXPORT KyPage : public QObject
{
    Q_OBJECT

public:
    KyPage(KyModel *model, const KyPageType &type);
    // A page outside any document, of a fixed usable size and without bleed.
    KyPage(const KyPageType &type, const QSize &usableSize, QObject *parent = nullptr);
    ~KyPage() override;

    // ---- identity
    KyModel *model() const { return m_model; }
    // The area that holds the page's templates per layer; null while no
    // background area kind is built for the page.
    KyAreaAbstract *backgroundArea() const { return m_background; }
    // Null while the page belongs to no spread.
    KyScene *scene() const { return m_scene; }
    KyPageType type() const { return m_type; }
    // Shares a bit with the given set of types.
    bool isType(const KyPageType &types) const { return m_type.matches(types); }
    KyCanvasEffectEnum canvasEffect() const { return m_canvasEffect; }
    void setCanvasEffect(KyCanvasEffectEnum effect) { m_canvasEffect = effect; }

    // Only types the page kind allows are taken; the same type again
    // announces nothing.
    void setPageType(const KyPageType &type);

    // ---- kind-specific answers
    // The sets name the page types asked about; code that only wants to know
    // "is this the spine" passes the cover set.
    virtual bool isFrontCover(const KyPageType &types) const;
    virtual bool isBackCover(const KyPageType &types) const;
    virtual bool isSpine(const KyPageType &types) const;
    virtual bool isSpecialCover() const;
    virtual bool isNullSpine() const;
    virtual KyPageSizeSpec pageSizeSpec() const;
    virtual int orderPageNumber() const;
    // In scene coordinates; safety true asks for the safe area, false for the
    // area with the bleed.
    virtual QList<QRectF> safetyRects(bool safety) const;

    // ---- scene membership
    // Adds the page's items to the new scene; the previous scene keeps its
    // items, only the page's connections to it are cut.
    void setScene(KyScene *scene);
    void emitAreasAdded(const KyAreaAbstractList &areas);
    void emitAreasRemoved(const KyAreaAbstractList &areas);
    void emitAreasContentsChanged(const KyAreaAbstractList &areas);
    // Without waiting for the throttle.
    void emitAreasPositionsChangedInternal();
    void changed(KyAreaAbstract *area);
    void updateBackgroundArea();
    void reArrange();
    void applySceneRotation();

    // ---- snapshots for undo; the caller owns the memento
    KyMementoPage *createMemento() const;
    void setMemento(KyMementoPage *memento);

    // ---- geometry
    QSize totalSize() const;
    // In model units, tenths of a millimetre.
    QSize usableSize() const;
    KyMargins bleedMargins() const;
    QPoint bleedingOffset() const;
    int safetyMargin() const;
    KyMargins safetyMargins() const;
    QList<QLineF> assistLines(bool safety) const;
    bool isLeftPage() const;
    bool isTopPage() const { return isLeftPage(); }
    bool isRightPage() const;
    bool isBottomPage() const { return isRightPage(); }
    bool isLastPage() const;
    // "fullpage" for a page without a document.
    KyPageAlignment pageAlignment() const;
    bool hasPageAlignment(const KyPageAlignment &alignment) const;
    KyPageContext pageContext() const;
    double scaleOfView() const;

    // ---- values of the document and its article
    KyArticle article() const;
    KyArticleClass articleClass() const;
    KyImageFXs imageFX() const;
    KyBarcodeDefinitionList barcodeDefinitions() const;
    KyQualityScale qualityOnScaleForPPMM(double pixelsPerMillimetre) const;
    KyFotoSafeContainer *safeContainer() const;

    // ---- numbers
    // -1 outside a document.
    int pageIndex() const;
    int indexOf() const;
    // -1 outside a spread.
    int indexInScene() const;
    // 1-based among the document's normal pages; 0 for every other page.
    int visiblePageNumber() const;
    int userVisiblePageNumber() const;
    // The name of the page's spread for the role, in the document's naming
    // style; empty outside a document.
    QString description(KyPageNamingRoleEnum role) const;
    KyPageNamingStyle pageNamingStyle() const;
    KyPageNumberConfig pageNumberConfig() const;
    bool isLastPageInProduct() const;
    int offsetInVarioProduct() const;

    // ---- template insertion
    KyTemplateInsertionStrategy autoDetectInsertionStrategy(KyTemplateInsertionStrategy strategy) const;
    bool isRelevantPage(KyTemplateInsertionStrategy strategy, int n) const;

    // ---- calendar dates
    KyDateRange lifeSpanOfCalendar() const;
    QDate startDateOfCalendar() const;
    QDate startDate() const;

    // ---- production rendering
    KyProductionRenderingRule productionRenderingRule() const;
    bool pageShouldBeRendered() const;
    bool areaShouldBeRendered(KyAreaAbstract *area) const;

    // ---- editing permissions
    KyAreaAbility abilities(const KyAreaAbility &asked) const;
    bool modificationAllowed(const KyAreaAbility &ability) const;
    bool editingAllowed() const;
    KyAreaType areasTypesAllowedForCreate() const;
    bool canCreateAreas(const KyAreaType &type) const;
    bool canAcceptFotos(const KyAreaAbstractList &targets) const;
    bool canAcceptMasks(const KyAreaAbstractList &targets) const;
    bool canAcceptBackgroundImage() const;
    bool canAcceptThisFotoList(const QMimeData *data, const KyAreaAbstractList &targets) const;
    bool canAcceptCliparts() const { return true; }
    bool canAcceptVideos() const { return true; }
    bool isUnMovable() const;
    bool hasLockedLayout() const;

    // ---- tilt
    KyAngle tilt() const { return m_tilt; }
    KyAngle rotation() const { return m_tilt; }
    // Only where the spread allows tilting.
    void setTilt(const KyAngle &angle);
    // Follows the article's tilt redirects: a redirect target hands the
    // request to its source, which tilts its targets.
    void setUserTilt(const KyAngle &angle);
    void toggleTilt();
    // The tilt a new layout starts from. Backgrounds do not carry a tilt of
    // their own yet, so this is the page's tilt.
    KyAngle defaultTilt() const;
    // Tilts the page and keeps every area on it: laying the areas out anew
    // for the other orientation needs layout templates, which pages cannot
    // build yet, and taking areas off with nothing to replace them would
    // lose them.
    void powerTilt();
    KyPageTiltRedirectList redirectListForThisPageAsTarget() const;

    // ---- surroundings
    KySurroundingDescription surroundingDescription() const;
    // Null where the product draws nothing around this page.
    KySurroundingRenderer *surrounding() const;
    bool hasSurrounding() const;
    // A null rectangle without a surrounding.
    QRectF calcSurroundingRect(const KyRenderingRule &rule) const;
    // (0, 0) without a surrounding.
    QPointF surroundingContentOffset(const KyRenderingRule &rule) const;
    void updateSurrounding();

signals:
    void areasPositionsChanged(KyPage *page);
    void areasContentsChanged(KyPage *page, const KyAreaAbstractList &areas);
    void propertiesChanged(KyPage *page);
    void frameChanged(bool hasFrame);

public slots:
    void areaPositionChanged(KyAreaAbstract *area);
    void areaContentChanged(KyAreaAbstract *area);
    void emitChanged();
    void emitRepaintNeededOnBundle();
    void prepareSurroundingRedraw();

protected:
    virtual bool hasVisiblePageNumber() const;
    virtual unsigned int logicalPageCount4PageSize() const;
    virtual int createSceneIndex(int n) const;
    // The types setPageType may switch to.
    virtual KyPageType validPageTypes() const;

    void addAreasToScene(const KyAreaAbstractList &areas);
    void removeAreasFromScene(const KyAreaAbstractList &areas);
    void addBackgroundsToScene();
    void addSpotColorForegroundToScene();
    void addSpotColorBackgroundToScene();
    void addSurroundingToScene();
    KyGraphicsGroup *graphicsGroup(KyAreaAbstract *area) const;
    void connectToAreas(const KyAreaAbstractList &areas);
    void disconnectFromAreas(const KyAreaAbstractList &areas);
    void emitAreasPositionsChanged();
    // Only with both a scene and a document.
    void reportSceneChanged();
    QList<QLineF> rectToAssisLines(const QRectF &rect) const;

private:
    void notifyModelChanged();
    // A tilt request that met a page twice on its way along the redirects
    // stops there instead of going round for ever.
    void setUserTilt(const KyAngle &angle, QList<const KyPage *> &visited);
    KyGraphicsSpotColor *createSpotColorItem(int groupType, int templateLayer);
    // How far content must keep from the fold of the spread.
    int foldMargin() const;
    // Template questions go to the background area, which holds the page's
    // templates per layer.
    bool backgroundTemplatesContainJigType(int jigTypes) const;
    bool backgroundHasVariantTemplate() const;
    bool pageHasThemeContent() const;

    KyModel *m_model = nullptr;
    KyAreaAbstract *m_background = nullptr;
    // The page's own areas in the order they were put on it; the background
    // area is not among them.
    KyAreaAbstractList m_areas;
    KyPageType m_type;
    // The scene owns these items once they are in it and may delete them
    // with itself; the guards then read null.
    QPointer<KyGraphicsSurrounding> m_surroundingItem;
    QPointer<KyGraphicsSpotColor> m_spotColorForeground;
    QPointer<KyGraphicsSpotColor> m_spotColorBackground;
    KyScene *m_scene = nullptr;
    KyAngle m_tilt;
    KySignalThrottler *m_positionThrottle = nullptr;
    KyCanvasEffectEnum m_canvasEffect = KyCanvasEffectStretched;
    // The size of the last lookup, valid while the document's revision is
    // the one it was computed at.
    mutable std::unique_ptr<KyPageSizeSpec> m_cachedPageSizeSpec;
    mutable KyRevision m_cacheRevision;
    // Only for a page outside any document.
    QSize m_fixedUsableSize;

    // Areas on the page
public:
    // The caller has set the area's page and position; the page needs a
    // spread. Asked for, the area goes on top of its stacking group in the
    // whole spread; otherwise it keeps its own z-position.
    void appendArea(KyAreaAbstract *area, bool newZPosition);
    // Every occurrence; the area is not deleted. An area not on the page is
    // ignored.
    void removeArea(KyAreaAbstract *area);
    double zPosition(KyAreaAbstract *area) const;

    // The page's own areas, without the background area.
    KyAreaAbstractList areas() const;
    // In master mode the background area counts as one of the page's areas.
    KyAreaAbstractList areas(const KyAreaType &type) const;
    // Areas of any page of the spread lying on this page in a way sharing a
    // bit with the mode (KyAreaIntersect values).
    KyAreaAbstractList intersectingAreas(int mode) const;
    KyAreaAbstractList intersectingAreas(int mode, const KyAreaType &type) const;
    // Those lying on this page; when there are none, those of the spread.
    KyAreaAbstractList findSomeAreas(const KyAreaType &type) const;
    KyAreaAbstract *firstArea(const KyAreaType &type, KyAreaContentFilterStatus status) const;

    bool hasArea(const KyAreaType &type, KyAreaContentFilterStatus status) const;
    bool hasContentOfType(const KyAreaType &type) const;
    bool hasImageBackground() const;
    // A page showing an image background is never empty.
    bool isEmpty() const;
    KyFotoList usedFotos() const;

    // In page coordinates, for an area created without a position: the
    // page's upper left, turned with the spread's tilt.
    QRectF findRectForNewArea() const;
    // Of the given proportions, about a quarter of the page, and at least
    // the article's least photo area size.
    QSize reasonableSizeFor(const QSize &size) const;

    // Templates and design style on the page
public:
    KyUsedDesignStyle usedDesignStyle() const;
    KyDesignElementID designStyleID() const;
    bool hasDesignStyle() const;
    void setUsedDesignStyle(const KyUsedDesignStyle &style);
    // Where a design style finds this page: the page and double-page indices
    // of the spread at sceneIndex.
    KyDesignStyleReferencePoint createReferencePoint(int sceneIndex, int alternativeSceneIndex) const;

protected:
    int createPageIndex(int sceneIndex) const;
    void calculatePageAndDoublePageIndices(int sceneIndex, int &pageIndex, int &doublePageIndex) const;

private:
    std::unique_ptr<KyUsedDesignStyle> m_usedDesignStyle;
};
