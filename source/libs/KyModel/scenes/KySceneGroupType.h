#pragma once

// The layers of a spread's graphics scene, each a group of items stacked in
// this order from the bottom up. The spot-colour layers keep the values the
// pages ask for.
enum KySceneGroupType : int {
    KySceneGroupTypeBackgroundAreas = 1,
    KySceneGroupTypeContent = 2,
    KySceneGroupTypeImageAreas = 3,
    KySceneGroupTypeTextAreas = 4,
    KySceneGroupTypeCalendariumAreas = 5,
    KySceneGroupTypeQrCodes = 6,
    KySceneGroupTypeSurroundingBelow = 7,
    KySceneGroupTypeSurroundingOnTop = 8,
    KySceneGroupTypeSpotColorBackground = 18,
    KySceneGroupTypeSpotColorForeground = 19,
};
