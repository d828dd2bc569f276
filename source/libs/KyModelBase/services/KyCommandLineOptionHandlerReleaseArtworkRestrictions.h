#pragma once

#include "KyCommandLineOptionHandlerAbstract.h"
#include "kymodelbase_export.h"

// "rar": lifts the artwork restrictions of cliparts and calendar previews
// for this run.
class KYMODELBASE_EXPORT KyCommandLineOptionHandlerReleaseArtworkRestrictions
    : public KyCommandLineOptionHandlerAbstract
{
public:
    KyCommandLineOptionHandlerReleaseArtworkRestrictions();
    ~KyCommandLineOptionHandlerReleaseArtworkRestrictions() override;

    using KyCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString &option) override;
};
