#pragma once

#include <QFlags>

// The aspects in which two configured tracks differ.
enum KyGPXTrackAspectEnum {
    TRACK_ASPECT_NONE = 0,
    TRACK_ASPECT_LINE_WIDTH = 1,
    TRACK_ASPECT_LINE_COLOR = 2,
    TRACK_ASPECT_TRACK = 4,
};

Q_DECLARE_FLAGS(KyGPXTrackAspect, KyGPXTrackAspectEnum)
Q_DECLARE_OPERATORS_FOR_FLAGS(KyGPXTrackAspect)
