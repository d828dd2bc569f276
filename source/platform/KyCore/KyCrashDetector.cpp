#include "KyCrashDetector.h"

QString KyCrashDetector::directoryPraefix()
{
    return QStringLiteral("Ky");
}
