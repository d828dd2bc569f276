#pragma once

#include <QFlags>

// The buttons a row of a track or place list offers.
enum KyGPXTrackEditOption : int {
    TrackEditAdd = 1,
    TrackEditDelete = 2,
    TrackEditZoomTo = 4,
    TrackEditEdit = 8,
};
Q_DECLARE_FLAGS(KyGPXTrackEditOptions, KyGPXTrackEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(KyGPXTrackEditOptions)
