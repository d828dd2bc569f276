#pragma once

// How well a photo's resolution suits its print.
enum KyQualityScale : int {
    KyQualityScaleNotRated = -1,
    KyQualityScaleBad = 0,
    KyQualityScaleMedium = 1,
    KyQualityScaleGood = 2,
};
