#include "KyMementoArea.h"

#include "KyAreaAbstract.h"

KyMementoArea::KyMementoArea(const KyAreaAbstract *area)
    // Undo commands hand the area back to restore it; recording does not
    // change it.
    : m_area(const_cast<KyAreaAbstract *>(area))
{
    if (!area)
        return;
    m_position = area->position();
    m_imageFXs = area->imageFXs();
    m_decoration = area->decoration();
    m_backgroundContent = area->isBackgroundContent();
    m_layoutContent = area->isLayoutContent();
}

KyMementoArea::KyMementoArea(const KyMerrowinPosition &position, const KyImageFXs &imageFXs,
                             const KyAreaDecoration &decoration, bool backgroundContent, bool layoutContent)
    : m_position(position)
    , m_imageFXs(imageFXs)
    , m_decoration(decoration)
    , m_backgroundContent(backgroundContent)
    , m_layoutContent(layoutContent)
{
}

KyMementoArea::KyMementoArea(const KyMementoArea &other) = default;

KyMementoArea::~KyMementoArea() = default;

KyClipartConfiguration KyMementoArea::clipartConfiguration() const
{
    return KyClipartConfiguration();
}

bool KyMementoArea::isEqual(const KyMemento *other) const
{
    const auto *that = dynamic_cast<const KyMementoArea *>(other);
    return that && m_position == that->m_position && m_imageFXs == that->m_imageFXs
        && m_decoration == that->m_decoration && m_backgroundContent == that->m_backgroundContent
        && m_layoutContent == that->m_layoutContent;
}

KyMemento *KyMementoArea::clone() const
{
    return new KyMementoArea(*this);
}
