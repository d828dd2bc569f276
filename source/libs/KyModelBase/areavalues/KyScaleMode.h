#pragma once

// How page elements interpret the scale of an area's placement. Only the
// default is fixed so far; the page elements add the modes they handle.
enum KyScaleMode {
    KyScaleModeDefault = 0,
};
