#include "KyInitializerAbstract.h"

#include "KyInitializer.h"

KyInitializerAbstract::KyInitializerAbstract()
{
    KyInitializer::instance()->registerInitializer(this);
}

KyInitializerAbstract::~KyInitializerAbstract()
{
    KyInitializer::instance()->unregisterInitializer(this);
}

void KyInitializerAbstract::addCommandLineOptionHandlers(KyCommandLineParserAbstract *)
{
}

void KyInitializerAbstract::teardown()
{
}
