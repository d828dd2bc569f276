#pragma once

// How one area lies on another.
enum KyAreaIntersect {
    KyAreaIntersectNone = 0,
    KyAreaIntersectOverlapping = 1,
    KyAreaIntersectCenterInside = 2,
    KyAreaIntersectCompletelyInside = 4,
};
