#include "KyScene.h"

#include "KyPage.h"

KyScene::KyScene(bool horizontalPages, QObject *parent)
    : QGraphicsScene(parent)
    , m_horizontal(horizontalPages)
{
}

KyScene::~KyScene()
{
    qDeleteAll(m_pages);
}

void KyScene::addPages(const KyPageList &pages)
{
    for (KyPage *page : pages) {
        if (!page || m_pages.contains(page))
            continue;
        m_pages.append(page);
        page->setScene(this);
    }
}

KyPage *KyScene::removeLastPage()
{
    return m_pages.isEmpty() ? nullptr : m_pages.takeLast();
}

bool KyScene::hasSpine() const
{
    for (const KyPage *page : m_pages) {
        if (page->isType(KyPageTypeSpine))
            return true;
    }
    return false;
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

QPoint KyScene::offsetOf(KyPage *page) const
{
    const int index = m_pages.indexOf(page);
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

QPoint KyScene::offsetBetween(KyPage *a, KyPage *b) const
{
    if (a == b)
        return QPoint();
    return offsetOf(a) - offsetOf(b);
}
