#include "KySurroundingRendererFactory.h"

#include "KySurroundingRenderer.h"

#include <QMutexLocker>

uint qHash(const KySurroundingDescription &description, uint seed)
{
    return description.hashValue() ^ seed;
}

KySurroundingRendererFactory::KySurroundingRendererFactory() = default;

KySurroundingRendererFactory::~KySurroundingRendererFactory()
{
    qDeleteAll(m_renderers);
}

KySurroundingRenderer *KySurroundingRendererFactory::findRenderer(const KySurroundingDescription &description)
{
    if (!description.isValid())
        return nullptr;
    QMutexLocker locker(&m_mutex);
    const auto found = m_renderers.constFind(description);
    if (found != m_renderers.constEnd())
        return found.value();
    const Maker maker = m_makers.value(int(description.surroundingType().value()));
    if (!maker)
        return nullptr;
    std::unique_ptr<KySurroundingRenderer> made = maker(description);
    // A declined description is asked again next time: a maker registered
    // later may serve it.
    if (!made)
        return nullptr;
    KySurroundingRenderer *renderer = made.release();
    m_renderers.insert(description, renderer);
    return renderer;
}

void KySurroundingRendererFactory::registerMaker(const KySurroundingType &type, Maker maker)
{
    QMutexLocker locker(&m_mutex);
    m_makers.insert(int(type.value()), std::move(maker));
}
