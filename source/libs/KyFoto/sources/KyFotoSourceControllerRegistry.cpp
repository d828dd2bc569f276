#include "KyFotoSourceControllerRegistry.h"

#include "KyFotoSourceController.h"

#include <QMutexLocker>

KyFotoSourceControllerRegistry::~KyFotoSourceControllerRegistry() = default;

KyFotoSourceController *KyFotoSourceControllerRegistry::findBestController(const KyFoto &foto) const
{
    QMutexLocker locker(&m_mutex);
    for (KyFotoSourceController *controller : m_controllers) {
        if (controller->canHandle(foto))
            return controller;
    }
    return nullptr;
}

void KyFotoSourceControllerRegistry::addController(KyFotoSourceController *controller)
{
    if (!controller)
        return;
    QMutexLocker locker(&m_mutex);
    if (!m_controllers.contains(controller))
        m_controllers << controller;
}

void KyFotoSourceControllerRegistry::removeController(KyFotoSourceController *controller)
{
    QMutexLocker locker(&m_mutex);
    m_controllers.removeAll(controller);
}
