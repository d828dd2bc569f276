#pragma once

// How page elements interpret the position of an area's placement. Only the
// default is fixed so far; the page elements add the modes they handle.
enum KyPositionMode {
    KyPositionModeDefault = 0,
};
