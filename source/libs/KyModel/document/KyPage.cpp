#include "KyPage.h"

#include "KyAreaAbstract.h"
#include "KyAreaAbstractList.h"
#include "KyArticle.h"
#include "KyArticleVariants.h"
#include "KyBarcodeDefinitionList.h"
#include "KyBasisSettings.h"
#include "KyDateRange.h"
#include "KyDesignStyleReferencePoint.h"
#include "KyFotoList.h"
#include "KyFotoMimeData.h"
#include "KyMementoArea.h"
#include "KyMementoPage.h"
#include "KyGraphicsGroup.h"
#include "KyGraphicsSpotColor.h"
#include "KyGraphicsSurrounding.h"
#include "KyImageFXs.h"
#include "KyMerrowinPosition.h"
#include "KyModel.h"
#include "KyPageBinding.h"
#include "KyPageList.h"
#include "KyPageNaming.h"
#include "KyPageNamingStyle.h"
#include "KyPageNumberConfig.h"
#include "KyPageSizeKey.h"
#include "KyPageTiltRedirectList.h"
#include "KyScene.h"
#include "KySurroundingDescription.h"
#include "KySurroundingRenderer.h"
#include "KySurroundingRendererFactory.h"
#include "KySurroundingKey.h"
#include "KyUsedDesignStyle.h"

#include "KySignalThrottler.h"

#include <QGraphicsObject>
#include <QTransform>
#include <QtDebug>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// Bursts of position changes while the user drags become one announcement.
constexpr int kyPagePositionThrottleMs = 300;

// The program option that lifts the template restrictions on editing.
constexpr int kyPageUnrestrictedRunOption = 7;

// Border, shadow, passe-partout, transparency, shape and text art: the
// decorations a content or theme template fixes.
constexpr int kyPageDecorationAbilities = KyAreaAbilityHaveBorder | KyAreaAbilityHaveShadow
    | KyAreaAbilityHavePassepartout | KyAreaAbilityHaveTransparency | KyAreaAbilityHaveShape
    | KyAreaAbilityHaveTextArt;

// Jig types "content" (4) and theme (64).
constexpr int kyPageJigTypeContent = 4;
constexpr int kyPageJigTypeContentOrTheme = 4 | 64;

// Page types whose fold margin comes from the surrounding (the spine fold of
// full covers, calendar covers, linen, leather and slipcase covers).
constexpr int kyPageSurroundingFoldTypes = KyPageTypeFullCover | KyPageTypeCalendarCoverFront
    | KyPageTypeCromoLinen | KyPageTypeLeather | KyPageTypeSlipcaseSpine | KyPageTypeSlipcaseFrontCover
    | KyPageTypeSlipcaseBackCover;

// Pages that carry no safety or bleed guides.
constexpr int kyPageTypesWithoutGuides
    = KyPageTypeSpine | KyPageTypeEmptyPage | KyPageTypeCalendarCoverBack | KyPageTypeSlipcaseEmptySpine;

// Pages never rendered for production.
constexpr int kyPageTypesNeverRendered
    = KyPageTypeEmptyPage | KyPageTypeCalendarCoverBack | KyPageTypeSlipcaseEmptySpine;

// Template layers of the spread's spot-colour items.
constexpr int kyPageTemplateContentBackground = 1;
constexpr int kyPageTemplateContent4 = 64;

bool kyPageRunsUnrestricted()
{
    return KyBasisSettings::instance()->hasRunOption(kyPageUnrestrictedRunOption);
}

// The spread decides about tilting, abilities, its scale and its rotation.
// Spreads that cannot answer yet leave the page's own rules alone: every
// ability the document grants, tilting allowed, scale 1.
template <typename Scene, typename = void>
struct KyPageSceneTilt
{
    static bool allowed(const Scene *) { return true; }
};
template <typename Scene>
struct KyPageSceneTilt<Scene, std::void_t<decltype(std::declval<const Scene &>().canToggleTilt())>>
{
    static bool allowed(const Scene *scene) { return scene->canToggleTilt(); }
};

template <typename Scene, typename = void>
struct KyPageSceneAbilities
{
    static KyAreaAbility allowed(Scene *scene, const KyAreaAbility &asked)
    {
        KyModel *model = scene->merrowinModel();
        const int granted = model ? int(model->allowedAbilitiesByModel().value()) : int(KyAreaAbilityAll);
        return KyAreaAbility(KyAreaAbilityEnum(granted & int(asked.value())));
    }
};
template <typename Scene>
struct KyPageSceneAbilities<
    Scene, std::void_t<decltype(std::declval<Scene &>().allowedAbilitiesByScene(std::declval<KyAreaAbility>()))>>
{
    static KyAreaAbility allowed(Scene *scene, const KyAreaAbility &asked)
    {
        return scene->allowedAbilitiesByScene(asked);
    }
};

template <typename Scene, typename = void>
struct KyPageSceneScale
{
    static double scale(const Scene *) { return 1.0; }
};
template <typename Scene>
struct KyPageSceneScale<Scene, std::void_t<decltype(std::declval<const Scene &>().scale())>>
{
    static double scale(const Scene *scene) { return scene->scale(); }
};

template <typename Scene, typename = void>
struct KyPageSceneRotation
{
    static void update(Scene *) {}
};
template <typename Scene>
struct KyPageSceneRotation<Scene, std::void_t<decltype(std::declval<Scene &>().updateRotation())>>
{
    static void update(Scene *scene) { scene->updateRotation(); }
};

template <typename Scene, typename = void>
struct KyPageSceneSurroundings
{
    static void connectFrame(KyPage *, Scene *) {}
};
template <typename Scene>
struct KyPageSceneSurroundings<Scene, std::void_t<decltype(&Scene::updateSurroundings)>>
{
    static void connectFrame(KyPage *page, Scene *scene)
    {
        QObject::connect(page, &KyPage::frameChanged, scene, &Scene::updateSurroundings);
    }
};

} // namespace

KyPage::KyPage(KyModel *model, const KyPageType &type)
    : m_model(model)
    , m_type(type)
{
    m_positionThrottle = new KySignalThrottler([this]() { emit areasPositionsChanged(this); },
                                               kyPagePositionThrottleMs, this);
}

KyPage::KyPage(const KyPageType &type, const QSize &usableSize, QObject *parent)
    : KyPage(static_cast<KyModel *>(nullptr), type)
{
    setParent(parent);
    m_fixedUsableSize = usableSize;
}

KyPage::~KyPage()
{
    // Areas that announce their end must not reach a page half torn down.
    const KyAreaAbstractList areas = m_areas;
    m_areas.clear();
    for (KyAreaAbstract *area : areas) {
        if (area)
            disconnect(area, nullptr, this, nullptr);
    }
    qDeleteAll(areas);
    delete m_background;
    m_background = nullptr;
    // A surrounding item that never found a scene belongs to no one else.
    if (m_surroundingItem && !m_surroundingItem->scene())
        delete m_surroundingItem.data();
}

// ---------------------------------------------------------------- identity

void KyPage::setPageType(const KyPageType &type)
{
    if (type == m_type || !type.matches(validPageTypes()))
        return;
    m_type = type;
    // The size depends on the type; the document's revision need not move.
    m_cachedPageSizeSpec.reset();
    emit propertiesChanged(this);
    reArrange();
}

// ------------------------------------------------- kind-specific answers

bool KyPage::isFrontCover(const KyPageType &) const
{
    return false;
}

bool KyPage::isBackCover(const KyPageType &) const
{
    return false;
}

bool KyPage::isSpine(const KyPageType &) const
{
    return false;
}

bool KyPage::isSpecialCover() const
{
    return false;
}

bool KyPage::isNullSpine() const
{
    return false;
}

int KyPage::orderPageNumber() const
{
    return -1;
}

bool KyPage::hasVisiblePageNumber() const
{
    return false;
}

unsigned int KyPage::logicalPageCount4PageSize() const
{
    return 0;
}

int KyPage::createSceneIndex(int) const
{
    return 0;
}

KyPageType KyPage::validPageTypes() const
{
    return KyPageTypeAll;
}

// ---------------------------------------------------------- scene membership

void KyPage::setScene(KyScene *scene)
{
    if (m_scene)
        disconnect(this, nullptr, m_scene, nullptr);
    m_scene = scene;
    // Another spread may give the page another alignment, and so another size.
    m_cachedPageSizeSpec.reset();
    if (!scene) {
        // A page taken out of its spread must not go on showing its areas
        // there; its areas return with it when it is placed again.
        removeAreasFromScene(m_areas);
        return;
    }
    addSpotColorForegroundToScene();
    addAreasToScene(m_areas);
    addSpotColorBackgroundToScene();
    addBackgroundsToScene();
    addSurroundingToScene();
    KyPageSceneSurroundings<KyScene>::connectFrame(this, scene);
}

void KyPage::addAreasToScene(const KyAreaAbstractList &areas)
{
    if (!m_scene)
        return;
    for (KyAreaAbstract *area : areas) {
        QGraphicsObject *item = area ? area->graphicsObject() : nullptr;
        if (!item)
            continue;
        KyGraphicsGroup *group = graphicsGroup(area);
        if (item->scene() != m_scene)
            m_scene->addItem(item);
        if (group)
            item->setParentItem(group);
        item->setVisible(true);
    }
    reportSceneChanged();
}

void KyPage::removeAreasFromScene(const KyAreaAbstractList &areas)
{
    for (KyAreaAbstract *area : areas) {
        QGraphicsObject *item = area ? area->graphicsObject() : nullptr;
        if (!item)
            continue;
        item->setParentItem(nullptr);
        if (item->scene())
            item->scene()->removeItem(item);
    }
    reportSceneChanged();
}

void KyPage::emitAreasAdded(const KyAreaAbstractList &areas)
{
    addAreasToScene(areas);
}

void KyPage::emitAreasRemoved(const KyAreaAbstractList &areas)
{
    removeAreasFromScene(areas);
}

void KyPage::addBackgroundsToScene()
{
    // The background area's layers join the scene once a background kind
    // exists; a page without one has no layer items to add.
}

void KyPage::addSpotColorForegroundToScene()
{
    // An item left behind in a former spread does not serve this one.
    if (!m_scene || (m_spotColorForeground && m_spotColorForeground->scene() == m_scene)
        || m_scene->leftPage() != this)
        return;
    m_spotColorForeground = createSpotColorItem(KySceneGroupTypeSpotColorForeground, kyPageTemplateContent4);
}

void KyPage::addSpotColorBackgroundToScene()
{
    if (!m_scene || (m_spotColorBackground && m_spotColorBackground->scene() == m_scene)
        || m_scene->leftPage() != this)
        return;
    m_spotColorBackground
        = createSpotColorItem(KySceneGroupTypeSpotColorBackground, kyPageTemplateContentBackground);
}

KyGraphicsSpotColor *KyPage::createSpotColorItem(int groupType, int templateLayer)
{
    KyGraphicsGroup *group = m_scene->group(KySceneGroupType(groupType));
    auto *item = new KyGraphicsSpotColor(group, templateLayer);
    // Without its layer the item still goes to the scene, which then owns it.
    if (!item->scene())
        m_scene->addItem(item);
    item->setVisible(true);
    return item;
}

void KyPage::addSurroundingToScene()
{
    if (!m_surroundingItem)
        m_surroundingItem = new KyGraphicsSurrounding(this, nullptr);
    // Without a renderer the item stays outside the scene: the page shows
    // no surrounding, and the page still owns the item.
    KySurroundingRenderer *renderer = surrounding();
    if (!renderer || !m_scene)
        return;
    if (KyGraphicsGroup *group = m_scene->surroundingGroup(renderer->paintOnTop()))
        m_surroundingItem->setParentItem(group);
}

KyGraphicsGroup *KyPage::graphicsGroup(KyAreaAbstract *area) const
{
    if (!m_scene || !area)
        return nullptr;
    const KyAreaType type = area->type();
    switch (type.value()) {
    case KyAreaTypeImageArea:
    case KyAreaTypeSpineLogoArea:
    case KyAreaTypeClipartArea:
    case KyAreaTypeSvgArea:
    case KyAreaTypeOsm:
        return m_scene->imageAreasGroup();
    case KyAreaTypeImageBackgroundArea:
        return m_scene->backgroundAreasGroup();
    case KyAreaTypeTextArea:
    case KyAreaTypeSpineTextArea:
        return kyPageRunsUnrestricted() ? m_scene->imageAreasGroup() : m_scene->textAreasGroup();
    case KyAreaTypeCalendariumArea:
        return m_scene->calendariumAreasGroup();
    case KyAreaTypeQrCodeArea:
        return m_scene->qrCodeGroup();
    default:
        break;
    }
    qWarning().noquote() << QStringLiteral("unkown areatype: %1").arg(int(type.value()));
    return nullptr;
}

// ---------------------------------------------------------- change forwarding

void KyPage::connectToAreas(const KyAreaAbstractList &areas)
{
    for (KyAreaAbstract *area : areas) {
        if (!area)
            continue;
        disconnect(area, nullptr, this, nullptr);
        connect(area, &KyAreaAbstract::positionChanged, this, &KyPage::areaPositionChanged, Qt::DirectConnection);
        connect(area, &KyAreaAbstract::contentChanged, this, &KyPage::areaContentChanged, Qt::DirectConnection);
        connect(area, &KyAreaAbstract::repaintNeeded, this, &KyPage::emitRepaintNeededOnBundle);
    }
}

void KyPage::disconnectFromAreas(const KyAreaAbstractList &areas)
{
    for (KyAreaAbstract *area : areas) {
        if (area)
            disconnect(area, nullptr, this, nullptr);
    }
}

void KyPage::notifyModelChanged()
{
    if (m_model)
        m_model->changed(m_scene);
}

void KyPage::areaPositionChanged(KyAreaAbstract *)
{
    emitAreasPositionsChanged();
}

void KyPage::emitAreasPositionsChanged()
{
    notifyModelChanged();
    m_positionThrottle->signalIn();
}

void KyPage::areaContentChanged(KyAreaAbstract *area)
{
    notifyModelChanged();
    emit areasContentsChanged(this, KyAreaAbstractList(area));
}

void KyPage::emitAreasContentsChanged(const KyAreaAbstractList &areas)
{
    notifyModelChanged();
    emit areasContentsChanged(this, areas);
}

void KyPage::emitAreasPositionsChangedInternal()
{
    emit areasPositionsChanged(this);
}

void KyPage::emitChanged()
{
    notifyModelChanged();
}

void KyPage::reportSceneChanged()
{
    if (m_scene && m_model)
        m_model->changed(m_scene);
}

void KyPage::emitRepaintNeededOnBundle()
{
    if (m_model)
        m_model->repaintNeededOnBundle(m_scene);
}

void KyPage::changed(KyAreaAbstract *area)
{
    if (area && area->isType(KyAreaTypeBackgroundArea))
        area->updateGraphicsItem();
}

void KyPage::updateBackgroundArea()
{
    if (m_background)
        m_background->updateGraphicsItem();
}

void KyPage::reArrange()
{
    for (KyAreaAbstract *area : qAsConst(m_areas)) {
        if (area)
            area->updateGraphicsItem();
    }
    if (m_scene)
        KyPageSceneRotation<KyScene>::update(m_scene);
    if (m_surroundingItem)
        m_surroundingItem->contentChanged();
}

void KyPage::applySceneRotation()
{
    for (KyAreaAbstract *area : qAsConst(m_areas)) {
        if (area)
            area->applySceneRotation();
    }
}

// ----------------------------------------------------------------- snapshots

KyMementoPage *KyPage::createMemento() const
{
    KyMementoList content;
    for (KyAreaAbstract *area : m_areas) {
        if (area)
            content.append(area->createMemento());
    }
    KyMementoArea *background = m_background ? m_background->createMemento() : nullptr;
    return new KyMementoPage(const_cast<KyPage *>(this), m_type, background, m_usedDesignStyle.get(), content,
                             m_canvasEffect);
}

void KyPage::setMemento(KyMementoPage *memento)
{
    // A snapshot of another page would move that page's areas here.
    if (!memento || memento->page() != this)
        return;
    m_canvasEffect = memento->canvasEffect();
    if (m_background) {
        if (const KyMementoArea *background = memento->background())
            m_background->setMemento(background);
    }
    disconnectFromAreas(m_areas);
    removeAreasFromScene(m_areas);
    setPageType(memento->pageType());

    KyAreaAbstractList restored;
    const KyMementoList content = memento->content();
    for (const KyMemento *entry : content) {
        const auto *areaMemento = dynamic_cast<const KyMementoArea *>(entry);
        KyAreaAbstract *area = areaMemento ? areaMemento->area() : nullptr;
        // An area that is gone cannot come back from its snapshot, and one
        // listed twice stays on the page once.
        if (!area || restored.contains(area))
            continue;
        area->setMemento(areaMemento);
        restored.append(area);
    }
    m_areas = restored;
    if (const KyUsedDesignStyle *style = memento->usedDesignStyleTemplate())
        setUsedDesignStyle(*style);
    else
        setUsedDesignStyle(KyUsedDesignStyle());

    connectToAreas(m_areas);
    addAreasToScene(m_areas);
    reportSceneChanged();
}

// ------------------------------------------------------------------ geometry

KyPageSizeSpec KyPage::pageSizeSpec() const
{
    if (!m_model)
        return KyPageSizeSpec(m_fixedUsableSize, KyMargins());
    const KyRevision revision = m_model->revision();
    if (m_cachedPageSizeSpec && revision == m_cacheRevision)
        return *m_cachedPageSizeSpec;
    const KyPageSizeKey key(pageContext(), int(logicalPageCount4PageSize()));
    const KyPageSizeSpec spec = m_model->article().pageSizeSpec(key);
    m_cachedPageSizeSpec.reset(new KyPageSizeSpec(spec));
    m_cacheRevision = revision;
    return spec;
}

QSize KyPage::totalSize() const
{
    return pageSizeSpec().totalSize();
}

QSize KyPage::usableSize() const
{
    return pageSizeSpec().usableSize();
}

KyMargins KyPage::bleedMargins() const
{
    return pageSizeSpec().bleedMargins();
}

QPoint KyPage::bleedingOffset() const
{
    return pageSizeSpec().topLeftOffsetOfUsablePrintArea();
}

int KyPage::safetyMargin() const
{
    return article().safetyMargin(m_type);
}

KyMargins KyPage::safetyMargins() const
{
    return article().safetyMargins(m_type);
}

int KyPage::foldMargin() const
{
    if (isType(KyPageType(KyPageTypeEnum(kyPageSurroundingFoldTypes))))
        return surroundingDescription().spineFoldWithSafetyMargins();
    return article().foldSafetyMargin();
}

QList<QRectF> KyPage::safetyRects(bool safety) const
{
    if (isType(KyPageType(KyPageTypeEnum(kyPageTypesWithoutGuides))))
        return {};
    const KyPageSizeSpec spec = pageSizeSpec();
    const KyMargins margins = safety ? safetyMargins() : spec.bleedMargins();
    const int sign = safety ? 1 : -1;
    qreal dx1 = sign * margins.left();
    qreal dy1 = sign * margins.top();
    qreal dx2 = -sign * margins.right();
    qreal dy2 = -sign * margins.bottom();

    if (safety && m_scene && m_scene->countPages() > 1) {
        const int fold = foldMargin();
        if (m_scene->isHorizontal()) {
            const bool layFlat = article().hasPageBinding(KyPageBindingLayFlat);
            if (isLeftPage())
                dx2 = layFlat ? 0 : -fold;
            if (isBottomPage())
                dx1 = layFlat ? 0 : fold;
        } else {
            if (isTopPage())
                dy2 = -fold;
            if (isBottomPage())
                dy1 = fold;
        }
    }
    const QPointF origin = m_scene ? QPointF(m_scene->offsetOf(this)) : QPointF();
    return {QRectF(origin, QSizeF(spec.usableSize())).adjusted(dx1, dy1, dx2, dy2)};
}

QList<QLineF> KyPage::assistLines(bool safety) const
{
    QList<QLineF> lines;
    const QList<QRectF> rects = safetyRects(safety);
    for (const QRectF &rect : rects)
        lines += rectToAssisLines(rect);
    return lines;
}

QList<QLineF> KyPage::rectToAssisLines(const QRectF &rect) const
{
    QList<QLineF> lines;
    const bool wide = rect.width() > 0;
    const bool high = rect.height() > 0;
    if (wide)
        lines.append(QLineF(rect.topLeft(), rect.topRight()));
    if (high)
        lines.append(QLineF(rect.topLeft(), rect.bottomLeft()));
    if (wide && high) {
        lines.append(QLineF(rect.bottomLeft(), rect.bottomRight()));
        lines.append(QLineF(rect.topRight(), rect.bottomRight()));
    }
    return lines;
}

bool KyPage::isLeftPage() const
{
    return m_scene && m_scene->leftPage() == this;
}

bool KyPage::isRightPage() const
{
    return m_scene && m_scene->bottomPage() == this;
}

bool KyPage::isLastPage() const
{
    return m_scene && m_scene->lastPage() == this;
}

KyPageAlignment KyPage::pageAlignment() const
{
    if (!m_model)
        return KyPageAlignmentFullPage;
    return m_model->pageAlignment(const_cast<KyPage *>(this));
}

bool KyPage::hasPageAlignment(const KyPageAlignment &alignment) const
{
    return pageAlignment().matches(alignment);
}

KyPageContext KyPage::pageContext() const
{
    return KyPageContext(m_type, pageAlignment());
}

double KyPage::scaleOfView() const
{
    return m_scene ? KyPageSceneScale<KyScene>::scale(m_scene) : 1.0;
}

// ------------------------------------------- values of the document's article

KyArticle KyPage::article() const
{
    return m_model ? m_model->article() : KyArticle::null();
}

KyArticleClass KyPage::articleClass() const
{
    return article().articleClass();
}

KyImageFXs KyPage::imageFX() const
{
    return article().productImageFXs();
}

KyBarcodeDefinitionList KyPage::barcodeDefinitions() const
{
    return article().barcodeDefinitions().barcodesOnPage(pageIndex());
}

KyQualityScale KyPage::qualityOnScaleForPPMM(double pixelsPerMillimetre) const
{
    if (!m_model)
        return KyQualityScaleNotRated;
    return m_model->article().qualityOnScaleForPPMM(pixelsPerMillimetre);
}

KyFotoSafeContainer *KyPage::safeContainer() const
{
    return m_model ? m_model->safeContainer() : nullptr;
}

// ------------------------------------------------------------------- numbers

int KyPage::pageIndex() const
{
    return m_model ? m_model->pageIndex(const_cast<KyPage *>(this)) : -1;
}

int KyPage::indexOf() const
{
    return pageIndex();
}

int KyPage::indexInScene() const
{
    return m_scene ? m_scene->indexInScene(this) : -1;
}

int KyPage::visiblePageNumber() const
{
    // The document counts once per page list; asking the list would count
    // along it for every page and make naming a book quadratic.
    return m_model ? m_model->visiblePageNumber(this) : 0;
}

int KyPage::userVisiblePageNumber() const
{
    const int number = visiblePageNumber();
    // A page without a number keeps none: a kids' book counts its normal
    // pages one lower, but a cover is not page -1.
    if (number <= 0 || !m_model || pageNamingStyle() != KyPageNamingStyleKidsBook)
        return number;
    return number == 1 ? int(m_model->countPages()) : number - 1;
}

QString KyPage::description(KyPageNamingRoleEnum role) const
{
    if (!m_model)
        return QString();
    return KyPageNaming::instance()->renderAsText(article(), m_scene, m_model->sceneNumber(m_scene), role,
                                                  m_model->pageNamingStyle());
}

KyPageNamingStyle KyPage::pageNamingStyle() const
{
    return m_model ? m_model->pageNamingStyle() : KyPageNamingStyle();
}

KyPageNumberConfig KyPage::pageNumberConfig() const
{
    return m_model ? m_model->pageNumberConfig() : KyPageNumberConfig();
}

bool KyPage::isLastPageInProduct() const
{
    const int index = pageIndex();
    const int perProduct = article().pagesPerProduct();
    // Without a count per product there is no sub-product to end.
    if (index < 0 || perProduct < 1)
        return false;
    return (index + 1) % perProduct == 0;
}

int KyPage::offsetInVarioProduct() const
{
    const int index = pageIndex();
    if (!m_model || !m_model->useTwoStoryBoards())
        return index;
    const int perProduct = article().pagesPerProduct();
    if (index < 0 || perProduct < 1)
        return index;
    return index % perProduct;
}

// --------------------------------------------------------- template insertion

KyTemplateInsertionStrategy KyPage::autoDetectInsertionStrategy(KyTemplateInsertionStrategy strategy) const
{
    return strategy == 0 ? 1 : strategy;
}

bool KyPage::isRelevantPage(KyTemplateInsertionStrategy strategy, int n) const
{
    const bool normal = isType(KyPageTypeNormalPage);
    switch (strategy) {
    case 2:
        return normal;
    case 3:
        return normal && hasPageAlignment(KyPageAlignmentLeft);
    case 4:
        return normal && hasPageAlignment(KyPageAlignmentRight);
    case 5:
        return normal && hasPageAlignment(KyPageAlignmentTop);
    case 6:
        return normal && ((m_scene && m_scene->countPages() <= 1) || !m_scene || hasPageAlignment(KyPageAlignmentBottom));
    case 7: {
        // The document's first-page question counts cards, not pages; the
        // n-th page of a spread is n pages behind the spread's first page.
        KyPage *first = m_scene ? m_scene->leftPage() : nullptr;
        if (!m_model || !first)
            return false;
        const int firstIndex = m_model->pageIndex(first);
        return firstIndex >= 0 && n + firstIndex == pageIndex();
    }
    case 9:
        return isType(KyPageType(KyPageTypeEnum(KyPageTypeFullCover | KyPageTypeSpine)));
    case 10:
        return n == offsetInVarioProduct();
    default:
        return true;
    }
}

// --------------------------------------------------------------------- dates

KyDateRange KyPage::lifeSpanOfCalendar() const
{
    return m_model ? m_model->dateRange() : KyDateRange();
}

QDate KyPage::startDateOfCalendar() const
{
    return lifeSpanOfCalendar().begin();
}

QDate KyPage::startDate() const
{
    const KyArticle art = article();
    int i = pageIndex();
    if (isFrontCover(KyPageTypeCover))
        i = 0;
    else if (art.isDuplex())
        i = (i - 2) >> 1; // rounds down, also below zero
    else
        i = i - 1;

    int months = 0;
    if (art.hasCoverType(KyCoverTypeCalendarAnnualDuplex))
        months = i == -1 ? 0 : 6;
    else
        months = i > 0 ? i : 0;
    return startDateOfCalendar().addMonths(months);
}

// ------------------------------------------------------ production rendering

KyProductionRenderingRule KyPage::productionRenderingRule() const
{
    if (article().articleId().isAdventCalendarWithDoorBackPrint())
        return KyProductionRenderingPage;
    return m_type.productionRenderingRule();
}

bool KyPage::pageShouldBeRendered() const
{
    if (isType(KyPageType(KyPageTypeEnum(kyPageTypesNeverRendered))))
        return false;
    switch (productionRenderingRule()) {
    case KyProductionRenderingWithSpread:
        return hasPageAlignment(KyPageAlignmentLeft);
    case KyProductionRenderingSkip:
        return false;
    default:
        return true;
    }
}

bool KyPage::areaShouldBeRendered(KyAreaAbstract *area) const
{
    if (!area)
        return false;
    return area->intersects(const_cast<KyPage *>(this))
        || productionRenderingRule() == KyProductionRenderingWithSpread;
}

// -------------------------------------------------------- editing permissions

bool KyPage::hasLockedLayout() const
{
    // The layout is locked by a template of the background area; a page
    // without a background area kind carries no template.
    return false;
}

bool KyPage::backgroundTemplatesContainJigType(int) const
{
    // Templates live on the background area; without one there is none.
    return false;
}

bool KyPage::backgroundHasVariantTemplate() const
{
    return false;
}

bool KyPage::pageHasThemeContent() const
{
    return backgroundTemplatesContainJigType(64);
}

KyAreaAbility KyPage::abilities(const KyAreaAbility &asked) const
{
    if (!m_scene)
        return KyAreaAbilityNone;
    int result = KyAreaAbilityAll & int(KyPageSceneAbilities<KyScene>::allowed(m_scene, asked).value());
    if (!kyPageRunsUnrestricted() && (int(asked.value()) & kyPageDecorationAbilities)
        && (backgroundTemplatesContainJigType(kyPageJigTypeContentOrTheme) || hasLockedLayout())) {
        result &= ~kyPageDecorationAbilities;
    }
    return KyAreaAbility(KyAreaAbilityEnum(result));
}

bool KyPage::modificationAllowed(const KyAreaAbility &ability) const
{
    return (int(abilities(ability).value()) & int(ability.value())) == int(ability.value());
}

bool KyPage::editingAllowed() const
{
    return !(hasLockedLayout() && m_areas.isEmpty());
}

KyAreaType KyPage::areasTypesAllowedForCreate() const
{
    KyPageType type = m_type;
    if (type == KyPageType(KyPageTypeSpine) && m_scene && m_scene->leftPage())
        type = m_scene->leftPage()->type();
    if (type.matches(KyPageTypeEmptyPage))
        return KyAreaTypeNone;
    if (type.matches(KyPageType(KyPageTypeEnum(KyPageTypeCromoLinen | KyPageTypeLeather))))
        return KyAreaType(KyAreaTypeEnum(KyAreaTypeTextArea | KyAreaTypeClipartArea));
    if (hasLockedLayout() && backgroundTemplatesContainJigType(kyPageJigTypeContentOrTheme))
        return KyAreaTypeTextArea;
    return KyAreaTypeUsableArea;
}

bool KyPage::canCreateAreas(const KyAreaType &type) const
{
    if (!modificationAllowed(KyAreaAbilityCreateArea))
        return false;
    if (areasTypesAllowedForCreate().matches(type))
        return true;
    if (!type.matches(KyAreaTypeOsm))
        return false;
    // A map may go into an empty photo area.
    for (KyAreaAbstract *area : m_areas) {
        if (area && area->isType(KyAreaTypeImageArea) && area->isEmpty())
            return true;
    }
    return false;
}

bool KyPage::canAcceptFotos(const KyAreaAbstractList &targets) const
{
    if (hasLockedLayout()) {
        bool anyFotoArea = false;
        for (KyAreaAbstract *area : targets)
            anyFotoArea = anyFotoArea || (area && area->isFotoArea());
        if (!anyFotoArea)
            return false;
    }
    const KyAcceptChangeRule rule = m_type.acceptFotoRule();
    if (rule == KyAcceptChangeIntoAreas) {
        for (KyAreaAbstract *area : targets) {
            if (area && area->isType(KyAreaTypeImageArea))
                return true;
        }
        return false;
    }
    return (rule & KyAcceptChangeContent) != 0;
}

bool KyPage::canAcceptMasks(const KyAreaAbstractList &targets) const
{
    if (!modificationAllowed(KyAreaAbilityHavePassepartout))
        return false;
    if (isType(KyPageType(KyPageTypeEnum(KyPageTypeCromoLinen | KyPageTypeLeather))))
        return false;
    const KyAcceptChangeRule rule = m_type.acceptFotoRule();
    if (rule == KyAcceptChangeIntoAreas) {
        for (KyAreaAbstract *area : targets) {
            if (area && area->isType(KyAreaType(KyAreaTypeEnum(KyAreaTypeOsm | KyAreaTypeImageArea))))
                return true;
        }
        return false;
    }
    return (rule & KyAcceptChangeContent) != 0;
}

bool KyPage::canAcceptBackgroundImage() const
{
    return m_type.acceptFotoRule() == KyAcceptChangeContent && !pageHasThemeContent();
}

bool KyPage::canAcceptThisFotoList(const QMimeData *data, const KyAreaAbstractList &targets) const
{
    const int count = data ? KyFotoMimeData::carefulUrls(data).size() : 0;
    if (count == 0)
        return false;
    if (hasLockedLayout())
        return kyPageRunsUnrestricted() || targets.countEmptyAreas(KyAreaTypeImageArea) >= count;

    bool result = (canAcceptFotos(targets) && !backgroundTemplatesContainJigType(kyPageJigTypeContent))
        || kyPageRunsUnrestricted();
    if (result && KyFotoList::containsVideos(data) && !targets.isEmpty() && targets.first()
        && !targets.first()->isType(KyAreaTypeImageBackgroundArea)) {
        const KyAreaAbility resizing(
            KyAreaAbilityEnum(KyAreaAbilityResizeProportional | KyAreaAbilityResizeAntiProportional));
        for (KyAreaAbstract *area : targets)
            result = result && (!area || area->hasAllAbilities(resizing));
    }
    return result;
}

bool KyPage::isUnMovable() const
{
    if (isType(KyPageType(KyPageTypeEnum(KyPageTypeCover | KyPageTypeEmptyPage))))
        return true;
    return backgroundHasVariantTemplate();
}

// ---------------------------------------------------------------------- tilt

void KyPage::setTilt(const KyAngle &angle)
{
    if (!m_scene || !KyPageSceneTilt<KyScene>::allowed(m_scene) || angle == m_tilt)
        return;
    m_tilt = angle;
    reArrange();
    notifyModelChanged();
}

void KyPage::setUserTilt(const KyAngle &angle)
{
    QList<const KyPage *> visited;
    setUserTilt(angle, visited);
}

void KyPage::setUserTilt(const KyAngle &angle, QList<const KyPage *> &visited)
{
    visited.append(this);
    if (!m_model) {
        setTilt(angle);
        return;
    }
    const KyArticle art = article();
    const int index = pageIndex();
    const KyPageTiltRedirectList asTarget = art.tiltRedirectForTargetPage(index);
    if (!asTarget.isEmpty()) {
        KyPage *source = m_model->pageAtIndex(asTarget.first().sourcePageNr());
        if (!source)
            return;
        if (!visited.contains(source)) {
            source->setUserTilt(angle, visited);
            return;
        }
        // The redirects lead back to a page already asked: the chain has no
        // source, so this page acts as one instead of going round for ever.
    }
    setTilt(angle);
    const KyPageTiltRedirectList asSource = art.tiltRedirectForSourcePage(index);
    for (const KyPageTiltRedirect &redirect : asSource) {
        KyPage *target = m_model->pageAtIndex(redirect.targetPageNr());
        if (!target)
            continue;
        const KyAngle targetAngle = angle * redirect.angleInvert();
        if (!target->m_scene || !KyPageSceneTilt<KyScene>::allowed(target->m_scene) || target->m_tilt == targetAngle)
            continue;
        target->m_tilt = targetAngle;
        target->reArrange();
        m_model->changed(target->m_scene);
    }
}

void KyPage::toggleTilt()
{
    setUserTilt(m_tilt.isNull() ? article().tiltAngle() : KyAngle(0));
}

KyAngle KyPage::defaultTilt() const
{
    return m_tilt;
}

void KyPage::powerTilt()
{
    toggleTilt();
}

KyPageTiltRedirectList KyPage::redirectListForThisPageAsTarget() const
{
    return article().tiltRedirectForTargetPage(pageIndex());
}

// -------------------------------------------------------------- surroundings

KySurroundingDescription KyPage::surroundingDescription() const
{
    if (!m_model)
        return KySurroundingDescription();
    return article().findSurrounding(
        KySurroundingKey(pageContext(), pageIndex(), m_model->articleVariantsForProduction()));
}

KySurroundingRenderer *KyPage::surrounding() const
{
    return KySurroundingRendererFactory::instance()->findRenderer(surroundingDescription());
}

bool KyPage::hasSurrounding() const
{
    return surrounding() != nullptr;
}

QRectF KyPage::calcSurroundingRect(const KyRenderingRule &rule) const
{
    KySurroundingRenderer *renderer = surrounding();
    return renderer ? renderer->calcSurroundingRect(this, rule) : QRectF();
}

QPointF KyPage::surroundingContentOffset(const KyRenderingRule &rule) const
{
    KySurroundingRenderer *renderer = surrounding();
    return renderer ? renderer->contentOffset(this, rule) : QPointF();
}

void KyPage::prepareSurroundingRedraw()
{
    if (KySurroundingRenderer *renderer = surrounding())
        renderer->prepareRedraw();
    if (m_surroundingItem)
        m_surroundingItem->contentChanged();
}

void KyPage::updateSurrounding()
{
    if (m_surroundingItem)
        m_surroundingItem->contentChanged();
}

// Areas on the page

void KyPage::appendArea(KyAreaAbstract *area, bool newZPosition)
{
    if (!area)
        return;
    // Without a spread there is no stacking group to go on top of; the area
    // keeps its own position rather than the page failing.
    if (newZPosition && m_scene)
        area->setZPosition(m_scene->areas().nextAvailableZPosition(area->type()));
    m_areas.append(area);
    const KyAreaAbstractList added(area);
    connectToAreas(added);
    addAreasToScene(added);
    area->updateGraphicsItemZPosition();
    area->updateGraphicsItem();
}

void KyPage::removeArea(KyAreaAbstract *area)
{
    if (!area || !m_areas.contains(area))
        return;
    m_areas.removeAll(area);
    const KyAreaAbstractList removed(area);
    disconnectFromAreas(removed);
    removeAreasFromScene(removed);
    if (m_model && m_scene)
        m_model->changed(m_scene);
    area->watchOrUnwatchYourFoto(false);
}

double KyPage::zPosition(KyAreaAbstract *area) const
{
    return area ? double(area->zPosition()) : 0.0;
}

KyAreaAbstractList KyPage::areas() const
{
    return KyAreaAbstractList(m_areas).filter(KyAreaType(KyAreaTypeAllAreaTypes), true);
}

KyAreaAbstractList KyPage::areas(const KyAreaType &type) const
{
    // "Every kind" carries the background bit too; warning on it would log
    // on every emptiness test. Only an explicit request is a caller's mistake.
    const bool everyKind = (type & KyAreaType(KyAreaTypeAllAreaTypes)) == KyAreaTypeAllAreaTypes;
    if (type.matches(KyAreaTypeBackgroundArea) && !everyKind && !KyBasisSettings::instance()->runsInMasterMode())
        qWarning().noquote() << "Areas vom Typ BACKGROUNDAREA gibt es hier nur im Mastermodus";
    return KyAreaAbstractList(m_areas).filter(type, true);
}

KyAreaAbstractList KyPage::intersectingAreas(int mode) const
{
    return intersectingAreas(mode, KyAreaType(KyAreaTypeAllAreaTypes));
}

KyAreaAbstractList KyPage::intersectingAreas(int mode, const KyAreaType &type) const
{
    return KyMerrowinPosition(const_cast<KyPage *>(this)).areas(type, mode);
}

KyAreaAbstractList KyPage::findSomeAreas(const KyAreaType &type) const
{
    const KyAreaAbstractList here = intersectingAreas(KyAreaIntersectOnPage, type);
    if (!here.isEmpty() || !m_scene)
        return here;
    KyAreaAbstractList spread;
    for (KyPage *page : m_scene->pages())
        spread += page->areas(type);
    return spread;
}

KyAreaAbstract *KyPage::firstArea(const KyAreaType &type, KyAreaContentFilterStatus status) const
{
    const KyAreaAbstractList found = KyMerrowinPosition(const_cast<KyPage *>(this))
                                         .areas(type, KyAreaIntersectCenterInside | KyAreaIntersectCompletelyInside);
    for (KyAreaAbstract *area : found) {
        if (area->hasContentFilterStatus(status))
            return area;
    }
    return nullptr;
}

bool KyPage::hasArea(const KyAreaType &type, KyAreaContentFilterStatus status) const
{
    for (KyAreaAbstract *area : m_areas) {
        if (area && area->isType(type) && area->hasContentFilterStatus(status))
            return true;
    }
    return false;
}

bool KyPage::hasContentOfType(const KyAreaType &type) const
{
    const int mode = KyAreaIntersectCenterInside | KyAreaIntersectCompletelyInside | KyAreaIntersectMostly;
    return !KyMerrowinPosition(const_cast<KyPage *>(this)).areas(type, mode).allAreasAreEmpty();
}

bool KyPage::hasImageBackground() const
{
    return !intersectingAreas(KyAreaIntersectOnPage, KyAreaType(KyAreaTypeImageBackgroundArea)).isEmpty();
}

bool KyPage::isEmpty() const
{
    if (hasImageBackground())
        return false;
    return !intersectingAreas(KyAreaIntersectOnPage).containsAnyFilledArea();
}

KyFotoList KyPage::usedFotos() const
{
    KyFotoList fotos;
    for (KyAreaAbstract *area : areas())
        fotos += area->usedFotos();
    return fotos;
}

QSize KyPage::reasonableSizeFor(const QSize &size) const
{
    const QSize usable = usableSize();
    const qint64 page = qint64(std::sqrt(double(qMax(0, usable.width())) * double(qMax(0, usable.height()))));
    const qint64 content = (size.width() > 0 && size.height() > 0)
        ? qint64(std::sqrt(double(size.width()) * double(size.height())))
        : 0;
    const QSize least = article().minimumImageAreaSize();
    // Content of no extent has no proportions to keep: the least size is all
    // that can be offered, instead of a division by zero.
    if (content <= 0)
        return least;
    const auto quarter = [page, content](int length) {
        const qint64 scaled = qRound64(double(qint64(length) * page) / double(content));
        return int(qMin<qint64>(qRound64(double(scaled) * 0.5), std::numeric_limits<int>::max()));
    };
    return QSize(quarter(size.width()), quarter(size.height())).expandedTo(least);
}

namespace {

// The spread's tilt; until spreads answer it themselves, the page's own tilt,
// which the page takes only where its spread allows tilting.
template <typename Scene, typename = void>
struct KyPageAreasSpreadTilt
{
    static KyAngle of(const Scene *, const KyPage *page) { return page->tilt(); }
};
template <typename Scene>
struct KyPageAreasSpreadTilt<Scene, std::void_t<decltype(std::declval<const Scene &>().tilt())>>
{
    static KyAngle of(const Scene *scene, const KyPage *page) { return scene ? scene->tilt() : page->tilt(); }
};

} // namespace

QRectF KyPage::findRectForNewArea() const
{
    const int angle = KyPageAreasSpreadTilt<KyScene>::of(m_scene, this).degrees();
    const QSize usable = usableSize();
    const int w = usable.width() / 2;
    const int h = int(w * 0.25 * 3.0);
    const QRectF upright(0, 0, w, h);
    // On a quarter-turned spread the rectangle goes into the corner that is
    // upper left on screen, keeping its own proportions.
    if (angle == 270 || angle == 90) {
        QRectF turned = QTransform().rotate(-angle).mapRect(upright);
        if (angle == 270)
            turned.moveTopRight(QPointF(usable.width() - 100, 100));
        else
            turned.moveBottomLeft(QPointF(100, usable.height() - 100));
        QRectF placed = upright;
        placed.moveCenter(turned.center());
        return placed;
    }
    return upright.translated(100, 100);
}

// Templates and design style on the page

KyUsedDesignStyle KyPage::usedDesignStyle() const
{
    return m_usedDesignStyle ? *m_usedDesignStyle : KyUsedDesignStyle();
}

KyDesignElementID KyPage::designStyleID() const
{
    return usedDesignStyle().designElementId();
}

bool KyPage::hasDesignStyle() const
{
    return designStyleID().isValid();
}

void KyPage::setUsedDesignStyle(const KyUsedDesignStyle &style)
{
    m_usedDesignStyle = std::make_unique<KyUsedDesignStyle>(style);
}

int KyPage::createPageIndex(int sceneIndex) const
{
    if (isType(KyPageTypeCover))
        return m_model ? m_model->pageIndex(const_cast<KyPage *>(this)) : -1;
    return 2 * sceneIndex + (isTopPage() ? 1 : 2);
}

void KyPage::calculatePageAndDoublePageIndices(int sceneIndex, int &pageIndex, int &doublePageIndex) const
{
    if (isSpine(KyPageTypeCover)) {
        pageIndex = 1;
    } else if (sceneIndex < 0) {
        pageIndex = m_model ? m_model->pageIndex(const_cast<KyPage *>(this)) : -1;
    } else if (sceneIndex > 0) {
        pageIndex = 2 * sceneIndex;
        if (article().coverType().isRegularCover())
            ++pageIndex;
        if (isBottomPage())
            ++pageIndex;
    } else if (isTopPage()) {
        pageIndex = 0;
    } else {
        pageIndex = article().hasSpine() ? 2 : 1;
    }
    // Page indices 0, 1, 2, 3, 4 lie on the double pages -1, 0, 0, 1, 1.
    doublePageIndex = pageIndex / 2 - (pageIndex % 2 == 0 ? 1 : 0);
}

KyDesignStyleReferencePoint KyPage::createReferencePoint(int sceneIndex, int alternativeSceneIndex) const
{
    int pageIndex = -1;
    int doublePageIndex = -1;
    calculatePageAndDoublePageIndices(sceneIndex, pageIndex, doublePageIndex);
    return KyDesignStyleReferencePoint(0, doublePageIndex, pageIndex, article().coverType(), alternativeSceneIndex);
}
