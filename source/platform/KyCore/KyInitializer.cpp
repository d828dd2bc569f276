#include "KyInitializer.h"

#include <algorithm>

KyInitializer::KyInitializer() = default;

void KyInitializer::registerInitializer(KyInitializerAbstract *initializer)
{
    if (!initializer)
        return;
    QMutexLocker lock(&m_mutex);
    if (std::find(m_initializers.begin(), m_initializers.end(), initializer) == m_initializers.end())
        m_initializers.push_back(initializer);
}

void KyInitializer::unregisterInitializer(KyInitializerAbstract *initializer)
{
    QMutexLocker lock(&m_mutex);
    m_initializers.erase(std::remove(m_initializers.begin(), m_initializers.end(), initializer),
                         m_initializers.end());
}

std::vector<KyInitializerAbstract *> KyInitializer::claimStep(bool &done)
{
    QMutexLocker lock(&m_mutex);
    if (done)
        return {};
    done = true;
    return m_initializers;
}

// The steps call out without holding the mutex: an initialiser may create
// objects whose libraries register further initialisers while it runs.
void KyInitializer::addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser)
{
    for (KyInitializerAbstract *initializer : claimStep(m_optionsAdded))
        initializer->addCommandLineOptionHandlers(parser);
}

void KyInitializer::setup(KyInitializerOption options)
{
    for (KyInitializerAbstract *initializer : claimStep(m_setupDone))
        initializer->setup(options);
}

void KyInitializer::teardown()
{
    const std::vector<KyInitializerAbstract *> initializers = claimStep(m_teardownDone);
    std::for_each(initializers.rbegin(), initializers.rend(),
                  [](KyInitializerAbstract *initializer) { initializer->teardown(); });
}

int KyInitializer::initializerCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_initializers.size());
}
