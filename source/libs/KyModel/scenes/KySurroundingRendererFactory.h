#pragma once

#include "KySingleton.h"
#include "KySurroundingDescription.h"
#include "kymodel_export.h"

#include <QHash>
#include <QMutex>

#include <functional>
#include <memory>

class KySurroundingRenderer;

uint qHash(const KySurroundingDescription &description, uint seed = 0);

// Hands out the renderer for a surrounding description. Each description
// gets one renderer, made on first request by the maker registered for its
// surrounding kind and kept for the life of the process, so the pointers
// handed out never dangle. Pages of any thread may ask.
class KYMODEL_EXPORT KySurroundingRendererFactory : public KySingleton<KySurroundingRendererFactory>
{
    friend class KySingleton<KySurroundingRendererFactory>;

public:
    using Maker = std::function<std::unique_ptr<KySurroundingRenderer>(const KySurroundingDescription &)>;

    // Null for an invalid description, a kind without a maker, or a maker
    // that declines the description.
    KySurroundingRenderer *findRenderer(const KySurroundingDescription &description);

    // A later maker for the same kind serves only descriptions not asked
    // for yet: renderers already handed out stay. Makers run under the
    // factory's lock, so one must not ask the factory itself.
    void registerMaker(const KySurroundingType &type, Maker maker);

protected:
    KySurroundingRendererFactory();
    ~KySurroundingRendererFactory();

private:
    QMutex m_mutex;
    QHash<KySurroundingDescription, KySurroundingRenderer *> m_renderers;
    QHash<int, Maker> m_makers;
};
