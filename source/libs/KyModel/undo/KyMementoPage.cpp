#include "KyMementoPage.h"

#include "KyMementoArea.h"
#include "KyPage.h"
#include "KyUsedDesignStyle.h"

namespace {

bool mementoPageSameSnapshot(const KyMemento *a, const KyMemento *b)
{
    if (a == b)
        return true;
    return a && b && a->isEqual(b);
}

} // namespace

KyMementoPage::KyMementoPage(KyPage *page, const KyPageType &pageType, KyMementoArea *background,
                             const KyUsedDesignStyle *usedDesignStyle, const KyMementoList &areas,
                             KyCanvasEffectEnum canvasEffect)
    : m_page(page)
    , m_pageType(pageType)
    , m_background(background)
    , m_usedDesignStyle(usedDesignStyle ? std::make_unique<KyUsedDesignStyle>(*usedDesignStyle) : nullptr)
    , m_content(areas)
    , m_canvasEffect(canvasEffect)
{
}

KyMementoPage::KyMementoPage(const KyMementoPage &other)
    : KyMemento(other)
    , m_page(other.m_page)
    , m_pageType(other.m_pageType)
    , m_background(other.m_background ? static_cast<KyMementoArea *>(other.m_background->clone()) : nullptr)
    , m_usedDesignStyle(other.m_usedDesignStyle ? std::make_unique<KyUsedDesignStyle>(*other.m_usedDesignStyle)
                                                : nullptr)
    , m_canvasEffect(other.m_canvasEffect)
{
    for (const KyMemento *memento : other.m_content)
        m_content.append(memento ? memento->clone() : nullptr);
}

KyMementoPage::~KyMementoPage()
{
    qDeleteAll(m_content);
}

bool KyMementoPage::isPage() const
{
    return true;
}

KyMemento *KyMementoPage::clone() const
{
    return new KyMementoPage(*this);
}

bool KyMementoPage::isEqual(const KyMemento *other) const
{
    if (!other || !other->isPage())
        return false;
    const auto *page = static_cast<const KyMementoPage *>(other);
    if (page->m_page != m_page || page->m_pageType != m_pageType || page->m_canvasEffect != m_canvasEffect)
        return false;
    const bool bothStyles = m_usedDesignStyle && page->m_usedDesignStyle;
    if (bool(m_usedDesignStyle) != bool(page->m_usedDesignStyle)
        || (bothStyles && *m_usedDesignStyle != *page->m_usedDesignStyle))
        return false;
    if (!mementoPageSameSnapshot(m_background.get(), page->m_background.get())
        || m_content.size() != page->m_content.size())
        return false;
    for (int i = 0; i < m_content.size(); ++i) {
        if (!mementoPageSameSnapshot(m_content.at(i), page->m_content.at(i)))
            return false;
    }
    return true;
}
