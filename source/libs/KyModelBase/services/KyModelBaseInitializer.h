#pragma once

#include "KyInitializerAbstract.h"
#include "kymodelbase_export.h"

// The model base's part of the program start-up: the command-line option
// "rar", and the configured article variants as a product checker.
class KYMODELBASE_EXPORT KyModelBaseInitializer : public KyInitializerAbstract
{
public:
    // Registers itself while the library is loaded.
    static KyModelBaseInitializer me;

    KyModelBaseInitializer();
    ~KyModelBaseInitializer() override;

    void addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser) override;
    void setup(KyInitializerOption options) override;
    void teardown() override;
};
