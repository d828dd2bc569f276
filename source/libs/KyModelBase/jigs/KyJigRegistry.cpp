#include "KyJigRegistry.h"

void KyJigRegistry::addRegistry(KyJigRegistryAbstract *registry)
{
    for (const KyJigType &type : registry->supportedJigs())
        m_registries.insert(type.value(), registry);
}

KyJig *KyJigRegistry::find(const KyJigKey &key) const
{
    KyJigRegistryAbstract *registry = m_registries.value(key.type().value());
    return registry ? registry->find(key) : nullptr;
}

KyJig *KyJigRegistry::consumeLastAddedJig(const KyJigType &type)
{
    KyJigRegistryAbstract *registry = m_registries.value(type.value());
    return registry ? registry->consumeLastAddedJig(type) : nullptr;
}

QList<KyJigType> KyJigRegistry::supportedJigs() const
{
    QList<KyJigType> types;
    for (auto it = m_registries.cbegin(); it != m_registries.cend(); ++it)
        types << KyJigType(it.key());
    return types;
}

bool KyJigRegistry::isInstalled(const KyDesignElementID &id) const
{
    for (KyJigRegistryAbstract *registry : m_registries) {
        if (registry->isInstalled(id))
            return true;
    }
    return false;
}

bool KyJigRegistry::isActive(const KyDesignElementID &id) const
{
    for (KyJigRegistryAbstract *registry : m_registries) {
        if (registry->isActive(id))
            return true;
    }
    return false;
}
