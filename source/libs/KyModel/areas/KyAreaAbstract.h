#pragma once

#include "KyAreaAbility.h"
#include "KyAreaContentFilterStatus.h"
#include "KyAreaDecoration.h"
#include "KyAreaDecorationPart.h"
#include "KyAreaType.h"
#include "KyDesignPropertiesList.h"
#include "KyImageFXs.h"
#include "KyMerrowinPosition.h"
#include "KyQualityScale.h"
#include "KyRotationDirection.h"
#include "KyTemplateBuildingRules.h"
#include "KyWriteStrategy.h"
#include "kymodel_export.h"

#include <QMarginsF>
#include <QMultiHash>
#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringList>

#include <memory>

class KyAngle;
class KyArticle;
class KyAreaAbstractList;
class KyAreaAssociation;
class KyAreaAssociationHandlerAbstract;
class KyBorderConfig;
class KyDecorationClipart;
class KyDecorationMaskFrame;
class KyDistanceRange;
class KyFoto;
class KyFotoList;
class KyFotoSafeContainer;
class KyGraphicsItem;
class KyJigKey;
class KyMementoArea;
class KyModel;
class KyPage;
class KyPageList;
class KyQualityCheckerKey;
class KyRelativePinAnchorPoint;
class KyRenderingRule;
class KyScene;
class KyShadowConfig;
class KySignalThrottler;
class KySizeConstraint;
class KySpotColor;
class KyStretchFactor;
class QGraphicsObject;
class QImage;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

// The common base of every page element ("area"): photo, text, clipart,
// background and the other kinds derive from it. It owns what every element
// has (position on a spread, abilities, decoration, image effects, a unique
// id) and turns each change into a change notice for the document plus two
// throttled public signals, so that panels and previews do not run for every
// single step of a drag.
//
// The stored position is always normalized to the first page of its spread.
// Pages own their areas; each concrete kind creates and owns its graphics
// item. An area whose position has no page, spread or document answers null,
// false or a neutral value and reports nothing.
class KYMODEL_EXPORT KyAreaAbstract : public QObject
{
    Q_OBJECT

public:
    KyAreaAbstract(const KyMerrowinPosition &position, const KyAreaAbility &extraConstraints);
    ~KyAreaAbstract() override;

    // ---- identity and flags
    // Unique within the process run; never reused.
    quint32 id() const { return m_id; }
    KyAreaAbility extraConstraints() const { return m_extraConstraints; }
    bool isBackgroundContent() const { return m_backgroundContent; }
    void setBackgroundContent(bool on) { m_backgroundContent = on; }
    bool isAdornerStateIdle() const { return m_adornerStateIdle; }
    void setAdornerStateIdle(bool idle) { m_adornerStateIdle = idle; }
    bool isLayoutContent() const { return m_layoutContent; }
    void markAsLayoutContent(bool on = true) { m_layoutContent = on; }

    // ---- abilities
    // The abilities among those asked for that the kind, the construction
    // constraints and the page grant; never a bit outside the question.
    virtual KyAreaAbility abilities(const KyAreaAbility &constraints) const;
    virtual KyAreaAbility defaultAbilities() const;
    virtual KyAreaAbility ownAbilities() const;
    bool hasAbility(const KyAreaAbility &ability) const;
    bool hasAllAbilities(const KyAreaAbility &ability) const;
    bool canHaveBorder() const;
    bool canHaveMask() const;

    // ---- removal
    bool isRemovable() const;
    bool mayBeDeletedNow() const;
    bool hasContentFilterStatus(KyAreaContentFilterStatus status) const;

    // ---- where the area lives
    virtual KyPage *page() const;
    KyModel *model() const;
    KyScene *scene() const;
    KyPage *normalizedPage() const;
    int indexOfNormalizedPage() const;
    KyPageList pages() const;
    KyArticle article() const;
    KyFotoSafeContainer *safeContainer() const;

    // ---- kind
    virtual KyAreaType type() const;
    // Shares at least one bit with the given kinds.
    virtual bool isType(const KyAreaType &types) const;
    virtual bool isSpineText() const;
    virtual bool isFotoArea() const { return false; }
    virtual bool isFotoBackgroundArea() const { return false; }
    virtual bool isEmpty() const = 0;
    virtual bool canModifyABK() const { return false; }
    virtual bool useABK() const { return false; }
    virtual bool hasFocus() const { return false; }
    virtual bool hasMask() const { return false; }
    virtual bool hasMaskFrame() const { return false; }
    virtual KyDecorationMaskFrame *maskFrame() const { return nullptr; }
    virtual KyDecorationClipart *clipart() const { return nullptr; }

    // ---- content
    virtual void optiFillContent() {}
    virtual void clearContent() {}
    virtual void hardRotateContent(KyRotationDirection direction);
    virtual KyFoto foto() const;
    virtual KyFotoList usedFotos() const;
    virtual void watchOrUnwatchYourFoto(bool watch);
    void watchOrUnwatchFoto(const KyFoto &foto, bool watch);
    virtual KyDesignPropertiesList designStyleProperties() const;
    QMultiHash<KyJigType, KyDesignProperties> designStylePropertiesMap() const;
    virtual QSet<KyJigKey> collectAllJigs() const;

    // ---- undo
    // A new snapshot; the caller owns it.
    virtual KyMementoArea *createMemento() const = 0;
    // Kinds restore their own content after calling this. Id and extra
    // constraints are never restored.
    virtual void setMemento(const KyMementoArea *memento);

    // ---- reading the geometry
    virtual KyMerrowinPosition position() const;
    virtual KyMerrowinPosition normalizedPosition() const;
    virtual QRectF effectiveRect() const;
    QRectF rectInModel() const;
    QSizeF sizeInModel() const;
    KyAngle rotation() const;
    bool isRotated() const;
    int zPosition() const;
    // Pixels of the print; needs an area of a document.
    QSizeF sizeInPrint() const;
    int printDPI() const;
    bool hasValidSize() const;
    virtual QSizeF minimumSizeHint() const;
    virtual QSizeF maximumSize() const;
    virtual QSizeF minimumSize() const;
    KySizeConstraint sizeConstraint() const;
    KyDistanceRange widthConstraint() const;
    KyDistanceRange heightConstraint() const;
    virtual KyMerrowinPosition positionIncludingBorder() const;
    virtual KyMerrowinPosition positionIncludingBorderAndShadow() const;
    QRectF addMyMarginsTo(const QRectF &rect) const;
    QRectF subtractMyMarginsFrom(const QRectF &rect) const;
    virtual bool intersects(KyPage *page) const;
    QRectF rectOnPrintSheet(KyPage *page) const;
    KyAreaType typesInMyLayer() const;
    bool canMoveIntoBleedMargin() const;
    // Whether the area may go one step down or up in its stacking group.
    virtual bool canBePushedBack() const;
    virtual bool canBePulledUp() const;

    // ---- changing the geometry
    // A valid reference size that differs from the new size counts as a
    // size change.
    virtual void setPosition(const KyMerrowinPosition &position, const QSizeF &referenceSize);
    virtual void setRect(const QRectF &rect);
    virtual void translate(const QPointF &offset, bool force);
    virtual void resizeTo(const QSizeF &size);
    virtual void stretch(const KyStretchFactor &factor, bool scaleOrigin, bool force);
    void rotateBy(const KyAngle &angle);
    void setRotation(const KyAngle &angle);
    void setZPosition(int zPosition);
    // Absorbs a quarter or half turn of the page into the position.
    void applySceneRotation();
    void applySizeConstraints();
    virtual void finalizePosition() {}

    // ---- leader and follower defaults
    virtual KyAreaAssociationHandlerAbstract *createAssociationHandler(const KyAreaAssociation &association);
    virtual KyRelativePinAnchorPoint anchorPoint() const;

    // ---- decoration
    virtual KyAreaDecoration decoration() const;
    KyBorderConfig borderConfig() const;
    virtual KyShadowConfig shadowConfig() const;
    virtual double alpha() const;
    virtual bool thereIsSomeKindOfAlphaTranparency() const;
    virtual bool hasBorder() const;
    virtual bool mustRenderBorder() const;
    virtual bool canHaveShadow() const;
    virtual bool hasShadow() const;
    void setDecoration(const KyAreaDecoration &decoration);
    // True when some of the parts really changed.
    bool setDecoration(const KyAreaDecoration &decoration, const KyAreaDecorationPart &parts);
    void setAlpha(double alpha);
    bool isItOkayToOverwrite(const KyAreaDecorationPart &part, KyWriteStrategy strategy) const;

    // ---- spot colour
    bool spotColorFeatureAvailable() const;
    bool isSpotColorAllowedOnMyPageType() const;
    bool isSpotColorAllowedOnMyPage() const;
    bool spotColorAllowedIgnoringCollision() const;
    bool spotColorAllowedIgnoringCollisionAndRequested() const;
    virtual bool spotColorRequested() const;
    virtual bool decorationWantsSpotColor() const;
    virtual bool spotColorAllowed() const;
    virtual bool containsSpotColor() const;
    virtual bool containsVisibleSpotColor() const;
    bool effectivelyHasSpotColor() const;
    // Whether a spot-colour area above overlaps this one. The verdict is
    // cached; a change repaints the graphics item.
    bool isBelowSpotColorArea() const;
    // A change of the verdict refreshes the graphics item's tooltip.
    bool spotColorError() const;
    // True when the switch changed the decoration.
    virtual bool setSpotColorEnabled(bool on);
    virtual void enforceSpotColorRestrictions();
    virtual void animateSpotColor(int durationMs);
    KySpotColor modelSpotColor() const;
    virtual KySpotColor decorationPreferredSpotColor() const;
    virtual QString tooltip() const;
    virtual QStringList positionTooltip() const;

    // ---- quality
    virtual bool qualityIsGood() const;
    virtual KyQualityScale qualityOnScalaOldAlgorithm() const;
    virtual KyQualityScale qualityOnScala() const;
    virtual KyQualityCheckerKey qualityCheckerKey() const;
    KyQualityScale qualityOnScaleForPPMM(double pixelsPerMillimetre) const;

    // ---- image effects
    virtual KyImageFXs imageFXs() const;
    // The page's own effects always stay in force.
    virtual void setImageFXs(const KyImageFXs &effects);

    // ---- graphics item and rendering
    virtual QGraphicsObject *graphicsObject() const = 0;
    virtual void updateGraphicsItem();
    virtual void updateGraphicsItemZPosition();
    QImage originalImage(const QSize &size, const KyRenderingRule &rule, double scale, bool spotColorAware);
    void paintBleed(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget);
    QPainterPath borderPathForSize(const QSizeF &size) const;

    // ---- description
    // "Area <kind keyword> <position>", for log lines and undo texts.
    virtual QString describe() const;
    void debugToConsole() const;

signals:
    void positionChanged(KyAreaAbstract *area);
    void contentChanged(KyAreaAbstract *area);
    void repaintNeeded();

protected:
    virtual double qualityOfContent() const { return -0.1; }
    virtual double resolutionOfContent() const { return -1; }

    // The notification sequences every change ends in: the graphics item
    // follows at once, the document is told, and the public signals go out
    // later through the throttles.
    void emitChanged();
    void emitPositionChanged();
    virtual void emitContentChanged();
    void emitAllChanged();
    // What the throttles call: the public signals at once.
    void emitPositionChangedInternal();
    void emitContentChangedInternal();

    virtual void updateGraphicsItemAfterPositionChanged() = 0;
    virtual void updateGraphicsItemAfterContentChanged() = 0;
    virtual KyGraphicsItem *kyGraphicsItem() const = 0;

    bool decorationPartIsEmpty(const KyAreaDecorationPart &part) const;
    KyAreaDecoration constrainToEnvironment(const KyAreaDecoration &decoration,
                                            const KyAreaDecorationPart &parts) const;
    bool setDecorationSpotColorEnabled(bool on);
    static KyImageFXs detectDefaultFX(const KyMerrowinPosition &position);

    bool shouldCorrectTheBleed(KyTemplateBuildingRules rules) const;
    bool shouldNormalizeToLastPage(KyTemplateBuildingRules rules) const;

private:
    // The overlapping areas of the own stacking group, bottom first.
    KyAreaAbstractList overlappingAreasOfMyLayer() const;
    // The base's own position change, whatever a kind made of setPosition.
    void setPositionBase(const KyMerrowinPosition &position, const QSizeF &referenceSize);
    void emitPositionAndContentChanged();

    static quint32 myStaticNextId;

    KyMerrowinPosition m_position;
    QSizeF m_constructionSize;
    KyAreaAbility m_extraConstraints;
    KyAreaDecoration m_decoration;
    KyImageFXs m_imageFXs;
    quint32 m_id = 0;
    mutable bool m_belowSpotColorArea = false;
    mutable bool m_spotColorError = false;
    bool m_backgroundContent = false;
    bool m_adornerStateIdle = true;
    bool m_layoutContent = false;
    std::unique_ptr<KySignalThrottler> m_positionThrottle;
    std::unique_ptr<KySignalThrottler> m_contentThrottle;
};
