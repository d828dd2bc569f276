#pragma once

#include "KyAreaAbstract.h"
#include "KyGraphicsItemAbstract.h"
#include "KyMementoArea.h"

#include <QColor>
#include <QList>

class KyGraphicsItemBorder;

// The graphics item of the test area: a plain colour fill, optionally with a
// border item, and a switch for asking for spot colour.
class KyTestAreaItem : public KyGraphicsItemAbstract
{
public:
    explicit KyTestAreaItem(KyAreaAbstract *area);

    bool wantsSpotColor() const override { return wantsSpot; }
    KyGraphicsItemBorder *borderGraphicsItem() const override { return border; }
    QImage createImage(const QSize &size, const KyRenderingRule &rule, double scale) override;

    // Adds a border item whose outline is the given rectangle.
    void addBorder(const QRectF &outline);

    bool wantsSpot = false;
    KyGraphicsItemBorder *border = nullptr;
    int createdImages = 0;
    QColor fill = Qt::red;

protected:
    void paintContent(QPainter *painter, const QRectF &rect) override;
};

// A small concrete area: the kind, emptiness and mask are set by the test;
// it counts the graphics-item updates and the spot-colour hooks the base
// runs, and exposes the protected parts of the base.
class KyTestArea : public KyAreaAbstract
{
public:
    explicit KyTestArea(const KyMerrowinPosition &position,
                        const KyAreaAbility &extraConstraints = KyAreaAbility(KyAreaAbilityAll),
                        const KyAreaType &type = KyAreaType(KyAreaTypeTextArea));
    ~KyTestArea() override;

    KyAreaType type() const override { return m_type; }
    bool isEmpty() const override { return empty; }
    bool isFotoArea() const override { return m_type == KyAreaTypeImageArea; }
    bool hasMask() const override { return mask; }
    KyMementoArea *createMemento() const override { return new KyMementoArea(this); }
    QGraphicsObject *graphicsObject() const override { return m_item; }
    void enforceSpotColorRestrictions() override { ++restrictionsEnforced; }
    void animateSpotColor(int durationMs) override { animations << durationMs; }
    QSizeF minimumSizeHint() const override { return minimumHint; }
    KyQualityScale qualityOnScala() const override { return quality; }

    KyTestAreaItem *item() const { return m_item; }

    using KyAreaAbstract::constrainToEnvironment;
    using KyAreaAbstract::decorationPartIsEmpty;
    using KyAreaAbstract::emitAllChanged;
    using KyAreaAbstract::emitContentChanged;
    using KyAreaAbstract::emitPositionChanged;
    using KyAreaAbstract::qualityOfContent;
    using KyAreaAbstract::resolutionOfContent;
    using KyAreaAbstract::setDecorationSpotColorEnabled;
    using KyAreaAbstract::shouldCorrectTheBleed;
    using KyAreaAbstract::shouldNormalizeToLastPage;

    bool empty = false;
    bool mask = false;
    QSizeF minimumHint = QSizeF(50, 50);
    KyQualityScale quality = KyQualityScaleGood;
    int positionUpdates = 0;
    int contentUpdates = 0;
    int restrictionsEnforced = 0;
    QList<int> animations;

protected:
    void updateGraphicsItemAfterPositionChanged() override;
    void updateGraphicsItemAfterContentChanged() override;
    KyGraphicsItem *kyGraphicsItem() const override { return m_item; }

private:
    KyAreaType m_type;
    KyTestAreaItem *m_item = nullptr;
};
