#pragma once

#include "KyColorReplacementInstructions.h"
#include "KyMirrorRule.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QSharedData>

// The record behind KyClipartConfiguration.
class KYMODELBASE_EXPORT KyClipartConfigurationImpl : public QSharedData
{
public:
    // A clipart stored before the flag existed was always printed with its
    // refinement, so a missing attribute means on.
    static bool spotColorEnabledFromXml(const QDomElement &element);

    KyColorReplacementInstructions colorReplacements;
    KyMirrorRule mirrorRule;
    bool spotColorEnabled = false;
};
