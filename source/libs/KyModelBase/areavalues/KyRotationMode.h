#pragma once

// How page elements interpret the rotation of an area's placement. Only the
// default is fixed so far; the page elements add the modes they handle.
enum KyRotationMode {
    KyRotationModeDefault = 0,
};
