#pragma once

#include "kycore_export.h"

#include <QString>

// Folders the programs leave in the temporary directory while they run
// start with one shared prefix, so that any of the programs can find what a
// crashed run left behind.
class KYCORE_EXPORT KyCrashDetector
{
public:
    // The same text in every program of the suite.
    static QString directoryPraefix();
};
