#include "KyScene.h"

#include "KyAngle.h"
#include "KyGraphicsGroup.h"
#include "KyAreaAbstractList.h"
#include "KyArticle.h"
#include "KyJigKey.h"
#include "KyModel.h"
#include "KyPage.h"

#include <QMutexLocker>
#include <QPainter>
#include <QTransform>

namespace {

// Stacking of the layers, bottom up; the content layers sit between the
// background areas and the photos.
const KySceneGroupType sceneGroupStack[] = {
    KySceneGroupTypeSurroundingBelow,
    KySceneGroupTypeSpotColorBackground,
    KySceneGroupTypeBackgroundAreas,
    KySceneGroupTypeContent,
    KySceneGroupTypeImageAreas,
    KySceneGroupTypeTextAreas,
    KySceneGroupTypeCalendariumAreas,
    KySceneGroupTypeQrCodes,
    KySceneGroupTypeSpotColorForeground,
    KySceneGroupTypeSurroundingOnTop,
};

QSize sceneUsableSizeOfPage(const KyPage *page)
{
    return page->usableSize();
}

QSize sceneTotalSizeOfPage(const KyPage *page)
{
    return page->totalSize();
}

// Kinds of areas whose content the user put there.
const KyAreaType sceneUserDataAreaTypes(
    KyAreaTypeEnum(KyAreaTypeImageArea | KyAreaTypeTextArea | KyAreaTypeClipartArea | KyAreaTypeOsm));

// Card faces, normal pages, full covers, calendar front covers, linen and
// leather covers, the slipcase spine and covers: the kinds with a usable
// rectangle of their own.
const KyPageType sceneUsablePageTypes(KyPageTypeEnum(852846));

} // namespace

KyScene::KyScene(bool horizontalPages, QObject *parent)
    : QGraphicsScene(parent)
    , m_horizontal(horizontalPages)
    , m_revision(KyRevision::next())
{
    qreal z = 0;
    for (KySceneGroupType type : sceneGroupStack) {
        auto *layer = new KyGraphicsGroup;
        layer->setZValue(z);
        z += 1;
        addItem(layer);
        m_groups.insert(type, layer);
    }
}

KyScene::~KyScene()
{
    // The pages go first, and their areas' items with them, while the layers
    // they sit in still stand.
    const KyPageList pages = m_pages;
    m_pages.clear();
    qDeleteAll(pages);

    // Whatever else is left belongs to pages that left the spread alive (an
    // undo step may bring them back): their areas own those items, and the
    // QGraphicsScene destructor would delete them under their owners' feet.
    // The scene itself owns only its layers.
    QSet<const QGraphicsItem *> layers;
    for (const KyGraphicsGroup *layer : qAsConst(m_groups))
        layers.insert(layer);
    for (const KyGraphicsGroup *layer : qAsConst(m_contentGroups))
        layers.insert(layer);
    const QList<QGraphicsItem *> remaining = items();
    for (QGraphicsItem *item : remaining) {
        if (layers.contains(item) || item->scene() != this)
            continue;
        QGraphicsItem *parent = item->parentItem();
        if (parent && !layers.contains(parent))
            continue;
        item->setParentItem(nullptr);
        removeItem(item);
    }
}

KyPage *KyScene::leftPage() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.first();
}

KyPage *KyScene::rightPage() const
{
    for (int i = m_pages.size() - 1; i >= 0; --i) {
        if (!m_pages.at(i)->isType(KyPageTypeSpine))
            return m_pages.at(i);
    }
    return nullptr;
}

KyPage *KyScene::middlePage() const
{
    return m_pages.size() == 3 ? m_pages.at(1) : nullptr;
}

KyPage *KyScene::lastPage() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.last();
}

int KyScene::indexInScene(const KyPage *page) const
{
    return m_pages.indexOf(const_cast<KyPage *>(page));
}

void KyScene::addPages(const KyPageList &pages)
{
    for (KyPage *page : pages) {
        if (!page || m_pages.contains(page))
            continue;
        // A page lives in one spread: held by two, it would be deleted twice.
        KyScene *former = page->scene();
        if (former && former != this)
            former->m_pages.removeOne(page);
        m_pages.append(page);
        page->setScene(this);
    }
    rearrangeGraphicsScene();
}

KyPage *KyScene::removeLastPage()
{
    return m_pages.isEmpty() ? nullptr : m_pages.takeLast();
}

bool KyScene::containsOnlyNormalPages() const
{
    for (const KyPage *page : m_pages) {
        if (page->type() != KyPageType(KyPageTypeNormalPage))
            return false;
    }
    return true;
}

bool KyScene::hasOnlyEmptyPages() const
{
    for (const KyPage *page : m_pages) {
        if (!page->isEmpty())
            return false;
    }
    return true;
}

bool KyScene::isEmptyOfUserData() const
{
    for (const KyPage *page : m_pages) {
        if (page->hasImageBackground() || page->areas(sceneUserDataAreaTypes).containsAnyFilledArea())
            return false;
    }
    return true;
}

bool KyScene::hasLockedPages() const
{
    for (const KyPage *page : m_pages) {
        if (page->hasLockedLayout())
            return true;
    }
    return false;
}

KyModel *KyScene::merrowinModel() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.first()->model();
}

bool KyScene::canToggleTilt() const
{
    if (m_pages.isEmpty())
        return false;
    const KyPage *first = m_pages.first();
    if (first && first->pageIndex() == 0 && article().articleClass().matches(KyArticleClassPictureBox))
        return false;
    return true;
}

KyAngle KyScene::tilt() const
{
    if (!canToggleTilt())
        return KyAngle();
    for (const KyPage *page : m_pages) {
        if (page && !page->tilt().isNull())
            return page->tilt();
    }
    return KyAngle();
}

void KyScene::updateRotation()
{
    emit rotationChanged(tilt());
}

void KyScene::updateSurroundings()
{
    for (KyPage *page : qAsConst(m_pages)) {
        if (page)
            page->updateSurrounding();
    }
}

KyArticle KyScene::article() const
{
    KyModel *model = merrowinModel();
    return model ? model->article() : KyArticle();
}

bool KyScene::hasSpine() const
{
    for (const KyPage *page : m_pages) {
        if (page->isType(KyPageTypeSpine))
            return true;
    }
    return false;
}

bool KyScene::isCover() const
{
    for (const KyPage *page : m_pages) {
        if (page->isType(KyPageTypeCover))
            return true;
    }
    return false;
}

bool KyScene::isSpotColorOnly() const
{
    return !m_pages.isEmpty()
        && m_pages.first()->isType(KyPageType(KyPageTypeEnum(KyPageTypeCromoLinen | KyPageTypeLeather)));
}

QPoint KyScene::offsetOf(const KyPage *page) const
{
    const int index = indexInScene(page);
    if (index < 0)
        return QPoint();
    int along = 0;
    for (int i = 0; i < index; ++i) {
        const QSize size = m_pages.at(i)->usableSize();
        along += m_horizontal ? size.width() : size.height();
    }
    if (!m_horizontal)
        return QPoint(0, along);
    int largestHeight = 0;
    for (const KyPage *other : m_pages)
        largestHeight = qMax(largestHeight, other->usableSize().height());
    return QPoint(along, (largestHeight - page->usableSize().height()) / 2);
}

QPoint KyScene::offsetBetween(const KyPage *a, const KyPage *b) const
{
    if (a == b)
        return QPoint();
    return offsetOf(a) - offsetOf(b);
}

QSize KyScene::sizeAlongAxis(QSize (*sizeOfPage)(const KyPage *)) const
{
    int along = 0;
    int across = 0;
    for (const KyPage *page : m_pages) {
        const QSize size = sizeOfPage(page);
        along += m_horizontal ? size.width() : size.height();
        across = qMax(across, m_horizontal ? size.height() : size.width());
    }
    return m_horizontal ? QSize(along, across) : QSize(across, along);
}

QSize KyScene::usableSize() const
{
    return sizeAlongAxis(sceneUsableSizeOfPage);
}

QSize KyScene::totalSize() const
{
    return sizeAlongAxis(sceneTotalSizeOfPage);
}

QSize KyScene::totalSizeWithBleedBorders() const
{
    if (m_pages.isEmpty())
        return QSize();
    const QSize along = totalSize();
    const KyMargins first = m_pages.first()->bleedMargins();
    const KyMargins last = m_pages.last()->bleedMargins();
    if (m_horizontal)
        return QSize(along.width() + first.left() + last.right(), along.height());
    return QSize(along.width(), along.height() + first.top() + last.bottom());
}

QPoint KyScene::usableCenter() const
{
    const QSize size = usableSize();
    return QPoint(size.width() / 2, size.height() / 2);
}

QRectF KyScene::usablePageRect(const KyPage *page) const
{
    if (indexInScene(page) < 0 || !page->isType(sceneUsablePageTypes))
        return QRectF();
    return QRectF(offsetOf(page), QSizeF(page->usableSize()));
}

QList<QRectF> KyScene::findUsableRects() const
{
    QList<QRectF> rects;
    for (const KyPage *page : m_pages)
        rects.append(usablePageRect(page));
    return rects;
}

QRect KyScene::safeInRect() const
{
    if (m_pages.isEmpty())
        return QRect();
    const int first = m_pages.first()->safetyMargin();
    const int last = m_pages.last()->safetyMargin();
    return QRect(QPoint(0, 0), usableSize()).adjusted(first, first, -last, -last);
}

QRect KyScene::safeOutRect() const
{
    if (m_pages.isEmpty())
        return QRect();
    const KyMargins first = m_pages.first()->bleedMargins();
    const KyMargins last = m_pages.last()->bleedMargins();
    int left = first.left();
    int top = first.top();
    int bottom = last.bottom();
    if (m_pages.first()->isType(KyPageTypeSlipcasePages)) {
        top = 0;
        bottom = 0;
    }
    // The empty left half of a spread that opens on the right is not printed.
    if (m_horizontal && m_pages.first()->isType(KyPageTypeEmptyPage))
        left = 0;
    return QRect(QPoint(0, 0), usableSize()).adjusted(-left, -top, last.right(), bottom);
}

QPoint KyScene::bleedMarginOffsetTopLeft() const
{
    if (m_pages.isEmpty())
        return QPoint();
    const KyMargins margins = m_pages.first()->bleedMargins();
    return QPoint(margins.left(), margins.top());
}

QPoint KyScene::bleedMarginOffsetBottomRight() const
{
    if (m_pages.isEmpty())
        return QPoint();
    const KyMargins margins = m_pages.last()->bleedMargins();
    return QPoint(margins.right(), margins.bottom());
}

QRect KyScene::spineRect() const
{
    if (m_pages.size() != 3)
        return QRect();
    for (KyPage *page : m_pages) {
        if (page->isType(KyPageTypeSpine))
            return QRect(offsetOf(page), page->usableSize());
    }
    return QRect();
}

void KyScene::incrementRevision()
{
    m_revision = KyRevision::next();
}

KyAreaAbstractList KyScene::areas() const
{
    return areas(KyAreaTypeAllAreaTypes);
}

KyAreaAbstractList KyScene::areas(const KyAreaType &type) const
{
    KyAreaAbstractList result;
    for (const KyPage *page : m_pages)
        result.append(page->areas(type));
    return result;
}

QSet<KyJigKey> KyScene::collectAllJigs() const
{
    QSet<KyJigKey> jigs;
    for (const KyPage *page : m_pages)
        jigs.unite(page->areas().collectAllJigs());
    return jigs;
}

void KyScene::rearrangeGraphicsScene()
{
    for (KyPage *page : m_pages)
        page->reArrange();
    // The surroundings drawn around the pages are not laid out here yet; the
    // rectangle covers the pages with their bleed.
    const QPoint topLeft = bleedMarginOffsetTopLeft();
    const QPoint bottomRight = bleedMarginOffsetBottomRight();
    setSceneRect(QRectF(QRect(QPoint(0, 0), usableSize())
                            .adjusted(-topLeft.x(), -topLeft.y(), bottomRight.x(), bottomRight.y())));
}

void KyScene::prepareForEditorRendering()
{
    // Only text areas show a cursor, and they bring their own items; the
    // spread itself has nothing to switch back on.
}

void KyScene::prepareForPdfRendering()
{
    clearSelection();
    clearFocus();
}

QImage KyScene::renderIntoImage(const QSize &size, const KyAngle &angle, const KySceneRenderingRules &rules,
                                KyAreaAbstract *excluded)
{
    QMutexLocker locker(&m_renderLock);
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(rules.contains(KySceneRenderingRuleRenderBackgroundSpotColorInverse) ? Qt::white : Qt::transparent);

    const QRectF source = sceneRect();
    if (source.isEmpty())
        return image;

    const KyAreaAbstract *formerlySuppressed = m_suppressed;
    m_suppressed = excluded;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF centre(image.width() / 2.0, image.height() / 2.0);
        painter.translate(centre);
        painter.rotate(angle.degrees());
        painter.translate(-centre);
        render(&painter, QRectF(image.rect()), source, Qt::KeepAspectRatio);
    }
    m_suppressed = formerlySuppressed;
    return image;
}

QImage KyScene::renderIntoImage(const QSize &size)
{
    return renderIntoImage(size, KyAngle(), KySceneRenderingRules(), nullptr);
}

bool KyScene::isRenderingSuppressed(const KyAreaAbstract *area) const
{
    return area && area == m_suppressed;
}

KyGraphicsGroup *KyScene::contentGroup(int templateLayer)
{
    KyGraphicsGroup *&layer = m_contentGroups[templateLayer];
    if (!layer) {
        layer = new KyGraphicsGroup(group(KySceneGroupTypeContent));
        layer->setZValue(templateLayer);
    }
    return layer;
}

KyGraphicsGroup *KyScene::surroundingGroup(bool paintOnTop) const
{
    return group(paintOnTop ? KySceneGroupTypeSurroundingOnTop : KySceneGroupTypeSurroundingBelow);
}

KyGraphicsGroup *KyScene::group(KySceneGroupType type) const
{
    return m_groups.value(type);
}
