#pragma once

#include "KyCommandLineOptionHandlerAbstract.h"
#include "kyfoto_export.h"

// The command-line option naming the folder of the photo exchange with the
// Brannock program.
class KYFOTO_EXPORT KyCommandLineOptionHandlerBrannock : public KyCommandLineOptionHandlerAbstract
{
public:
    KyCommandLineOptionHandlerBrannock();
    ~KyCommandLineOptionHandlerBrannock() override;

    // Apostrophes are dropped (callers quote paths with them). An existing
    // folder becomes the requested export path and its parent the export
    // path, saved at once; anything else changes nothing.
    void optionUsed(const QString &value) override;
};
