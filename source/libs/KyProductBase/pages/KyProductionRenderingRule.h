#pragma once

// How the production renderer treats a page of a given type.
enum KyProductionRenderingRule {
    KyProductionRenderingPage = 0,
    // Only the left page is rendered, carrying every area of its spread.
    KyProductionRenderingWithSpread = 1,
    KyProductionRenderingSkip = 2,
};
