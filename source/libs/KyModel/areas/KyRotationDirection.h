#pragma once

// How an area's content is turned in quarter steps; other values leave it
// as it is.
enum KyRotationDirection : int {
    KyRotationDirectionNone = 0,
    KyRotationDirectionClockwise = 1,
    KyRotationDirectionCounterClockwise = 2,
    KyRotationDirectionHalfTurn = 3,
};
