#pragma once

// Where the editor moves in its pool of photos.
enum KyPositionChange : int {
    POSITION_CHANGE_FIRST = 0,
    POSITION_CHANGE_PREVIOUS = 1,
    POSITION_CHANGE_NEXT = 2,
    POSITION_CHANGE_LAST = 3,
};
