#include "KyAreaAbstract.h"

#include "KyAngle.h"
#include "KyAreaAbstractList.h"
#include "KyArticle.h"
#include "KyBorderConfig.h"
#include "KyDistance.h"
#include "KyDistanceRange.h"
#include "KyDistanceUnit.h"
#include "KyFoto.h"
#include "KyFotoChangeDispatcher.h"
#include "KyFotoList.h"
#include "KyGraphicsItem.h"
#include "KyGraphicsItemBorder.h"
#include "KyJigKey.h"
#include "KyMementoArea.h"
#include "KyModel.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyQualityCheckerKey.h"
#include "KyRelativePinAnchorPoint.h"
#include "KyRenderingRule.h"
#include "KyScene.h"
#include "KyShadowConfig.h"
#include "KySignalThrottler.h"
#include "KySizeConstraint.h"
#include "KySpotColor.h"
#include "KyStretchFactor.h"

#include <QDebug>
#include <QGraphicsObject>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>

namespace {

// Interval in which the public signals of one area are merged.
constexpr int AreaSignalThrottleMs = 300;
// Kinds an area may be deleted in without asking, even when its content may
// be changed: map, QR code, spine logo, clipart and photo background.
constexpr KyAreaTypeEnum FreelyDeletableKinds = KyAreaTypeEnum(0x5304);
// Kinds that stay deletable on a spread with locked pages: photo, text and
// clipart.
constexpr KyAreaTypeEnum DeletableOnLockedPagesKinds = KyAreaTypeEnum(0x122);
// Kinds that may reach into the bleed margin: photo, photo background and
// clipart.
constexpr KyAreaTypeEnum BleedMarginKinds = KyAreaTypeEnum(262);
// The intersection kinds that count as lying on a page.
constexpr int AreaOnPageIntersectBits = 0x17;
// The page types "cromolinen" and "leather", printed with spot colour only.
constexpr int SpotColorOnlyPageTypes = 768;

bool areaFuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a, b);
}

bool areaFuzzyEqualSize(const QSizeF &a, const QSizeF &b)
{
    return areaFuzzyEqual(a.width(), b.width()) && areaFuzzyEqual(a.height(), b.height());
}

bool areaFuzzyEqualRect(const QRectF &a, const QRectF &b)
{
    return areaFuzzyEqual(a.x(), b.x()) && areaFuzzyEqual(a.y(), b.y()) && areaFuzzyEqual(a.width(), b.width())
        && areaFuzzyEqual(a.height(), b.height());
}

// Aligns a position with a page turned by angle: a quarter or half turn of
// page and area together is absorbed into the rectangle, so the area keeps
// its orientation on screen. Other sums stay as they are.
void areaAbsorbSceneRotation(KyMerrowinPosition &position, const KyAngle &angle)
{
    const KyAngle sum = angle + position.rotation();
    if (sum.isOrthogonal()) {
        position.tilt();
        position.rotateBy(-sum);
    } else if (sum.degrees() == 180) {
        position.rotateBy(-sum);
    }
}

} // namespace

quint32 KyAreaAbstract::myStaticNextId = 0;

KyAreaAbstract::KyAreaAbstract(const KyMerrowinPosition &position, const KyAreaAbility &extraConstraints)
    : QObject(nullptr)
    , m_position(position.normalizeToFirstPageOfScene())
    , m_constructionSize(position.size())
    , m_extraConstraints(extraConstraints)
    , m_imageFXs(detectDefaultFX(position))
    , m_id(++myStaticNextId)
{
    m_positionThrottle = std::make_unique<KySignalThrottler>([this] { emitPositionChangedInternal(); },
                                                             AreaSignalThrottleMs);
    m_contentThrottle = std::make_unique<KySignalThrottler>([this] { emitContentChangedInternal(); },
                                                            AreaSignalThrottleMs);
    // A kind may keep its position elsewhere; the base asks it like any caller
    // would. Spot-colour-only spreads print every element with spot colour.
    KyScene *spread = this->position().scene();
    m_decoration.setApplySpotColor(spread && spread->isSpotColorOnly());
}

KyAreaAbstract::~KyAreaAbstract() = default;

// ---- abilities

KyAreaAbility KyAreaAbstract::abilities(const KyAreaAbility &constraints) const
{
    KyAreaAbility own = ownAbilities();
    if (KyPage *onPage = position().normalized().page())
        own &= onPage->abilities(constraints);
    // Spot colour is printed opaque: an area carrying it cannot be made
    // transparent.
    if (constraints.matches(KyAreaAbilityHaveTransparency) && containsSpotColor())
        own.exclude(KyAreaAbilityHaveTransparency);
    own &= constraints;
    return own;
}

KyAreaAbility KyAreaAbstract::defaultAbilities() const
{
    return KyAreaAbility::build(type());
}

KyAreaAbility KyAreaAbstract::ownAbilities() const
{
    KyAreaAbility own = defaultAbilities();
    own &= m_extraConstraints;
    return own;
}

bool KyAreaAbstract::hasAbility(const KyAreaAbility &ability) const
{
    return abilities(ability).matches(ability);
}

bool KyAreaAbstract::hasAllAbilities(const KyAreaAbility &ability) const
{
    return abilities(ability).containsAll(ability);
}

bool KyAreaAbstract::canHaveBorder() const
{
    return hasAbility(KyAreaAbilityHaveBorder);
}

bool KyAreaAbstract::canHaveMask() const
{
    return hasAbility(KyAreaAbilityHavePassepartout);
}

// ---- removal

bool KyAreaAbstract::isRemovable() const
{
    return hasAbility(KyAreaAbilityRemove) || !isEmpty();
}

bool KyAreaAbstract::mayBeDeletedNow() const
{
    if (!isRemovable())
        return false;
    if (!isEmpty() && !isType(FreelyDeletableKinds) && hasAbility(KyAreaAbilityEnableContentChange))
        return false;
    KyScene *spread = position().scene();
    if (spread && spread->hasLockedPages())
        return isType(DeletableOnLockedPagesKinds);
    return true;
}

bool KyAreaAbstract::hasContentFilterStatus(KyAreaContentFilterStatus status) const
{
    const bool empty = isEmpty();
    return (status.selectsEmpty() && empty) || (status.selectsFilled() && !empty);
}

// ---- where the area lives

KyPage *KyAreaAbstract::page() const
{
    return position().normalizeToFirstPageOfScene().page();
}

KyModel *KyAreaAbstract::model() const
{
    return position().model();
}

KyScene *KyAreaAbstract::scene() const
{
    return position().scene();
}

KyPage *KyAreaAbstract::normalizedPage() const
{
    return position().normalized().page();
}

int KyAreaAbstract::indexOfNormalizedPage() const
{
    KyPage *onPage = normalizedPage();
    return onPage ? onPage->indexOf() : -1;
}

KyPageList KyAreaAbstract::pages() const
{
    KyScene *spread = scene();
    return spread ? spread->pages() : KyPageList();
}

KyArticle KyAreaAbstract::article() const
{
    KyPage *onPage = page();
    return onPage ? onPage->article() : KyArticle();
}

KyFotoSafeContainer *KyAreaAbstract::safeContainer() const
{
    KyPage *onPage = page();
    return onPage ? onPage->safeContainer() : nullptr;
}

// ---- kind

KyAreaType KyAreaAbstract::type() const
{
    return KyAreaType(KyAreaTypeNone);
}

bool KyAreaAbstract::isType(const KyAreaType &types) const
{
    return type().matches(types);
}

bool KyAreaAbstract::isSpineText() const
{
    return type() == KyAreaTypeSpineTextArea;
}

// ---- content

void KyAreaAbstract::hardRotateContent(KyRotationDirection)
{
}

KyFoto KyAreaAbstract::foto() const
{
    return KyFoto();
}

KyFotoList KyAreaAbstract::usedFotos() const
{
    KyFotoList fotos;
    fotos.append(foto());
    return fotos;
}

void KyAreaAbstract::watchOrUnwatchYourFoto(bool watch)
{
    watchOrUnwatchFoto(foto(), watch);
}

void KyAreaAbstract::watchOrUnwatchFoto(const KyFoto &foto, bool watch)
{
    if (!foto.isValid())
        return;
    KyFotoChangeDispatcher::instance()->dispatchFotoUsageChanged(foto, watch);
}

KyDesignPropertiesList KyAreaAbstract::designStyleProperties() const
{
    return KyDesignPropertiesList();
}

QMultiHash<KyJigType, KyDesignProperties> KyAreaAbstract::designStylePropertiesMap() const
{
    return designStyleProperties().designStylePropertiesMap();
}

QSet<KyJigKey> KyAreaAbstract::collectAllJigs() const
{
    return QSet<KyJigKey>();
}

// ---- undo

void KyAreaAbstract::setMemento(const KyMementoArea *memento)
{
    if (!memento)
        return;
    setPositionBase(memento->position(), QSizeF());
    bool changed = false;
    if (memento->imageFXs() != m_imageFXs) {
        m_imageFXs = memento->imageFXs();
        changed = true;
    }
    if (memento->decoration() != m_decoration) {
        m_decoration = memento->decoration();
        changed = true;
    }
    if (memento->isBackgroundContent() != m_backgroundContent) {
        m_backgroundContent = memento->isBackgroundContent();
        changed = true;
    }
    if (memento->isLayoutContent() != m_layoutContent)
        m_layoutContent = memento->isLayoutContent();
    else if (!changed)
        return;
    emitContentChanged();
}

// ---- reading the geometry

KyMerrowinPosition KyAreaAbstract::position() const
{
    return m_position;
}

KyMerrowinPosition KyAreaAbstract::normalizedPosition() const
{
    return position().normalizeToFirstPageOfScene();
}

QRectF KyAreaAbstract::effectiveRect() const
{
    return position().rectF();
}

QRectF KyAreaAbstract::rectInModel() const
{
    return position().rectF();
}

QSizeF KyAreaAbstract::sizeInModel() const
{
    return position().size();
}

KyAngle KyAreaAbstract::rotation() const
{
    return position().rotation();
}

bool KyAreaAbstract::isRotated() const
{
    return position().isRotated();
}

int KyAreaAbstract::zPosition() const
{
    return position().zPosition();
}

QSizeF KyAreaAbstract::sizeInPrint() const
{
    const double dpi = printDPI();
    const QSizeF size = position().size();
    return QSizeF(size.width() * dpi / 254.0, size.height() * dpi / 254.0);
}

int KyAreaAbstract::printDPI() const
{
    // The product's print resolution lives with its article.
    KyModel *document = model();
    return document ? document->article().printDPI() : 0;
}

bool KyAreaAbstract::hasValidSize() const
{
    const KyMerrowinPosition pos = position();
    return pos.height() > 0 && pos.width() > 0;
}

QSizeF KyAreaAbstract::minimumSizeHint() const
{
    return QSizeF(50, 50);
}

QSizeF KyAreaAbstract::maximumSize() const
{
    return QSizeF(50000, 50000);
}

QSizeF KyAreaAbstract::minimumSize() const
{
    // An area built smaller than the hint must stay that small if it wants.
    return minimumSizeHint().boundedTo(m_constructionSize);
}

KySizeConstraint KyAreaAbstract::sizeConstraint() const
{
    return KySizeConstraint(minimumSize(), maximumSize());
}

KyDistanceRange KyAreaAbstract::widthConstraint() const
{
    const KyDistanceUnit unit(KyDistanceUnitBase);
    return KyDistanceRange(KyDistance(minimumSize().width(), unit), KyDistance(maximumSize().width(), unit));
}

KyDistanceRange KyAreaAbstract::heightConstraint() const
{
    const KyDistanceUnit unit(KyDistanceUnitBase);
    return KyDistanceRange(KyDistance(minimumSize().height(), unit), KyDistance(maximumSize().height(), unit));
}

KyMerrowinPosition KyAreaAbstract::positionIncludingBorder() const
{
    KyMerrowinPosition result = position();
    if (hasBorder()) {
        // A negative offset places the border outside the area.
        const double m = qMax(0.0, -borderConfig().offset());
        result.setRect(result.rectF().adjusted(-m, -m, m, m));
    }
    return result;
}

KyMerrowinPosition KyAreaAbstract::positionIncludingBorderAndShadow() const
{
    KyMerrowinPosition result = positionIncludingBorder();
    if (hasShadow())
        result.setRect(shadowConfig().expandedPosition(result.rectF()));
    return result;
}

QRectF KyAreaAbstract::addMyMarginsTo(const QRectF &rect) const
{
    return rect.marginsAdded(borderConfig().actualAddedMargins());
}

QRectF KyAreaAbstract::subtractMyMarginsFrom(const QRectF &rect) const
{
    return rect.marginsRemoved(borderConfig().actualAddedMargins());
}

bool KyAreaAbstract::intersects(KyPage *page) const
{
    if (!page)
        return false;
    return (int(positionIncludingBorderAndShadow().intersects(page)) & AreaOnPageIntersectBits) != 0;
}

QRectF KyAreaAbstract::rectOnPrintSheet(KyPage *page) const
{
    if (!page)
        return QRectF();
    return position().translateMeToCoordinateSystemOf(page).rectF().translated(page->bleedingOffset());
}

KyAreaType KyAreaAbstract::typesInMyLayer() const
{
    return type().expandedToZPositionGroup();
}

bool KyAreaAbstract::canMoveIntoBleedMargin() const
{
    return isType(BleedMarginKinds) && !(isSpotColorAllowedOnMyPageType() && spotColorRequested());
}

KyAreaAbstractList KyAreaAbstract::overlappingAreasOfMyLayer() const
{
    return positionIncludingBorderAndShadow()
        .areas(type().expandedToZPositionGroup(), AreaOnPageIntersectBits)
        .sortedByZLayer()
        .backgroundAreasRemoved();
}

bool KyAreaAbstract::canBePushedBack() const
{
    if (!hasAbility(KyAreaAbilityMove) || isBackgroundContent())
        return false;
    const KyAreaAbstractList stack = overlappingAreasOfMyLayer();
    // The bottom-most may only go back past a neighbour sharing its z value.
    if (stack.indexOf(const_cast<KyAreaAbstract *>(this)) == 0)
        return stack.size() >= 2 && stack.at(0)->zPosition() == stack.at(1)->zPosition();
    return true;
}

bool KyAreaAbstract::canBePulledUp() const
{
    if (!hasAbility(KyAreaAbilityMove) || isBackgroundContent())
        return false;
    const KyAreaAbstractList stack = overlappingAreasOfMyLayer();
    // The topmost may only go up past a neighbour sharing its z value. An
    // area missing from an empty stack counts as topmost.
    const int index = stack.indexOf(const_cast<KyAreaAbstract *>(this));
    if (index + 1 == stack.size()) {
        const int n = stack.size();
        return n >= 2 && stack.at(n - 1)->zPosition() == stack.at(n - 2)->zPosition();
    }
    return true;
}

// ---- changing the geometry

void KyAreaAbstract::setPosition(const KyMerrowinPosition &position, const QSizeF &referenceSize)
{
    setPositionBase(position, referenceSize);
}

void KyAreaAbstract::setPositionBase(const KyMerrowinPosition &newPosition, const QSizeF &referenceSize)
{
    if (m_position == newPosition)
        return;
    const QSizeF oldSize = position().size();
    const QSizeF reference = referenceSize.isValid() ? referenceSize : oldSize;
    const bool sameZ = m_position.hasSameZPosition(newPosition);
    const bool samePlace = m_position.hasSameXYPosition(newPosition);
    m_position = newPosition;
    if (!sameZ)
        updateGraphicsItemZPosition();
    if (samePlace)
        return;
    const QSizeF newSize = newPosition.size();
    if (areaFuzzyEqualSize(newSize, reference) && areaFuzzyEqualSize(newSize, oldSize))
        emitPositionChanged();
    else
        emitPositionAndContentChanged();
}

void KyAreaAbstract::emitPositionAndContentChanged()
{
    // A size change counts as a content change.
    updateGraphicsItemAfterPositionChanged();
    emitChanged();
    m_positionThrottle->signalIn();
    emitContentChanged();
}

void KyAreaAbstract::setRect(const QRectF &rect)
{
    const QRectF current = position().rectF();
    if (areaFuzzyEqualRect(current, rect))
        return;
    const bool sameSize = areaFuzzyEqualSize(current.size(), rect.size());
    m_position.setRect(rect);
    updateGraphicsItemAfterPositionChanged();
    emitChanged();
    m_positionThrottle->signalIn();
    if (!sameSize)
        emitContentChanged();
}

void KyAreaAbstract::translate(const QPointF &offset, bool force)
{
    if (!force && !hasAbility(KyAreaAbilityMove))
        return;
    setRect(position().rectF().translated(offset));
}

void KyAreaAbstract::resizeTo(const QSizeF &size)
{
    if (!hasAllAbilities(KyAreaAbility(KyAreaAbilityEnum(KyAreaAbilityResizeProportional
                                                          | KyAreaAbilityResizeAntiProportional))))
        return;
    const KyMerrowinPosition current = position();
    KyMerrowinPosition resized = current;
    resized.resize(size, sizeConstraint());
    resized.moveCenterTo(current.center());
    setPosition(resized, QSizeF());
}

void KyAreaAbstract::stretch(const KyStretchFactor &factor, bool scaleOrigin, bool force)
{
    finalizePosition();
    if (force || hasAbility(KyAreaAbilityResizeProportional)) {
        KyMerrowinPosition stretched = m_position;
        const bool free = force || hasAbility(KyAreaAbilityResizeAntiProportional);
        const KyStretchFactor applied = free ? factor : factor.toPropotionalMin();
        stretched.stretch(applied, scaleOrigin, true);
        setPosition(stretched, QSizeF());
        setDecoration(decoration().scaled(applied.min()), KyAreaDecorationPartAll);
    }
    finalizePosition();
}

void KyAreaAbstract::rotateBy(const KyAngle &angle)
{
    if (angle.isNull() || !hasAbility(KyAreaAbilityRotate))
        return;
    m_position.rotateBy(angle);
    updateGraphicsItemAfterPositionChanged();
    emitChanged();
    m_positionThrottle->signalIn();
}

void KyAreaAbstract::setRotation(const KyAngle &angle)
{
    if (position().rotation() == angle || !hasAbility(KyAreaAbilityRotate))
        return;
    m_position.setRotation(angle);
    updateGraphicsItemAfterPositionChanged();
    emitChanged();
    m_positionThrottle->signalIn();
}

void KyAreaAbstract::setZPosition(int zPosition)
{
    if (zPosition == this->zPosition())
        return;
    m_position.setZPosition(zPosition);
    updateGraphicsItemZPosition();
}

void KyAreaAbstract::applySceneRotation()
{
    KyPage *onPage = page();
    if (!onPage)
        return;
    KyMerrowinPosition turned = position();
    areaAbsorbSceneRotation(turned, onPage->tilt());
    setPosition(turned, QSizeF());
}

void KyAreaAbstract::applySizeConstraints()
{
    KyMerrowinPosition constrained = position();
    constrained.constrain(sizeConstraint());
    setPosition(constrained, QSizeF());
}

// ---- template description

bool KyAreaAbstract::shouldCorrectTheBleed(KyTemplateBuildingRules rules) const
{
    return !(rules & TBR_KEEP_BLEED);
}

bool KyAreaAbstract::shouldNormalizeToLastPage(KyTemplateBuildingRules rules) const
{
    const KyPageList spreadPages = pages();
    KyPage *first = spreadPages.isEmpty() ? nullptr : spreadPages.first();
    if (!(rules & TBR_MAY_NORMALIZE_TO_LAST_PAGE) || !first)
        return false;
    KyScene *spread = scene();
    if (normalizedPage() != first && !(spread && spread->hasSpine()))
        return false;
    const QPointF topLeft = position().topLeft();
    const QSize firstSize = first->usableSize();
    if (spread && spread->isHorizontal())
        return topLeft.x() > firstSize.width();
    return topLeft.y() > firstSize.height();
}

// ---- leader and follower defaults

KyAreaAssociationHandlerAbstract *KyAreaAbstract::createAssociationHandler(const KyAreaAssociation &)
{
    return nullptr;
}

KyRelativePinAnchorPoint KyAreaAbstract::anchorPoint() const
{
    return KyRelativePinAnchorPoint();
}

// ---- decoration

KyAreaDecoration KyAreaAbstract::decoration() const
{
    return m_decoration;
}

KyBorderConfig KyAreaAbstract::borderConfig() const
{
    return decoration().borderConfig();
}

KyShadowConfig KyAreaAbstract::shadowConfig() const
{
    return decoration().shadowConfig();
}

double KyAreaAbstract::alpha() const
{
    return decoration().alpha();
}

bool KyAreaAbstract::thereIsSomeKindOfAlphaTranparency() const
{
    return decoration().thereIsSomeKindOfAlphaTranparency();
}

bool KyAreaAbstract::hasBorder() const
{
    return borderConfig().isVisible() && canHaveBorder();
}

bool KyAreaAbstract::mustRenderBorder() const
{
    return borderConfig().isVisible();
}

bool KyAreaAbstract::canHaveShadow() const
{
    return hasAbility(KyAreaAbilityHaveShadow);
}

bool KyAreaAbstract::hasShadow() const
{
    return shadowConfig().enabled() && canHaveShadow();
}

void KyAreaAbstract::setDecoration(const KyAreaDecoration &decoration)
{
    setDecoration(decoration, KyAreaDecorationPartAll);
}

bool KyAreaAbstract::setDecoration(const KyAreaDecoration &decoration, const KyAreaDecorationPart &parts)
{
    const KyAreaDecoration allowed = constrainToEnvironment(decoration, parts);
    const KyAreaDecorationPart changed = m_decoration.updateValues(allowed, parts);
    if (changed.isNull())
        return false;
    emitContentChanged();
    if (changed.matches(KyAreaDecorationPartSpotColor) && allowed.applySpotColor()) {
        enforceSpotColorRestrictions();
        animateSpotColor(999);
    }
    return true;
}

void KyAreaAbstract::setAlpha(double alpha)
{
    if (alpha == this->alpha())
        return;
    m_decoration.setAlpha(alpha);
    emitContentChanged();
}

bool KyAreaAbstract::decorationPartIsEmpty(const KyAreaDecorationPart &part) const
{
    return m_decoration.decorationPartIsEmpty(part);
}

bool KyAreaAbstract::isItOkayToOverwrite(const KyAreaDecorationPart &part, KyWriteStrategy strategy) const
{
    if (!hasAllAbilities(part.associatedAbility()))
        return false;
    return strategy == KyWriteStrategyOverwrite || decorationPartIsEmpty(part);
}

KyAreaDecoration KyAreaAbstract::constrainToEnvironment(const KyAreaDecoration &decoration,
                                                        const KyAreaDecorationPart &parts) const
{
    KyAreaDecoration result = decoration;
    if (parts.matches(KyAreaDecorationPartSpotColor))
        result.setApplySpotColor(decoration.applySpotColor() && isSpotColorAllowedOnMyPageType());
    return result;
}

// ---- spot colour

bool KyAreaAbstract::spotColorFeatureAvailable() const
{
    KyModel *document = model();
    return document && document->article().spotColorFeatureAvailable();
}

bool KyAreaAbstract::isSpotColorAllowedOnMyPageType() const
{
    KyPage *onPage = position().normalized().page();
    // Whether the page type takes spot colour depends on the colours the
    // product offers.
    return onPage && onPage->type().isSpotColorAllowed(onPage->article().availableSpotColors());
}

bool KyAreaAbstract::isSpotColorAllowedOnMyPage() const
{
    return spotColorFeatureAvailable() && isSpotColorAllowedOnMyPageType();
}

bool KyAreaAbstract::spotColorAllowedIgnoringCollision() const
{
    return isSpotColorAllowedOnMyPageType();
}

bool KyAreaAbstract::spotColorAllowedIgnoringCollisionAndRequested() const
{
    return isSpotColorAllowedOnMyPageType() && spotColorRequested();
}

bool KyAreaAbstract::spotColorRequested() const
{
    KyModel *document = model();
    if (!document || !document->usesSpotColor())
        return false;
    KyGraphicsItem *item = kyGraphicsItem();
    if (item && item->wantsSpotColor())
        return true;
    KyScene *spread = scene();
    if (spread && spread->isSpotColorOnly())
        return true;
    return decorationWantsSpotColor();
}

bool KyAreaAbstract::decorationWantsSpotColor() const
{
    return hasBorder() && borderConfig().applySpotColor();
}

bool KyAreaAbstract::spotColorAllowed() const
{
    return isSpotColorAllowedOnMyPageType() && !isBelowSpotColorArea();
}

bool KyAreaAbstract::containsSpotColor() const
{
    return spotColorRequested() && spotColorAllowed();
}

bool KyAreaAbstract::containsVisibleSpotColor() const
{
    return containsSpotColor();
}

bool KyAreaAbstract::effectivelyHasSpotColor() const
{
    return spotColorRequested() && spotColorAllowed();
}

bool KyAreaAbstract::isBelowSpotColorArea() const
{
    QGraphicsObject *object = graphicsObject();
    if (!object)
        return false;
    KyModel *document = model();
    if (!document || document->spotColor().isInk())
        return false;

    bool below = false;
    KyGraphicsItem *own = kyGraphicsItem();
    QGraphicsItem *probe = object;
    if (own && own->borderGraphicsItem())
        probe = own->borderGraphicsItem();
    // Touching within a tenth of a unit is not an overlap.
    const QRectF probeRect = probe->mapRectToScene(probe->boundingRect()).adjusted(0.1, 0.1, -0.1, -0.1);
    const QList<QGraphicsItem *> candidates = probe->collidingItems(Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *candidate : candidates) {
        if (candidate->zValue() <= object->zValue())
            continue;
        auto *other = dynamic_cast<KyGraphicsItem *>(candidate);
        KyAreaAbstract *otherArea = other ? other->area() : nullptr;
        if (!otherArea || otherArea == this)
            continue;
        if (!otherArea->isSpotColorAllowedOnMyPageType() || !otherArea->spotColorRequested())
            continue;
        if (probeRect.intersects(candidate->mapRectToScene(candidate->boundingRect()))) {
            below = true;
            break;
        }
    }
    if (below != m_belowSpotColorArea) {
        m_belowSpotColorArea = below;
        object->update();
    }
    return below;
}

bool KyAreaAbstract::spotColorError() const
{
    const bool error = spotColorRequested() && isBelowSpotColorArea();
    if (error != m_spotColorError) {
        m_spotColorError = error;
        if (QGraphicsObject *object = graphicsObject())
            object->setToolTip(tooltip());
    }
    return error;
}

bool KyAreaAbstract::setSpotColorEnabled(bool on)
{
    return setDecorationSpotColorEnabled(on);
}

bool KyAreaAbstract::setDecorationSpotColorEnabled(bool on)
{
    const bool wanted = on && isSpotColorAllowedOnMyPageType();
    if (wanted == m_decoration.applySpotColor())
        return false;
    return setDecoration(KyAreaDecoration::createApplySpotColor(wanted), KyAreaDecorationPartSpotColor);
}

void KyAreaAbstract::enforceSpotColorRestrictions()
{
}

void KyAreaAbstract::animateSpotColor(int)
{
}

KySpotColor KyAreaAbstract::modelSpotColor() const
{
    KyModel *document = model();
    return document ? document->spotColor() : KySpotColor();
}

KySpotColor KyAreaAbstract::decorationPreferredSpotColor() const
{
    return KySpotColor(KySpotColorNone);
}

QString KyAreaAbstract::tooltip() const
{
    QStringList lines;
    if (spotColorError())
        lines << tr("Elemente mit Veredelung dürfen nicht übereinander liegen. Die Veredelung in diesem Element "
                    "wurde aufgehoben.",
                    "TOOLTIP");
    lines << positionTooltip();
    return lines.join(QLatin1Char('\n'));
}

QStringList KyAreaAbstract::positionTooltip() const
{
    return QStringList();
}

// ---- quality

bool KyAreaAbstract::qualityIsGood() const
{
    if (isEmpty())
        return true;
    if (qualityOnScala() == KyQualityScaleBad)
        return false;
    return !spotColorError();
}

KyQualityScale KyAreaAbstract::qualityOnScalaOldAlgorithm() const
{
    return KyQualityScaleGood;
}

KyQualityScale KyAreaAbstract::qualityOnScala() const
{
    return KyQualityScaleGood;
}

KyQualityCheckerKey KyAreaAbstract::qualityCheckerKey() const
{
    return KyQualityCheckerKey(KyFoto(), QRect(), QSize());
}

KyQualityScale KyAreaAbstract::qualityOnScaleForPPMM(double pixelsPerMillimetre) const
{
    KyPage *onPage = page();
    return onPage ? onPage->qualityOnScaleForPPMM(pixelsPerMillimetre) : KyQualityScaleNotRated;
}

// ---- image effects

KyImageFXs KyAreaAbstract::imageFXs() const
{
    return m_imageFXs;
}

void KyAreaAbstract::setImageFXs(const KyImageFXs &effects)
{
    KyImageFXs combined = detectDefaultFX(position());
    combined |= effects;
    m_imageFXs = combined;
}

KyImageFXs KyAreaAbstract::detectDefaultFX(const KyMerrowinPosition &position)
{
    KyPage *onPage = position.page();
    return onPage ? onPage->imageFX() : KyImageFXs(KyImageFXsNone);
}

// ---- graphics item and rendering

void KyAreaAbstract::updateGraphicsItem()
{
    updateGraphicsItemAfterPositionChanged();
    updateGraphicsItemAfterContentChanged();
}

void KyAreaAbstract::updateGraphicsItemZPosition()
{
    if (KyGraphicsItem *item = kyGraphicsItem())
        item->updateZPosition();
}

QImage KyAreaAbstract::originalImage(const QSize &size, const KyRenderingRule &rule, double scale,
                                     bool spotColorAware)
{
    KyGraphicsItem *item = kyGraphicsItem();
    if (!item)
        return QImage();
    if (rule.matches(RENDER_IMAGES_WITH_ITEMCACHE))
        return item->cachedImageSpotColorAware(size, rule, scale, spotColorAware);
    return item->createImage(size, rule, scale);
}

void KyAreaAbstract::paintBleed(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (KyGraphicsItem *item = kyGraphicsItem())
        item->paintBleed(painter, option, widget);
}

QPainterPath KyAreaAbstract::borderPathForSize(const QSizeF &size) const
{
    KyGraphicsItem *item = kyGraphicsItem();
    if (!hasAbility(KyAreaAbilityHaveBorder) || !item || !item->borderGraphicsItem())
        return QPainterPath();
    return item->borderGraphicsItem()->pathScaledToTargetSize(size);
}

// ---- description

QString KyAreaAbstract::describe() const
{
    return QStringLiteral("Area ") + type().encode() + QLatin1Char(' ') + position().toString();
}

void KyAreaAbstract::debugToConsole() const
{
    const KyMerrowinPosition pos = position();
    if (pos.isValid())
        qDebug().noquote() << pos.toString();
}

// ---- notification

void KyAreaAbstract::emitChanged()
{
    if (KyModel *document = model())
        document->changed(scene());
}

void KyAreaAbstract::emitPositionChanged()
{
    updateGraphicsItemAfterPositionChanged();
    emitChanged();
    m_positionThrottle->signalIn();
}

void KyAreaAbstract::emitContentChanged()
{
    updateGraphicsItemAfterContentChanged();
    emitChanged();
    m_contentThrottle->signalIn();
}

void KyAreaAbstract::emitAllChanged()
{
    updateGraphicsItemAfterPositionChanged();
    emitChanged();
    m_positionThrottle->signalIn();
    emitContentChanged();
}

void KyAreaAbstract::emitPositionChangedInternal()
{
    emit positionChanged(this);
}

void KyAreaAbstract::emitContentChangedInternal()
{
    emit contentChanged(this);
}
