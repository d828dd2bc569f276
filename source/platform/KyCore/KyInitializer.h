#pragma once

#include "kycore_export.h"
#include "KyInitializerAbstract.h"
#include "KySingleton.h"

#include <QMutex>
#include <vector>

// Registry of the libraries' start-up objects. Each step is forwarded to all
// registered initialisers in registration order (teardown in reverse), and
// each step runs at most once per registry; a repeated call does nothing.
class KYCORE_EXPORT KyInitializer : public KySingleton<KyInitializer>
{
    friend class KySingleton<KyInitializer>;

public:
    // Registering an initialiser twice keeps its first place.
    void registerInitializer(KyInitializerAbstract *initializer);
    void unregisterInitializer(KyInitializerAbstract *initializer);

    void addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser);
    void setup(KyInitializerOption options);
    void teardown();

    int initializerCount() const;

protected:
    KyInitializer();

private:
    // Marks the step as done and returns the initialisers to call, or an
    // empty list when the step already ran.
    std::vector<KyInitializerAbstract *> claimStep(bool &done);

    mutable QMutex m_mutex;
    std::vector<KyInitializerAbstract *> m_initializers;
    bool m_optionsAdded = false;
    bool m_setupDone = false;
    bool m_teardownDone = false;
};
