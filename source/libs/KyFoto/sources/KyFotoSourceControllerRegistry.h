#pragma once

#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QList>
#include <QMutex>

class KyFoto;
class KyFotoSourceController;

// The photo sources in the order they were registered. The photo-source
// library registers its controllers at start-up; without any, no photo has
// a source and the photo's own key decides alone.
class KYFOTO_EXPORT KyFotoSourceControllerRegistry : public KySingleton<KyFotoSourceControllerRegistry>
{
    friend class KySingleton<KyFotoSourceControllerRegistry>;

public:
    virtual ~KyFotoSourceControllerRegistry();

    // The first registered source that takes the photo; null when none does.
    KyFotoSourceController *findBestController(const KyFoto &foto) const;
    // Not owned; a controller is removed before it is destroyed.
    void addController(KyFotoSourceController *controller);
    void removeController(KyFotoSourceController *controller);

protected:
    KyFotoSourceControllerRegistry() = default;

private:
    mutable QMutex m_mutex;
    QList<KyFotoSourceController *> m_controllers;
};
