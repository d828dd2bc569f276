#pragma once

#include <QSet>

// How a spread is rendered into an image, beyond the common rendering flags.
enum KySceneRenderingRule : int {
    // Start from opaque white instead of transparency; the background spot
    // colour is drawn inversely on it.
    KySceneRenderingRuleRenderBackgroundSpotColorInverse = 1,
};

using KySceneRenderingRules = QSet<KySceneRenderingRule>;
