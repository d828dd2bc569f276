#pragma once

#include "KyInitializerAbstract.h"
#include "kyfoto_export.h"

// The photo library's part of the program start-up: the option of the
// exchange folder shared with the Brannock program, and the library's
// services, made in a fixed order.
class KYFOTO_EXPORT KyFotoInitializer : public KyInitializerAbstract
{
public:
    // Registers itself while the library is loaded.
    static KyFotoInitializer me;

    KyFotoInitializer();
    ~KyFotoInitializer() override;

    void addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser) override;
    // Face detection starts only with KyInitializerCreateFaceDetection.
    void setup(KyInitializerOption options) override;
    void teardown() override;
};
