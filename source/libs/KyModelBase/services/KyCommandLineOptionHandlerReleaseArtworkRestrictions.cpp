#include "KyCommandLineOptionHandlerReleaseArtworkRestrictions.h"

#include "KyModelBaseSettings.h"

KyCommandLineOptionHandlerReleaseArtworkRestrictions::KyCommandLineOptionHandlerReleaseArtworkRestrictions() =
    default;

KyCommandLineOptionHandlerReleaseArtworkRestrictions::~KyCommandLineOptionHandlerReleaseArtworkRestrictions() =
    default;

void KyCommandLineOptionHandlerReleaseArtworkRestrictions::optionUsed(const QString &)
{
    KyModelBaseSettings::instance()->setReleaseArtworkRestrictions(true);
}
