#include "KyActionRegistry.h"

#include "KyActionFactory.h"

#include <QAction>

KyActionRegistry::KyActionRegistry() = default;

KyActionRegistry::~KyActionRegistry() = default;

QAction *KyActionRegistry::action(int id, QObject *receiver, const char *member)
{
    if (id == 0) {
        auto *separator = new QAction(this);
        separator->setSeparator(true);
        return separator;
    }
    auto found = m_actions.find(id);
    if (found == m_actions.end()) {
        KyActionFactory *factory = factoryFor(id);
        if (!factory)
            return nullptr;
        QAction *made = factory->createAction(id, this);
        if (!made)
            return nullptr;
        found = m_actions.insert(id, Made{made, factory});
    }
    if (receiver && member)
        found->factory->connectAction(found->action, id, receiver, member);
    return found->action;
}

void KyActionRegistry::registerFactory(KyActionFactory *factory)
{
    if (factory && !m_factories.contains(factory))
        m_factories.prepend(factory);
}

void KyActionRegistry::unregisterFactory(KyActionFactory *factory)
{
    m_factories.removeAll(factory);
    for (auto it = m_actions.begin(); it != m_actions.end();) {
        if (it->factory == factory) {
            delete it->action;
            it = m_actions.erase(it);
        } else {
            ++it;
        }
    }
}

KyActionFactory *KyActionRegistry::factoryFor(int id) const
{
    for (KyActionFactory *factory : m_factories) {
        if (factory->handles(id))
            return factory;
    }
    return nullptr;
}
