#pragma once

#include "KyProject.h"
#include "KyTemplateInsertionStrategy.h"
#include "kymodel_export.h"

#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QScopedPointer>
#include <QSet>
#include <QString>

class KyAreaAbility;
class KyAreaAbstract;
class KyAreaAbstractList;
class KyAreaFotoAbstract;
class KyAreaType;
class KyArticle;
class KyArticleClass;
class KyArticleVariants;
class KyConfiguredArticle;
class KyDateRange;
class KyDecorationClipart;
class KyDecorationMask;
class KyDistance;
class KyExternalId;
class KyFoto;
class KyFotoList;
class KyIntRange;
class KyJigKey;
class KyMementoModel;
class KyMementoPageListModel;
class KyMerrowinPosition;
class KyModelCheckerAbstract;
class KyModelLoadMode;
class KyModelPrivate;
class KyModelStatistic;
class KyPage;
class KyPageAlignment;
class KyPageList;
class KyPageNamingStyle;
class KyPageNumberConfig;
class KyPageType;
class KyPageTypeList;
class KyProductConverter;
class KyProgramVersion;
class KyProjectIdentifier;
class KyRevision;
class KyScene;
class KySceneList;
class KySpotColor;
class KyTextFormat;
class QDate;
class QGraphicsSceneContextMenuEvent;
class QMimeData;
class QTextDocument;

// The project document of the editor: one product the user designs, with
// its article, its spreads (scenes) and their pages. Every product family
// derives its own document from it and overrides the virtual operations.
// Lives in the GUI thread; the document lock alone may be taken elsewhere.
class KYMODEL_EXPORT KyModel : public KyProject
{
    Q_OBJECT

public:
    KyModel(const KyArticle &article, const QFileInfo &file, const KyModelLoadMode &loadMode);
    // Only for the null document: no article and no storyboard refresh.
    KyModel();
    ~KyModel() override;

    KyModel(const KyModel &) = delete;
    KyModel &operator=(const KyModel &) = delete;

    // Project-wide hooks of the base class.
    qint64 diskSpaceUseInKB() const override;

    // Life of a document.
    virtual void initProduct(const KyArticle &article, bool blankPages);
    virtual void setArticle(const KyArticle &article);
    KyArticle article() const;
    // The page does not change the answer; pages ask with themselves.
    KyArticle article(const KyPage *page) const;
    KyArticleClass articleClass() const;
    bool hasArticleClass(const KyArticleClass &articleClass) const;
    int printDPI() const;
    bool geoMapsAllowed() const;
    // Only products that book videos as add-ons carry QR codes for them.
    bool qrCodeAllowed() const;
    // The article's answer, kept until the article changes.
    bool spotColorFeatureAvailable() const;
    virtual void postLoadChecks();
    virtual KyMementoModel *createMemento() = 0;
    virtual QString defaultSaveName() = 0;
    KyMementoPageListModel *createSceneListMemento() const;

    virtual QDate startDate();
    virtual QDate endDate();
    virtual KyDateRange dateRange();
    virtual bool isStyleOnCoverEnabled(bool onCover) const;
    virtual void updateSpine();
    virtual bool allowsPageNumbering() const;
    virtual void setPageNumberConfig(const KyPageNumberConfig &config);
    virtual KyAreaAbility allowedAbilitiesByModel();
    virtual bool requiresBundledProject() const;
    virtual bool bundledProjectRequested() const;
    virtual void setBundledProjectIdentifier(const KyProjectIdentifier &identifier, const KyModel *bundled);
    void removeBundledProjectIdentifier();
    virtual KyConfiguredArticle configuredArticle();
    virtual bool chunksCanBeAdded() const;
    virtual QString addPageChunkToolTip();
    virtual QString removePageChunkToolTip();
    virtual QString pageChunkText();
    virtual bool convertPosterStrip();
    virtual int spineLogoExtraWidth() const;
    virtual KyArticleVariants articleVariantsForProduction();
    KyArticleVariants productVariant();
    // The saved file's name once it exists, else the display name.
    virtual QString windowTitle();

    // A page or area changed in the given spread (null: no particular one):
    // marks the document dirty and schedules one storyboard refresh per burst.
    virtual void changed(KyScene *scene);

    // Plain state.
    QFileInfo file() const;
    virtual void setFileName(const QFileInfo &file);
    void reset();
    QString displayName() const;
    void setDisplayName(const QString &name);
    KyProjectIdentifier projectIdentifier() const;
    // With notify the calendar events follow the document to the new id.
    void setProjectIdentifier(const KyProjectIdentifier &identifier, bool notify);
    KyProjectIdentifier bundledProjectIdentifier() const;
    KyExternalId externalProjectId() const;
    void setExternalProjectId(const KyExternalId &id);
    KyRevision revision() const;
    bool hasRevision(const KyRevision &revision) const;
    KyModelStatistic statistics() const;
    void setStatistics(const KyModelStatistic &statistics);
    int predefinedProjectID() const;
    void setPredefinedProjectID(int id);
    KyProgramVersion downCastedByVersionNumber() const;
    void setDownCastedByVersionNumber(const KyProgramVersion &version);
    bool hasBeenDownCastedOnce() const;
    bool hasBeenAbandoned() const;
    void setHasBeenAbandoned(bool abandoned);
    bool assistantIsRunning() const;
    // The valid flag is set and there is at least one page.
    bool isValid() const;
    void markValid(bool valid);
    KySpotColor spotColor() const;
    bool usesSpotColor() const;

    // Statistics of the user's work; photo counts pause while the assistant
    // fills the document.
    void recordAssistantStart();
    void recordFotosAdded(int count);
    void recordFotosRemoved(int count);
    void recordFotoChanged(bool removed, bool added);

    // Photos and videos of the pages, for the photo browser and the order:
    // each listed once, at its first use in page and area order.
    KyFotoList fotos(const KyAreaType &type) const;
    // The videos of the QR codes, then those the shown video frames come from.
    KyFotoList videos() const;
    bool containsVideos() const;
    // The photo that stands for a one-photo product; empty for any other.
    KyFoto deceisivePhoto() const;
    KyAreaFotoAbstract *findFotoAreaWithId(int id) const;
    bool needsFotosToBeOrderable() const;

    // Text flows shared by several text areas, counted by user.
    QTextDocument *createSharedTextDocument(const QString &name);
    QTextDocument *sharedTextDocument(const QString &name) const;
    int sharedTextDocumentCount(const QString &name) const;
    void removeSharedTextDocument(const QString &name);

    // Scenes (spreads) in order.
    QList<KyScene *> allScenes() const;
    int countScenes() const;
    KyScene *sceneAt(int index) const;
    KyScene *firstScene() const;
    KyScene *lastScene() const;
    KyScene *nextScene(KyScene *scene) const;
    int sceneNumber(KyScene *scene) const;
    QList<KyScene *> findAllFrontScenes() const;
    QList<KyScene *> findAllRearScenes() const;
    int editorStartSceneIndex() const;
    KyScene *editorStartScene() const;
    KyScene *findNextEmptySceneWithoutSubPages(KyScene *scene) const;
    KyScene *findNextEmptySubProduct(KyScene *scene) const;
    KyScene *findSceneDuplicationTarget(KyScene *scene) const;
    virtual bool canCollapseAndExpandStoryBoard() const;
    QSet<KyJigKey> collectAllJigs();

    // Pages in page order; an index is a position in pages().
    KyPageList pages() const;
    unsigned countPages() const;
    unsigned countPages(const KyPageType &type) const;
    virtual unsigned countNormalPages() const;
    int countUsedPagesFromFront();
    KyPage *pageAtIndex(int index) const;
    int pageIndex(KyPage *page) const;
    // 1-based among the normal pages; 0 for every other page and for pages
    // of other documents. Both answers take constant time.
    int visiblePageNumber(const KyPage *page) const;
    KyPage *nextPage(KyPage *page) const;
    KyPage *previousPage(KyPage *page) const;
    // Past the end: the last content page.
    KyPage *nPagesBehind(KyPage *page, int n) const;
    KyPage *firstPage() const;
    KyPage *lastPage() const;
    KyPage *firstPageOfType(const KyPageType &type) const;
    KyPage *lastPageOfType(const KyPageType &type) const;
    KyPage *frontCoverPage(const KyPageType &type) const;
    KyPage *backCoverPage(const KyPageType &type) const;
    int pageIndexFrontCover() const;
    int pageIndexBackCover() const;
    virtual KyPage *spinePage(const KyPageType &type) const;
    KyPageList firstPagesOfProducts();
    // The pages a template inserted on the page with that strategy goes to.
    virtual KyPageList relevantPages(KyTemplateInsertionStrategy strategy, KyPage *page, int n);
    bool hasOnlyEmptyPages() const;
    bool hasContentOfType(const KyAreaType &type) const;
    KyAreaAbstractList allAreas(const KyAreaType &areaType, const KyPageType &pageType) const;
    KyAreaAbstractList allVisibleAreas(const KyAreaType &areaType) const;
    KyIntRange rangeOfAllNormalPages();
    KyIntRange rangeOfCoverPages();
    bool surroundingCanBeHiddenByUser() const;

    // Cover, spine and naming.
    KyDistance spineWidth();
    bool hasSpine() const;
    KyPageAlignment pageAlignment(KyPage *page);
    KyPageNamingStyle pageNamingStyle();
    void setPageNamingStyle(const KyPageNamingStyle &style);
    virtual KyPageNumberConfig pageNumberConfig();
    virtual int pageNumberMinimumMargin() const;

    // Page figures of the article.
    unsigned minPages() const;
    unsigned maxPages() const;
    unsigned pageIncrement() const;
    virtual int pagesPerProduct() const;
    virtual bool useTwoStoryBoards() const;
    bool needsStoryboard() const;
    bool canAddFurtherPages() const;
    virtual bool hasValidNumberOfPages() const;
    unsigned defaultSellingPages() const;
    unsigned countEmptyRemovablePages() const;

    // Structural edits outside the undo stack, bracketed by the reset signals.
    void appendPages(const KyPageList &pages);
    void removePages(int count);
    void rearrangeSpineScene();
    void moveScene(KyScene *scene, KyScene *target);
    bool moveEmptyFotosToBack();
    KyPageList convertToPageList(const KyPageTypeList &types);

    // Card sets of 20 or 40 cards.
    int cardNumberForScene(KyScene *scene) const;
    int indexOfFirstPageOfScene(KyScene *scene) const;

    void prepareForEditorRendering();
    void prepareForPdfRendering();
    void repaintNeededOnBundle(KyScene *scene);
    void repaintEverything();

    // Forwarders: graphics items, scenes and areas reach the editor through
    // the document's signals.
    void handleAreaCreationRequest(const KyAreaType &type, const KyMerrowinPosition &position, const QString &text,
                                   KyScene *targetScene);
    void handleClipartDropEventOnPage(const KyMerrowinPosition &position, KyDecorationClipart *clipart,
                                      const KySpotColor &spotColor) const;
    void handleFotoListDropEventOnArea(KyAreaFotoAbstract *area, const KyFotoList &fotos);
    void handleFotoListDropEventOnPage(const KyMerrowinPosition &position, const KyFotoList &fotos);
    void handleMaskDropEventOnImageArea(KyAreaAbstract *area, KyDecorationMask *mask,
                                        const KySpotColor &spotColor) const;
    void requestContextMenu(QGraphicsSceneContextMenuEvent *event);
    void requestDragDropMenuForFotoList(KyAreaAbstract *area, const KyFotoList &fotos,
                                        const KyMerrowinPosition &position, const QPoint &screenPoint,
                                        bool listIsFromOutside);
    void requestShowEditingFunctions(KyAreaAbstract *area);
    void dropMimeData(const QMimeData *data, const KyMerrowinPosition &position, bool comesFromOutside);
    void zoomSpineText(bool zoom);
    void pleaseNotifyConvertionCompatibility(const QString &header, const QString &notification) const;

public slots:
    // Selects variants the article offers (any variants when forced); with
    // forceUpdate the editor is told even when nothing changed.
    virtual void setArticleVariants(const KyArticleVariants &variants, bool force = false, bool forceUpdate = false);
    virtual void setDirty();
    virtual void setClean();
    void somethingHappened();
    void emitSignalModelReset();
    void rearrangeAllScenes();
    void adjustGraphicsGrid_ZRX8024();
    void sendRequestToRestoreSpinePageOrientation();
    void pleaseNotifyTextFormatChange(const KyTextFormat &format, const KyIntRange &fontSizeRange,
                                      int minLineHeight);
    // The document lock: recursive, held around macros, loading, saving and
    // page rebuilds.
    void lock();
    void unlock();
    bool tryLock();
    void setAssistantRunningState(bool running);
    virtual void notifyLeftSideAfterCalendarDesignChange();
    void updateWindowTitle();
    // One pass over the scenes changed since the last one.
    void updateStoryBoardForScenes();
    void updateStoryBoardForScenesAndFirstSceneExplicitly();

signals:
    void windowTitleChanged(const QString &theName);
    void updateStoryBoard(KyScene *theScene);
    void sceneMoved(KyScene *theScene);
    void modelAboutToBeReset();
    void modelReset();
    void priceMayHaveChanged();
    void modelIsDirty(bool isDirty);
    void customColorConfigRequested(const QPoint &position);
    void editContentRequested(KyAreaAbstract *area);
    void contextMenuRequested(QGraphicsSceneContextMenuEvent *event);
    void menuForDragDropEventRequestet(KyAreaAbstract *area, const KyFotoList &fotos,
                                       const KyMerrowinPosition &position, const QPoint &screenPoint,
                                       bool theListIsFromOutside);
    void pleaseHandleFotoListDropEventOnArea(KyAreaFotoAbstract *area, const KyFotoList &fotos);
    void pleaseHandleFotoListDropEventOnPage(const KyMerrowinPosition &position, const KyFotoList &fotos);
    void pleaseHandleClipartDropEventOnPage(const KyMerrowinPosition &position, KyDecorationClipart *clipart,
                                            const KySpotColor &spotColor) const;
    void pleaseHandleMaskDropEventOnArea(KyAreaAbstract *area, KyDecorationMask *mask,
                                         const KySpotColor &spotColor) const;
    bool pleaseDropMimeData(const QMimeData *data, const KyMerrowinPosition &position, bool comesFromOutside);
    void pleaseZoomSpineText(bool zoom);
    void pleaseCreateArea(const KyAreaType &type, const KyMerrowinPosition &position, const QString &theText,
                          KyScene *theTargetScene);
    void requestToRestoreSpinePageOrientation();
    void fireAreaActionPerformed();
    void textFormatChanged(const KyTextFormat &theTextFormat, const KyIntRange &theFontSizeRange,
                           int minLineHeight);
    void checkDesignElementFittingToStyle();
    void applyingStyleAboutToStart();
    void notifyNewAreasAdded(const KyAreaAbstractList &areas);
    void convertionCompatibilityNotified(const QString &theHeader, const QString &theNotification) const;
    void calendarDesignChanged();
    void spotColorChanged(const KySpotColor &theSpotColor);

protected:
    bool isHere(const KyFotoList &fotos) const override;
    int countFotoUsagesHere(const KyFotoList &fotos, bool countEmpty) const override;

    // Runs after every article change and after a conversion.
    void articleChanged(const KyArticle &article);
    bool detectSpotColorFeatureAvailable() const;
    void initVariant();
    // Puts the templates a variant needs on the pages; nothing in the base.
    virtual void applyRequiredVariantTemplates(const KyArticleVariants &variants);
    // Rebuilds the page list of a new document from the article's page types.
    virtual void adjustFotoBookPageCountBlankPages(bool blankPages);
    KyPageTypeList createPageGenerationList(bool blankPages) const;
    virtual KyProductConverter *createConverter(const KyConfiguredArticle &target, KyScene *scene,
                                                bool keepContent) = 0;
    virtual KyModelCheckerAbstract *createModelChecker() const = 0;

    // The scene list itself, for the product documents.
    KySceneList &sceneList();
    const KySceneList &sceneList() const;

private slots:
    void forgetChangedScene(QObject *scene);
    void forgetPageNumbers();

private:
    friend class KyModelPrivate;

private:
    void connectSignals();
    void initChangesNotifierTimer();

    QScopedPointer<KyModelPrivate> d;
};
