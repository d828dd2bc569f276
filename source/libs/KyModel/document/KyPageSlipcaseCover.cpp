#include "KyPageSlipcaseCover.h"

#include "KyModel.h"
#include "KyScene.h"

KyPageSlipcaseCover::KyPageSlipcaseCover(KyModel *model, const KyPageType &type)
    : KyPageCover(model, type)
{
}

bool KyPageSlipcaseCover::isFrontCover(const KyPageType &types) const
{
    return isType(types) && isType(KyPageType(KyPageTypeSlipcaseFrontCover));
}

bool KyPageSlipcaseCover::isBackCover(const KyPageType &types) const
{
    return isType(types) && isType(KyPageType(KyPageTypeSlipcaseBackCover));
}

KyPageSizeSpec KyPageSlipcaseCover::pageSizeSpec() const
{
    KyPageSizeSpec spec = KyPage::pageSizeSpec();
    if (!isType(KyPageType(KyPageTypeSlipcaseCover)) || !model())
        return spec;
    const KyPage *spine = model()->spinePage(KyPageType(KyPageTypeCover));
    if (!spine)
        return spec;
    // The printed case cover stays the size of the book's cover; the usable
    // height wraps around the book's spine at top and bottom.
    const QSize coverSize = spec.usableSize();
    spec.setUsableSlipcaseCoverSize(coverSize);
    const int spineWidth = spine->KyPage::pageSizeSpec().usableSize().width();
    spec.setUsableSize(QSize(coverSize.width(), coverSize.height() + 2 * spineWidth));
    return spec;
}

QList<QRectF> KyPageSlipcaseCover::safetyRects(bool safety) const
{
    if (isType(KyPageType(KyPageTypeSlipcaseEmptySpine)))
        return {};
    KyScene *spread = scene();
    if (safety && isType(KyPageType(KyPageTypeSlipcaseSpine)) && spread) {
        // The case spine's safe area is that of the case front beside it. A
        // spread whose right page is this spine itself would ask for ever;
        // such a spine keeps its own rectangle.
        const KyPage *right = spread->rightPage();
        if (right && right != this)
            return right->safetyRects(true);
    }

    QSize size = usableSize();
    const KyMargins margins = safety ? safetyMargins() : bleedMargins();
    const int sign = safety ? 1 : -1;
    qreal moveLeft = sign * margins.left();
    const qreal moveTop = sign * margins.top();
    qreal moveRight = -sign * margins.right();
    const qreal moveBottom = -sign * margins.bottom();

    int dx = 0;
    int dy = 0;
    if (!safety && isRightPage()) {
        moveRight = 0;
    } else if (!safety && isLastPage()) {
        moveLeft = 0;
    } else if (safety || isBackCover(KyPageType(KyPageTypeCover))) {
        const QSize cover = pageSizeSpec().usableSlipcaseCoverSize();
        // Without a book spine no case cover size is known: the whole page
        // then stands for it, rather than a rectangle of negative size.
        if (cover.isValid()) {
            dx = int((size.width() - cover.width()) * 0.5);
            dy = int((size.height() - cover.height()) * 0.5);
            size = cover;
        }
    }

    const QPoint offset = spread ? spread->offsetOf(this) : QPoint();
    const QRectF rect(QPointF(offset.x() + dx, offset.y() + dy), QSizeF(size));
    return {rect.adjusted(moveLeft, moveTop, moveRight, moveBottom)};
}

KyPageType KyPageSlipcaseCover::validPageTypes() const
{
    return KyPageType(KyPageTypeSlipcasePages);
}
